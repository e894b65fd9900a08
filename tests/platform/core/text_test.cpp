#include "platform/core/bytes.h"
#include "platform/core/date_time.h"
#include "platform/core/profile.h"
#include "platform/core/text.h"
#include "support/sandbox.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <bit>
#include <locale>
#include <numeric>

namespace zek::test {
namespace {

TEST(Text, EveryByteSurvivesTheCodePage)
{
    QByteArray all(256, '\0');
    std::iota(all.begin(), all.end(), '\0');
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
    EXPECT_EQ(fromAnsi("\x80\xD8"), "€Ø");
    EXPECT_EQ(toAnsi(u"Ω"), "?");
}

TEST(Text, NumbersIgnoreTheLocale)
{
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    const auto restore = qScopeGuard([&] { std::locale::global(before); });

    EXPECT_EQ(format("%.2f %s %03d", 1.5, QString("Ø"), 7), "1.50 Ø 007");
    EXPECT_EQ(leadingDouble(u" +1.5e1 kV"), 15);
    EXPECT_EQ(leadingInt(u"99999999999999999999"), INT_MAX);
    EXPECT_EQ(parseDouble(u"1,5"), std::nullopt);
    EXPECT_EQ(parseDouble(u"nan"), std::nullopt);
    EXPECT_EQ(parseInt(u" -12 "), -12);
}

TEST(Text, BytesGiveTheNumberThatTheirTextGives)
{
    for (const char* text : {"",
                             " ",
                             "12",
                             " -7 ",
                             "+17",
                             "+-5",
                             "-+5",
                             "+",
                             "-",
                             ".5",
                             "5.",
                             "1.5e3kV",
                             "\t4\r",
                             "\xA0"
                             "3",
                             "\x85"
                             "2\x85",
                             "1e400",
                             "1e-400",
                             "inf",
                             "-nan",
                             "0x1A",
                             "4.9e-324",
                             "0.1000000000000000055511151231257827",
                             "12345678901234567890",
                             "\xB5"
                             "5"}) {
        const double fromText = leadingDouble(QString::fromLatin1(text));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(leadingLatin1Double(QByteArrayView(text))),
                  std::bit_cast<std::uint64_t>(fromText))
            << text;
    }
}

TEST(Bytes, TextsStayInTheirFieldsAndAShortReadIsNoticed)
{
    const QByteArray bytes = ByteWriter().u16(0x0102).text(u"abcdef", 4).unterminatedText(u"wxyz", 2).take();
    EXPECT_EQ(bytes, QByteArray("\x02\x01"
                                "abc\0wx",
                                8));

    ByteReader reader(bytes);
    EXPECT_EQ(reader.u16(), 0x0102);
    EXPECT_EQ(reader.text(4), "abc");
    EXPECT_EQ(reader.text(2), "wx");
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.u32(), 0u);
    EXPECT_FALSE(reader.ok());
}

TEST(Profile, ChangesOneValueAndLeavesTheRest)
{
    auto profile = Profile::fromText("1a2b\n[Zones]\n; note\n List = a;b;c\nReach=5 ohm\nodd line\n\n[Last]\nK=V1=V2");
    EXPECT_EQ(profile.text("ZONES", "list"), "a;b;c");
    EXPECT_EQ(profile.integer("zones", "Reach"), 5);
    EXPECT_EQ(profile.integer("zones", "Missing", 9), 9);
    EXPECT_EQ(profile.text("Last", "K"), "V1=V2");

    profile.set("zones", "REACH", "6");
    profile.set("zones", "New", "two\nlines");
    profile.set("More", "A", "1");
    EXPECT_EQ(profile.toText(), "1a2b\r\n[Zones]\r\n; note\r\n List = a;b;c\r\nReach=6\r\nNew=two lines\r\nodd line\r\n"
                                "\r\n[Last]\r\nK=V1=V2\r\n[More]\r\nA=1\r\n");
}

TEST(Time, LocalTimesAndOleDates)
{
    sandbox().setTimeZone("America/Winnipeg");
    EXPECT_EQ(formatTime(localTime(0), "%Y-%b-%d %#I:%M %p %%"), "1969-Dec-31 6:00 PM %");
    EXPECT_EQ(OleDate::fromLocalSeconds(0).days(), 25568.75);
    EXPECT_EQ(OleDate(1899, 12, 29, 6).days(), -1.25);
    EXPECT_EQ(OleDate(-1.25).addSeconds(86400), OleDate(1899, 12, 30, 6));
    EXPECT_LT(OleDate(-1.25), OleDate(-1.5));
    EXPECT_FALSE(OleDate(2023, 2, 29).isValid());
    EXPECT_FALSE(OleDate() < OleDate::now() || OleDate() >= OleDate::now());
}

} // namespace
} // namespace zek::test
