#include "platform/core/archive.h"
#include "toolkit/base/values/y_string.h"
#include "toolkit/base/values/y_string_array.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

namespace zek {
namespace {

TEST(YStringTest, ExtractsAndConvertsTexts)
{
    const std::pair<YString, QString> cases[] = {
        {YString("abc").substring(1), "bc"},
        {YString("abc").substring(5, 2), ""},
        {YString("abc").substring(1, 10), "bc"},
        {YString("a,,b").token(1, u','), ""},
        {YString("a,,b").token(2, u','), "b"},
        {YString(",a,,b").token(1, QString(",")), "b"},
        {YString("a,b").token(-1, QString(",")), ""},
        {YString("f(a(b)c)").token(0, u'(', u')'), "a(b)c"},
        {YString(R"("one" "two")").token(1, u'"', u'"'), "two"},
        {YString("f(a").token(0, u'(', u')'), ""},
        {YString("  a b \t").trim(), "a b"},
        {YString(" é 45° ").trim(), "é 45°"},
        {YString("a\nb\r\nc").toDos(), "a\r\nb\r\nc"},
        {YString("a\r\nb\r").toUnix(), "a\nb\r"},
        {YString("a").append(QChar()), "a"},
        {YString("a/b:c").replace(QString("/:"), u'_'), "a_b_c"},
        {YString().format("%s=%05.1f", "x", 2.5), "x=002.5"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.toString().toStdString(), expected.toStdString());
}

TEST(YStringTest, SearchIgnoresCaseEvenWhenComparisonDoesNot)
{
    const YString text("ABC.def.g");
    EXPECT_TRUE(text.equals("abc.DEF.G"));
    EXPECT_TRUE(YString("apple") < YString("Banana"));

    const QScopedValueRollback exact(YString::bCaseSensitive, true);
    EXPECT_FALSE(text.equals("abc.DEF.G"));
    EXPECT_EQ(text.indexOf(QString("DEF")), 4);
    EXPECT_EQ(text.NthChar(u'.', 1), 7);
    EXPECT_EQ(text.NthChar(u'.', 2), -1);
    EXPECT_EQ(text.lastIndexOf(u'.', 8), -1);
    EXPECT_TRUE(text.endsWith(".G"));
    EXPECT_FALSE(text.endsWith(""));
    EXPECT_FALSE(YString("abc").startsWith("ab", 3));
}

TEST(YStringTest, ArchivesASchemaWordAThirtyTwoBitLengthAndTheBytes)
{
    Archive stored;
    YString("kV°").serialize(stored);
    EXPECT_EQ(stored.data(), QByteArray("\x01\0\0\0\x03\0\0\0kV\xB0", 11));

    YString loaded("old");
    Archive loading(stored.data());
    loaded.serialize(loading);
    EXPECT_EQ(loaded.toString(), "kV°");
    EXPECT_EQ(loading.remaining(), 0);

    // A length that the bytes left cannot fill is refused before anything is allocated.
    Archive damaged(QByteArray("\x01\0\0\0\xFF\xFF\xFF\x7F"
                               "ab",
                               10));
    EXPECT_THROW(loaded.serialize(damaged), ArchiveException);
}

TEST(YStringArrayTest, MergesWithoutRegardToCaseAndComparesExactly)
{
    YStringArray names;
    names.mergeTokens("Va  vb\tVA");
    EXPECT_EQ(names.toString(), R"("Va","vb")");
    EXPECT_EQ(names.match("VB", false), 1);
    EXPECT_EQ(names.match("VB", true), -1);
    EXPECT_FALSE(YStringArray().equals(names));

    names.dump("VA");
    EXPECT_TRUE(names.equals(QStringList{"vb"}));
}

} // namespace
} // namespace zek
