// The base of the marks that a user draws over a graph.
#pragma once

#include "toolkit/components/core/y_component.h"

namespace zek {

/// Its corners may come in any order. Fires "modified" when its properties are changed.
class YAnnotation : public YComponent {
    Y_OBJECT(YAnnotation, YComponent)

public:
    static constexpr int MaximumWidth = 10;

    void setAnnotationColor(const QColor& color) { m_color = color; }
    QColor getAnnotationColor() const { return m_color; }
    /// The pen's width, held to 0..`MaximumWidth`.
    void setAnnotationWidth(int width);
    int getAnnotationWidth() const { return m_width; }

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void invalidateRect(const YRect& rect, Redraw when = Redraw::Later) override;
    void paintXOR(YGraphics& /*g*/) override {}
    bool properties(QWidget* parent) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    QColor m_color = colors::black;
    int m_width = 0;
};

} // namespace zek
