// Breaks a line of text into the rows that a box of a given width shows, as a text box does.
#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace zek::annalist {

/// Breaks between words where it can, else anywhere. Each row is at most `width` pixels wide, but holds at least one
/// character; an empty line is one empty row.
class LineWrap {
public:
    LineWrap(const QFont& font, int width);

    QStringList rows(const QString& line) const;
    int rowCount(const QString& line) const;
    int rowHeight() const { return m_metrics.lineSpacing(); }
    int width() const { return m_width; }

private:
    bool fitsOneRow(const QString& line) const;

    QFont m_font;
    QFontMetrics m_metrics;
    int m_width;
    /// No character is wider.
    int m_widestCharacter;
};

} // namespace zek::annalist
