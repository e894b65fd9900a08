#include "plugins/event_list/line_wrap.h"

#include <QFontInfo>

#include <gmock/gmock.h>

namespace zek::annalist {
namespace {

using testing::ElementsAre;

QFont fixedPitch()
{
    QFont font("Courier New", 9);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

TEST(LineWrap, BreaksAfterTheBlanksBetweenWordsElseAnywhere)
{
    ASSERT_TRUE(QFontInfo(fixedPitch()).fixedPitch());
    const int columns = 10;
    const LineWrap wrap(fixedPitch(),
                        int(std::ceil(QFontMetricsF(fixedPitch()).horizontalAdvance(QString(columns, 'x')))));
    const std::pair<QString, QStringList> cases[] = {
        {"", {""}},
        {"ten chars.", {"ten chars."}},
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        {"aaaa bbbbb cccc", {"aaaa bbbbb ", "cccc"}},
        {"aaaa bbbbbb cc", {"aaaa ", "bbbbbb cc"}},
        {"abcdefghijklmnopqrstuvw", {"abcdefghij", "klmnopqrst", "uvw"}},
        {"aaaa      bbbb", {"aaaa      ", "bbbb"}},
        {"  leading blanks", {"  leading ", "blanks"}},
        {"20\u00B0C \u2013 breaker 52-1 opened", {"20\u00B0C \u2013 ", "breaker ", "52-1 ", "opened"}},
    };
    for (const auto& [line, rows] : cases) {
        EXPECT_EQ(wrap.rows(line), rows) << line.toStdString();
        EXPECT_EQ(wrap.rowCount(line), rows.size()) << line.toStdString();
    }
}

TEST(LineWrap, NoRowIsWiderThanTheBox)
{
    const QString line =
        "14 2008 Aug 14 17:14:33 Digital input 14 high and a long description of what the recorder saw "
        "and a long description of what the recorder saw, breaker 52-1 opened";
    for (const QFont& font : {fixedPitch(), QFont("DejaVu Sans", 9)}) {
        for (int width = 40; width < 900; width += 37) {
            const QStringList rows = LineWrap(font, width).rows(line);
            EXPECT_EQ(rows.join(""), line);
            for (const QString& row : rows)
                EXPECT_LE(QFontMetricsF(font).horizontalAdvance(row.trimmed()), width)
                    << width << ": " << row.toStdString();
        }
    }
}

TEST(LineWrap, LaysOutWhatColumnsCannotMeasure)
{
    const QFont proportional("DejaVu Sans", 9);
    const int width = 120;
    const LineWrap wrap(proportional, width);
    const QString line = "Breaker 52-1 opened after a trip of the distance element, zone 1, phases A and B";
    const QStringList rows = wrap.rows(line);
    EXPECT_GT(rows.size(), 2);
    EXPECT_EQ(rows.join(""), line);
    for (const QString& row : rows)
        EXPECT_LE(QFontMetrics(proportional).horizontalAdvance(row.trimmed()), width) << row.toStdString();
    EXPECT_THAT(wrap.rows("short"), ElementsAre("short"));
    EXPECT_EQ(LineWrap(fixedPitch(), 1).rows("abc").size(), 3);
}

} // namespace
} // namespace zek::annalist
