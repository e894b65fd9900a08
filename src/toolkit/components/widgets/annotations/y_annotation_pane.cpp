#include "toolkit/components/widgets/annotations/y_annotation_pane.h"

#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/layouts/y_bag_layout.h"
#include "toolkit/components/widgets/annotations/y_line.h"

#include <ranges>

namespace zek {

namespace {

constexpr const char* PaneName = "YAnnotationPane";

const bool menuDefined = YMenus::define(
    PaneName,
    {{"Paste", YCommand::Paste}, {}, {"Add Graph Annotation", 0, {{"Add Line", YAnnotationPane::AddLineCommand}}}});

} // namespace

YAnnotationPane::YAnnotationPane()
{
    setMenu(PaneName);
}

void YAnnotationPane::create()
{
    setName(PaneName);
    setVisible(false);
    setEnabled(false);
    setLayout(std::make_unique<YBagLayout>());
}

bool YAnnotationPane::addAnnotation(YAnnotation* annotation)
{
    if (!annotation || isChild(annotation))
        return false;
    annotation->setEnabled(isEnabled());
    add(annotation);
    return true;
}

bool YAnnotationPane::removeAnnotation(const QString& name)
{
    return remove(findAnnotation(name)) != nullptr;
}

void YAnnotationPane::removeAllAnnotations()
{
    const YVector<YAnnotation> annotations = getAnnotationList();
    for (YAnnotation* annotation : std::views::reverse(annotations))
        remove(annotation).reset();
}

YAnnotation* YAnnotationPane::findAnnotation(const QString& name) const
{
    for (YAnnotation* annotation : getAnnotationList()) {
        if (annotation->getName() == name)
            return annotation;
    }
    return nullptr;
}

bool YAnnotationPane::canContain(const YComponent& component) const
{
    return dynamic_cast<const YAnnotation*>(&component) != nullptr;
}

bool YAnnotationPane::onCommand(YEvent& event)
{
    if (event.arg == AddLineCommand) {
        auto line = std::make_unique<YLine>();
        line->setLocation(event.point());
        addAnnotation(std::move(line));
        invalidate();
    }
    return YContainer::onCommand(event);
}

} // namespace zek
