// The graph's thin layer over its annotation pane.
#include "toolkit/components/widgets/annotations/y_annotation_pane.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

YAnnotationPane* YGraphPanel::getAnnotationPane() const
{
    return find<YAnnotationPane>("YAnnotationPane");
}

bool YGraphPanel::addAnnotation(YAnnotation* annotation)
{
    YAnnotationPane* pane = getAnnotationPane();
    return pane && pane->addAnnotation(annotation);
}

bool YGraphPanel::addAnnotation(std::unique_ptr<YAnnotation> annotation)
{
    YAnnotationPane* pane = getAnnotationPane();
    return pane && pane->addAnnotation(std::move(annotation));
}

bool YGraphPanel::removeAnnotation(const QString& name)
{
    YAnnotationPane* pane = getAnnotationPane();
    return pane && pane->removeAnnotation(name);
}

void YGraphPanel::removeAllAnnotations()
{
    if (YAnnotationPane* pane = getAnnotationPane())
        pane->removeAllAnnotations();
}

YVector<YAnnotation> YGraphPanel::getAnnotationList() const
{
    const YAnnotationPane* pane = getAnnotationPane();
    return pane ? pane->getAnnotationList() : YVector<YAnnotation>();
}

void YGraphPanel::setAnnotationPaneVisible(bool visible)
{
    YAnnotationPane* pane = getAnnotationPane();
    if (!pane)
        return;
    if (!visible)
        setAnnotationPaneActive(false);
    pane->setVisible(visible);
}

bool YGraphPanel::isAnnotationPaneVisible() const
{
    const YAnnotationPane* pane = getAnnotationPane();
    return pane && pane->isVisible();
}

void YGraphPanel::setAnnotationPaneActive(bool active)
{
    YAnnotationPane* pane = getAnnotationPane();
    if (!pane)
        return;
    pane->setEnabled(active);
    for (YComponent* annotation : pane->getComponentList())
        annotation->setEnabled(active);
}

bool YGraphPanel::isAnnotationPaneActive() const
{
    const YAnnotationPane* pane = getAnnotationPane();
    return pane && pane->isEnabled();
}

} // namespace zek
