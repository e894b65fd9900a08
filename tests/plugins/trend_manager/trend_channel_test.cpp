#include "plugins/trend_manager/model/quantity_table.h"
#include "plugins/trend_manager/model/trend_channel.h"

#include <gtest/gtest.h>

namespace zek::drifter {
namespace {

struct NameCase {
    const char* name;
    int index;
    const char* shown;
    const char* prefix;
    const char* suffix;
};

TEST(TrendChannel, SplitsNamesAgainstTheQuantityTable)
{
    const NameCase cases[] = {
        {"Feeder1:Va_mag", 0, "Feeder1:VaMag", "Feeder1", ""},
        {"Feeder1:Va_shl", 3, "Feeder1:VaHar", "Feeder1", ""},
        {"Line2:Ia_thd:Avg", 14, "Line2:IaTHD:Avg", "Line2", "Avg"},
        {"Bus:Watt extra", 63, "Bus:Watts", "Bus", ""},
        {"Feeder1:War", 64, "Feeder1:Vars", "Feeder1", ""},
        {"Feeder1:Var", 64, "Feeder1:Vars", "Feeder1", ""},
        {"Feeder1:Watt:Max", 63, "Feeder1:Watts:Max", "Feeder1", "Max"},
        {"F1:IaSum_mag", 43, "F1:IasumMag", "F1", ""},
        {"Feeder1:Freq", -1, "Feeder1:Freq", "Feeder1", ""},
        {"VeryLongName:Va_mag", -1, "VeryLongName:Va_mag", "", ""},
        {"Feeder1:Ia_mag:TooLongQualifier", -1, "Feeder1:Ia_mag:TooLongQualifier", "", ""},
        {":Va_mag", -1, ":Va_mag", "", ""},
        {"A:B:Va_mag", -1, "A:B:Va_mag", "A", "Va_mag"},
        {"NoColonAtAll", -1, "NoColonAtAll", "", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ:abcdefghijklmnop", -1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ:abcdef", "", ""},
    };
    for (const NameCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        const TrendChannel channel(expected.name, 0);
        EXPECT_EQ(channel.typeIndex(), expected.index);
        EXPECT_EQ(channel.name(), expected.shown);
        EXPECT_EQ(channel.prefix(), expected.prefix);
        EXPECT_EQ(channel.suffix(), expected.suffix);
    }
}

TEST(TrendChannel, OrdersUnknownQuantitiesFirstThenByFunctionQuantityAndOption)
{
    const TrendChannel freq("Feeder1:Freq", 0);
    const TrendChannel harmonic("Feeder1:Va_shl", 2);
    const TrendChannel current("Feeder1:Ia_mag", 0);
    const TrendChannel angle("F1:Va_ang", 0);
    const TrendChannel magnitude("F1:Ia_mag", 0);
    EXPECT_EQ(freq.compare(harmonic), -1);
    EXPECT_EQ(harmonic.compare(freq), 1);
    EXPECT_EQ(harmonic.compare(current), -1);
    EXPECT_EQ(angle.compare(magnitude), -1);
    EXPECT_EQ(angle.compare(current), -1); // "F1" before "Feeder1"
    EXPECT_EQ(TrendChannel("Feeder1:War", 1).compare(TrendChannel("Feeder1:Var", 1)), 0);
    EXPECT_EQ(TrendChannel("F1:Ia_mag", 0).compare(TrendChannel("F1:Ia_mag", 3)), -1);
    EXPECT_EQ(harmonic.itemText(), "VaHar[Avg]");
    EXPECT_EQ(current.itemText(), "IaMag");
    EXPECT_EQ(freq.itemText(), "Feeder1:Freq");
}

TEST(QuantityTable, NamesEveryChannelTypeAndTheNumberBeyond)
{
    EXPECT_EQ(findQuantity(u"PF")->index, 66);
    EXPECT_FALSE(findQuantity(u"va_mag"));
    EXPECT_EQ(channelTypeName(24), "TRD Anlg SHL");
    EXPECT_EQ(channelTypeName(25), "TRD Anlg DC");
    EXPECT_EQ(channelTypeName(26), "TRD Summ Mag");
    EXPECT_EQ(channelTypeName(36), "TRD Frequency");
    EXPECT_EQ(channelTypeName(39), "TRD PF");
    EXPECT_EQ(channelTypeName(40), "LS PF");
    EXPECT_EQ(channelTypeName(41), "41");
    EXPECT_EQ(channelTypeName(-2), "-2");
}

} // namespace
} // namespace zek::drifter
