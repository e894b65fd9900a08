#include "plugins/config_manager/core/config_files.h"

#include "support/configuration/configuration_builder.h"

#include <gtest/gtest.h>

namespace zek::setkeeper {
namespace {

QByteArray lineSettings()
{
    test::ConfigurationBuilder builder({.version = 7, .generation = 2});
    builder.threePhase("V");
    return builder.bytes();
}

/// The file with one key's value written otherwise, or the key added at the end of its section.
QByteArray withValue(const QByteArray& file, const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    QList<QByteArray> lines = file.split('\n');
    const qsizetype heading = lines.indexOf("[" + section + "]\r");
    EXPECT_GE(heading, 0) << section.toStdString();
    qsizetype line = heading + 1;
    while (line < lines.size() && !lines[line].startsWith(key + "=") && lines[line] != "\r")
        ++line;
    const QByteArray changed = key + "=" + value + "\r";
    if (line < lines.size() && lines[line].startsWith(key + "="))
        lines[line] = changed;
    else
        lines.insert(line, changed);
    return lines.join('\n');
}

TEST(SettingsReadBack, AValueIsTheSameInAnyFormThatTheConfigurationReadsAlikeAndAnotherValueIsADifference)
{
    struct Case {
        const char* section;
        const char* key;
        const char* sent;
        const char* recorder;
        bool same;
    };
    const Case cases[] = {
        // Numbers as numbers, to the seven digits that the file keeps.
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "138.0", true},
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "1.38e2", true},
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "0138", true},
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "138  ", true},
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "138.1", false},
        {"ANALOG_INPUT1-1", "FULL_SCALE", "138", "1380", false},
        {"ANALOG_INPUT1-1", "PRI_1", "0.069", "6.9E-2", true},
        {"ANALOG_INPUT1-1", "PRI_1", "0.069", "0.0690001", false},
        {"ANALOG_INPUT1-1", "PRI_1", "0.069", "-0.069", false},
        // Digits beyond the seven count where the file sent gives them: a recorder may hold the difference.
        {"ANALOG_INPUT1-1", "PRI_1", "0.1234567", "0.1234568", false},
        {"ANALOG_INPUT1-1", "PRI_1", "0.12345674", "0.12345671", false},
        {"ANALOG_INPUT1-1", "PRI_1", "0.12345674", "0.123456740", true},
        {"ANALOG_INPUT1-1", "PRI_1", "1234.5674", "1234.5671", false},
        {"LIMITS", "EI_CHATTER_WINDOW", "480", "+480", true},
        {"LIMITS", "EI_CHATTER_WINDOW", "480", "00480", true},
        {"LIMITS", "EI_CHATTER_WINDOW", "480", "481", false},
        // A value that the configuration cannot read is no default of the key's on either side.
        {"LIMITS", "EI_CHATTER_WINDOW", "480", "480x", false},
        {"LIMITS", "EI_CHATTER_TIME", "1", "1,0", false},
        {"ID", "SYSTEM_FREQUENCY", "60", "60.0", true},
        // The input types are names that the configuration reads without regard to case.
        {"ANALOG_INPUT1-1", "TYPE", "Va", "VA", true},
        {"ANALOG_INPUT1-1", "TYPE", "Va", "Vb", false},
        // Text is text: its case counts, the blanks around it do not.
        {"ANALOG_INPUT1-1", "DESC", "Bus A", "Bus A  ", true},
        {"ANALOG_INPUT1-1", "DESC", "Bus A", "bus a", false},
        {"ANALOG_INPUT1-1", "DESC", "Bus A", "Bus B", false},
        {"ANALOG_INPUT1-1", "DESC", "Nordstr\xF8m", "Nordstr?m", false},
        {"ANALOG_INPUT1-1", "DESC", "Nordstr\xC3\xB8m \xCE\xA9", "Nordstr\xC3\xB8m ?", false},
        {"ANALOG_INPUT1-1", "DESC", "Nordstr\xC3\xB8m \xCE\xA9", "Nordstr\xC3\xB8m \xCE\xA9", true},
        {"ELEMENT1-1", "NAME", "Line1", "LINE1", false},
        // A key that the configuration does not know is compared as it stands.
        {"LIMITS", "NEWER_KEY", "5", "5", true},
        {"LIMITS", "NEWER_KEY", "5", "5.0", false},
    };
    const QByteArray file = lineSettings();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.key) + ": " + each.sent + " / " + each.recorder);
        const QByteArray sent = withValue(file, each.section, each.key, each.sent);
        const QByteArray recorder = withValue(file, each.section, each.key, each.recorder);
        EXPECT_EQ(holdsEverySetting(recorder, sent), each.same);
        EXPECT_EQ(holdsEverySetting(sent, recorder), each.same) << "the other way round";
    }
    // More digits on the recorder's side than were sent are its own form of the value; fewer may be another value.
    const auto pri = [&file](const char* value) { return withValue(file, "ANALOG_INPUT1-1", "PRI_1", value); };
    EXPECT_TRUE(holdsEverySetting(pri("0.06900000001"), pri("0.069")));
    EXPECT_FALSE(holdsEverySetting(pri("0.069"), pri("0.06900000001")));
}

TEST(SettingsReadBack, AKeyThatTheRecorderLacksOrASectionThatTheConfigurationCannotReadIsNoProofOfTheChange)
{
    const QByteArray sent = lineSettings();
    EXPECT_TRUE(holdsEverySetting(sent, sent));
    QByteArray lacking = sent;
    lacking.replace("FULL_SCALE=138\r\n", "");
    EXPECT_FALSE(holdsEverySetting(lacking, sent));
    EXPECT_TRUE(holdsEverySetting(sent, lacking)) << "only what was sent counts";

    // After a section that it does not know the configuration reads nothing: the rest is compared as text.
    const QByteArray unknown = "[NEWER_SECTION]\r\nA=1\r\n\r\n[LIMITS]";
    QByteArray both = sent;
    both.replace("[LIMITS]", unknown);
    EXPECT_TRUE(holdsEverySetting(both, both));
    EXPECT_FALSE(holdsEverySetting(withValue(both, "LIMITS", "EI_CHATTER_WINDOW", "480.0"), both));
    EXPECT_FALSE(holdsEverySetting(withValue(both, "LIMITS", "EI_CHATTER_WINDOW", "481"), both));
    // So it is when only the recorder's file has such a section.
    QByteArray recorders = sent;
    recorders.replace("[LIMITS]", unknown);
    EXPECT_TRUE(holdsEverySetting(recorders, sent));
    EXPECT_FALSE(holdsEverySetting(withValue(recorders, "LIMITS", "EI_CHATTER_WINDOW", "480.0"), sent));
}

} // namespace
} // namespace zek::setkeeper
