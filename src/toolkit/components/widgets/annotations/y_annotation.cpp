#include "toolkit/components/widgets/annotations/y_annotation.h"

#include "platform/core/text.h"
#include "toolkit/components/dialogs/y_component_dialog.h"
#include "toolkit/components/widgets/widget_support.h"

#include <algorithm>

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr QSize LargestSize(65536, 65536);

class AnnotationDialog : public YComponentDialog {
public:
    AnnotationDialog(QWidget* parent, YAnnotation& annotation)
        : YComponentDialog(parent, annotation, "Annotation Properties"), m_annotation(annotation)
    {
        addColorChooser(SwatchId, ChangeColorId, "Color");
        addEdit(WidthId, "Width", "0-10");
        setItemColor(SwatchId, annotation.getAnnotationColor());
        setItemText(WidthId, QString::number(annotation.getAnnotationWidth()));
    }

private:
    enum Control { WidthId = 101, ChangeColorId = 120, SwatchId = 220 };

    void OnOK() override
    {
        if (refusesNumberText(WidthId))
            return;
        if (const double width = leadingDouble(getItemText(WidthId)); width >= 0 && width <= YAnnotation::MaximumWidth)
            m_annotation.setAnnotationWidth(static_cast<int>(width));
        m_annotation.setAnnotationColor(getItemColor(SwatchId));
        m_annotation.setModified(true);
        m_annotation.invalidate();
        YComponentDialog::OnOK();
    }

    YAnnotation& m_annotation;
};

} // namespace

void YAnnotation::setAnnotationWidth(int width)
{
    m_width = std::clamp(width, 0, MaximumWidth);
}

QSize YAnnotation::getMinimumSize() const
{
    return LargestSize * -1;
}

QSize YAnnotation::getMaximumSize() const
{
    return LargestSize;
}

void YAnnotation::invalidateRect(const YRect& rect, Redraw when)
{
    // A wide pen reaches beyond the bounds, also the one that has just been replaced.
    YComponent::invalidateRect(rect.grown(MaximumWidth / 2), when);
}

bool YAnnotation::properties(QWidget* parent)
{
    const YPointer self(this);
    if (!AnnotationDialog(parent, *this).DoModal() || !self)
        return false;
    actionEvent("modified");
    return true;
}

void YAnnotation::copy(const YObject& other)
{
    YComponent::copy(other);
    if (const auto* annotation = dynamic_cast<const YAnnotation*>(&other)) {
        m_color = annotation->m_color;
        m_width = annotation->m_width;
    }
}

void YAnnotation::Serialize(Archive& archive)
{
    YComponent::Serialize(archive);
    if (archive.ioSchema(Schema) < Schema)
        return;
    ioColor(archive, m_color);
    ioChoice(archive, m_width, MaximumWidth);
}

} // namespace zek
