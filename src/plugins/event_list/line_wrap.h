// Breaks a line of text into the rows that a box of a given width shows, as a text box does.
#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace zek::annalist {

/// Breaks after the blanks between words where it can, else anywhere. Each row is at most `width` pixels wide, trailing
/// blanks aside, but holds at least one character; an empty line is one empty row. The rows joined give the line.
class LineWrap {
public:
    /// `width` is in the pixels of `device`, the screen's when there is none.
    LineWrap(const QFont& font, int width, const QPaintDevice* device = nullptr);

    QStringList rows(const QString& line) const;
    int rowCount(const QString& line) const;
    int rowHeight() const { return m_metrics.lineSpacing(); }
    int width() const { return m_width; }

private:
    /// For a font of fixed pitch, a line of the common scripts is broken by counting its characters.
    bool hasColumns(const QString& line) const;
    QStringList rowsByColumns(const QString& line) const;
    QStringList rowsByLayout(const QString& line) const;

    QFont m_font;
    const QPaintDevice* m_device;
    QFontMetrics m_metrics;
    int m_width;
    /// Characters a row for a font of fixed pitch; 0 for another font.
    qsizetype m_columns = 0;
};

} // namespace zek::annalist
