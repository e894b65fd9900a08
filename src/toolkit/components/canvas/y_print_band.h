// The header or the footer of a printed page: a centred text, and an image in a corner.
#pragma once

#include "toolkit/drawing/y_image.h"

namespace zek {

class YPrintBand {
public:
    /// Also enables the band, unless the text is empty.
    void setText(const QString& text);
    const QString& getText() const { return m_text; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// A resource that cannot be loaded is reported, and the present image stays.
    void setImage(const QString& resourceName, bool atRight);

    /// In logical units; 0 while disabled.
    int getHeight() const;
    /// Draws at the top or the bottom of the page.
    void draw(YGraphics& g, const YRect& page, Qt::AlignmentFlag edge) const;

private:
    QString m_text;
    YImage m_image;
    bool m_imageAtRight = false;
    bool m_enabled = false;
};

} // namespace zek
