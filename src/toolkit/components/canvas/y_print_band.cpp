#include "toolkit/components/canvas/y_print_band.h"

#include "platform/core/prompts.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/drawing/y_graphics.h"

namespace zek {

void YPrintBand::setText(const QString& text)
{
    m_text = text;
    m_enabled = !text.isEmpty();
}

void YPrintBand::setImage(const QString& resourceName, bool atRight)
{
    try {
        m_image.create(resourceName);
        m_imageAtRight = atRight;
    } catch (const YException& error) {
        const char* outcome = m_image.isLoaded() ? ". \n\nRestoring old bitmap now!" : "";
        prompts::warn("Image Load Failure.. " + error.getMessage() + outcome);
    }
}

int YPrintBand::getHeight() const
{
    const int textHeight = m_enabled ? YGraphics::computeTextBounds(m_text, YGraphics::defaultFont()).height() : 0;
    return std::max(textHeight, m_image.getBounds().height());
}

void YPrintBand::draw(YGraphics& g, const YRect& page, Qt::AlignmentFlag edge) const
{
    const auto topOf = [&](int height) { return edge == Qt::AlignTop ? page.top : page.bottom - height; };
    if (m_enabled) {
        const int height = g.computeTextBounds(m_text).height();
        YRect line(page.left, topOf(height), page.right, topOf(height) + g.computeTextBounds({}).height());
        for (const QString& text : m_text.split(u'\n')) {
            g.drawString(text, line);
            line = line.translated(0, line.height());
        }
    }
    const QSize image = m_image.getBounds().size();
    m_image.drawBits(g, QPoint(m_imageAtRight ? page.right - image.width() : page.left, topOf(image.height())));
}

} // namespace zek
