// The installed manual pages: one for each command, compressed, and naming the switches that the programs take.
#include "installation.h"
#include "platform/automate/exit_status.h"
#include "platform/core/automation/automation.h"
#include "platform/core/files.h"
#include "support/sandbox.h"
#include "viewer/shell/viewer_switches.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

/// One page in plain words: a section's name, then its lines with the font macros taken off.
using Sections = QMap<QString, QStringList>;

/// The macros that alternate fonts join their arguments without a space; `.B` and `.I` join them with one.
QString plainLine(const QString& line)
{
    static const QRegularExpression fontMacro(R"(^\.(B|I|BR|RB|IR|RI|BI|IB)\s+(.*)$)");
    const auto match = fontMacro.match(line);
    QString text = line;
    if (match.hasMatch()) {
        const QString arguments = match.captured(2);
        QStringList words;
        static const QRegularExpression word(R"re("([^"]*)"|(\S+))re");
        for (auto it = word.globalMatch(arguments); it.hasNext();) {
            const auto found = it.next();
            words.append(found.captured(1).isNull() ? found.captured(2) : found.captured(1));
        }
        text = words.join(match.captured(1).size() == 1 ? " " : "");
    }
    return text.replace(R"(\-)", "-");
}

Sections readPage(const QString& compressedPage)
{
    const ProgramResult unpacked = runProgram(QStandardPaths::findExecutable("gzip"), {"-dc", compressedPage});
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.errors.toStdString();
    Sections sections;
    QString current;
    for (const QString& line : unpacked.output.split('\n')) {
        if (line.startsWith(".SH ")) {
            current = line.mid(4).remove('"');
            continue;
        }
        if (!current.isEmpty() && !line.startsWith(".\\\"") && line != ".br" && line != ".PP")
            sections[current].append(plainLine(line));
    }
    return sections;
}

/// The switches that an OPTIONS section describes: the first word of each tagged paragraph.
QStringList describedSwitches(const Sections& page)
{
    QStringList switches;
    const QStringList& lines = page["OPTIONS"];
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == ".TP" && lines[i + 1].startsWith('-'))
            switches.append(lines[i + 1].section(' ', 0, 0).mid(1).toLower());
    }
    switches.sort();
    return switches;
}

QStringList lowered(auto&& names)
{
    QStringList list;
    for (const auto& name : names)
        list.append(name.toString().toLower());
    list.sort();
    return list;
}

class ManualPages : public testing::Test {
protected:
    void SetUp() override
    {
        m_prefix = installedPrefix();
        ASSERT_FALSE(m_prefix.isEmpty());
    }

    QString page(const QString& command) const { return m_prefix + "/share/man/man1/" + command + ".1.gz"; }

    QString m_prefix;
};

TEST_F(ManualPages, EveryCommandHasItsPageAndTheChangelogIsWhereDebianLooks)
{
    const QStringList commands = QDir(m_prefix + "/bin").entryList(QDir::Files | QDir::System);
    ASSERT_EQ(commands, (QStringList{"bridgedeck", "sarvex", "zek-automate"}));
    for (const QString& command : commands) {
        const Sections sections = readPage(page(command));
        EXPECT_TRUE(sections["NAME"].value(0).startsWith(command + " - ")) << command.toStdString();
        for (const char* section : {"SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "ENVIRONMENT", "FILES"})
            EXPECT_TRUE(sections.contains(section)) << command.toStdString() << ": " << section;
    }
    const ProgramResult changelog =
        runProgram(QStandardPaths::findExecutable("gzip"), {"-dc", m_prefix + "/share/doc/zek-suite/changelog.gz"});
    EXPECT_TRUE(QRegularExpression(R"(^zek-suite \(\d+\.\d+\.\d+\) unstable; urgency=\w+\n)")
                    .match(changelog.output)
                    .hasMatch())
        << changelog.output.toStdString();
}

TEST_F(ManualPages, NameTheSwitchesThatTheProgramsTake)
{
    QStringList parsed;
    for (const auto& known : sarvex::viewer_switch::all)
        parsed.append(known.name.toString().toLower());
    parsed.sort();
    EXPECT_EQ(describedSwitches(readPage(page("sarvex"))), parsed);
    EXPECT_EQ(describedSwitches(readPage(page("bridgedeck"))),
              lowered(std::array{QStringView(automation::embeddingArgument).mid(1)}));
}

TEST_F(ManualPages, NameEveryExitStatusOfTheScriptHost)
{
    QStringList described;
    const QStringList lines = readPage(page("zek-automate")).value("EXIT STATUS");
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == ".TP")
            described.append(lines[i + 1]);
    }
    QStringList exited;
    for (const int status : automate::allExitStatuses)
        exited.append(QString::number(status));
    EXPECT_EQ(described, exited);
}

TEST_F(ManualPages, GiveTheScriptHostsGrammarAsItsUsageDoes)
{
    const ProgramResult usage = runProgram(m_prefix + "/bin/zek-automate");
    EXPECT_EQ(usage.exitCode, 2);
    const QString programGrammar = usage.errors.trimmed().section(' ', 2);
    const QString pageGrammar = readPage(page("zek-automate"))["SYNOPSIS"].join(' ').section(' ', 1);
    EXPECT_EQ(pageGrammar, programGrammar);
}

} // namespace
} // namespace zek::test
