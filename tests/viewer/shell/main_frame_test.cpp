#include "platform/core/text.h"
#include "support/full_disk.h"
#include "viewer/shell/dialogs/color_picker.h"
#include "viewer/shell/frame/main_tool_bar.h"
#include "viewer/shell/frame/progress_bar.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/shell_fixture.h"
#include "viewer/shell/views/view_choices.h"
#include "viewer/shell/views/view_factory.h"
#include "viewer/templates/template_manager.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>

namespace zek::sarvex {
namespace {

using orsel::Product;
using test::sandbox;
using MainFrame = ShellFixture;

TEST(ViewerSettings, BadValuesTakeTheirDefaults)
{
    for (const auto& [stored, precision] : {std::pair{"7", 3}, {"-1", 3}, {"", 3}, {"abc", 0}, {"5", 5}}) {
        viewerKey().setText("PRECISION", stored);
        EXPECT_EQ(ViewerSettings::load().precision, precision) << stored;
    }
    for (const auto& [stored, color] : {std::pair{"19", Qt::red}, {"0", Qt::red}, {"13", Qt::blue}}) {
        viewerKey().setText("VA", stored);
        EXPECT_EQ(ViewerSettings::load().color(PhaseColor::VA), color) << stored;
    }
}

TEST(ViewerSettings, TheMachinePresetsOnlyAUserWhoHasAKey)
{
    RegistryKey::machine(viewerKey().path()).setText("TemplateDir", "/shared");
    EXPECT_EQ(ViewerSettings::load().templateDirectory, "");
    viewerKey().create();
    EXPECT_EQ(ViewerSettings::load().templateDirectory, "/shared");
}

TEST_F(MainFrame, ChoicesOutliveTheProgram)
{
    {
        const HintLog log(document());
        run(Command::precision(4));
        run(Command::codePage(2));
        runAndAccept(Command::SetPhaseColors, [](QDialog& dialog) {
            dialog.findChild<CColorPickerCB*>("VA")->setCurrentText("Blue");
            dialog.findChild<CColorPickerCB*>("IC")->setCurrentText("Brown");
        });
        run(Command::ShowChannelList);
        EXPECT_EQ(log.count(ViewHint::PrecisionChanged), 1);
        EXPECT_EQ(log.count(ViewHint::PhaseColorsChanged), 1);
    }
    restart();

    EXPECT_EQ(viewerKey().text("PRECISION"), "4");
    EXPECT_EQ(viewerKey().text("VA"), "13");
    EXPECT_EQ(viewerKey().text("IC"), std::nullopt);
    EXPECT_EQ(viewerKey().text("Version"), "v2.8");
    EXPECT_TRUE(viewerKey().text("TreeView")->startsWith("1 "));
    EXPECT_EQ(frame().router().state(Command::precision(4)).checked, true);
    // The code page in which COMTRADE names are read.
    EXPECT_EQ(viewerKey().text("CodePage"), "Windows-1251");
    EXPECT_EQ(frame().router().state(Command::codePage(2)).checked, true);
    EXPECT_EQ(frame().router().state(Command::codePage(0)).checked, false);
    EXPECT_EQ(settings().color(PhaseColor::VA), Qt::blue);
    EXPECT_TRUE(tree().isHidden());
}

TEST_F(MainFrame, StoredPlacesAreKeptWithinBoundsAndAMissingTemplateFolderIsRemembered)
{
    quit();
    viewerKey().setText("Placement", "-500 -500 9000 9000");
    viewerKey().setText("TreeView", "0 5000");
    viewerKey().setText("TemplateDir", "/not/mounted");
    restart();
    EXPECT_EQ(frame().size(), frame().screen()->availableSize());
    EXPECT_EQ(tree().width(), frame().width() / 3);
    quit();
    EXPECT_EQ(viewerKey().text("TemplateDir"), "/not/mounted");
}

TEST_F(MainFrame, EveryIconExistsAndNoKeyIsTakenTwice)
{
    QSet<QKeySequence> keys;
    for (const CommandSpec& command : commandTable()) {
        EXPECT_TRUE(!*command.icon || QFile::exists(format(":/icons/%s.svg", command.icon))) << command.icon;
        for (const QKeySequence& key : QKeySequence::listFromString(command.shortcut)) {
            EXPECT_TRUE(!*command.shortcut || (!key.toString().isEmpty() && !keys.contains(key))) << command.text;
            keys.insert(key);
        }
    }
}

/// Alt and a letter reach one entry of each menu: two that share it would leave one out of reach from the keys.
TEST_F(MainFrame, NoTwoEntriesOfAMenuShareTheirLetter)
{
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
        return at < 0 ? QChar() : text.at(at + 1).toLower();
    };
    for (QMenu* menu : frame().menuBar()->findChildren<QMenu*>()) {
        emit menu->aboutToShow();
        QMap<QChar, QString> taken;
        for (const QAction* action : menu->actions()) {
            const QString text = action->menu() ? action->menu()->title() : action->text();
            const QChar letter = letterOf(text);
            if (letter.isNull() || !action->isVisible())
                continue;
            EXPECT_FALSE(taken.contains(letter)) << menu->title().toStdString() << ": " << text.toStdString() << " and "
                                                 << taken.value(letter).toStdString();
            taken.insert(letter, text);
        }
    }
}

TEST_F(MainFrame, TabsAreRenamedPrintedAndDeleted)
{
    openAndList(test::faultRecord());
    EXPECT_FALSE(frame().CreateViewByName("Phasor"));
    frame().CreateViewByName("timeline");
    frame().CreateOverlayView();
    tabs().ActivateTab(0);
    runAndAccept(Command::RenameTab, [](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "Volts & amps of the faulted line");
    });
    EXPECT_EQ(tabNames(), (QStringList{"Volts & amps of the ", "Overlay"}));

    run(Command::PrintAll);
    EXPECT_EQ(sandbox().printouts().size(), 2);
    EXPECT_EQ(tabs().GetActiveTab(), 0);

    sandbox().prompts.answers = {prompts::Answer::Cancel, prompts::Answer::Ok};
    run(Command::DeleteView);
    run(Command::DeleteView);
    EXPECT_EQ(messages().last(), "Are you sure you want to delete : Volts & amps of the ");
    EXPECT_EQ(tabNames(), QStringList{"Overlay"});
}

TEST_F(MainFrame, APrintDirectThatTheDiskCannotHoldLeavesNoFileAndSaysSo)
{
    openAndList(test::faultRecord());
    frame().CreateViewByName("timeline");
    QMenu* file = frame().menuBar()->findChildren<QMenu*>().value(0);
    ASSERT_TRUE(file && file->title() == "&File");
    // As the menu opens, so its commands are enabled.
    emit file->aboutToShow();
    const auto actions = file->actions();
    const auto printDirect = std::ranges::find(actions, "Pri&nt Direct", &QAction::text);
    ASSERT_TRUE(printDirect != actions.end() && (*printDirect)->isEnabled());
    {
        // Room for the settings, not for a printout.
        const test::FullDisk full(8 * 1024);
        (*printDirect)->trigger();
    }
    EXPECT_EQ(QDir(qEnvironmentVariable("ZEK_PRINT_DIR")).entryList(QDir::Files), QStringList());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_THAT(messages().first().toStdString(), testing::HasSubstr("was not written whole; the disk may be full."));

    (*printDirect)->trigger();
    EXPECT_EQ(sandbox().printouts().size(), 1);
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(MainFrame, OffersTheViewsThatSuitTheRecord)
{
    const std::pair<test::RecordBuilder, QStringList> cases[] = {
        {test::faultRecord({Product::Gdrv}), {}},
        {test::faultRecord({Product::Kdrv}), {"Impedance"}},
        {test::faultRecord({Product::Sdrv}), {"Differential"}},
        {test::faultRecord({Product::HdrvMx2}), {"Differential"}},
        {test::trendLogRecord({Product::Sdrv}), {"Trend"}},
    };
    for (const auto& [builder, optional] : cases) {
        const CBrevet record(builder.save(sandbox().path("record.vrr")));
        EXPECT_EQ(offeredViews(&record).mid(4), optional);
    }
    const CBrevet comtrade(writeComtrade());
    EXPECT_EQ(offeredViews(&comtrade).mid(4), QStringList{"Impedance"});
}

TEST_F(MainFrame, ABusRelayGetsATabForEachEnabledDifferentialElement)
{
    using enum DifferentialElement;
    std::vector<DifferentialElement> asked;
    const ViewMaker real = setViewMaker(ViewKind::Differential, [&] {
        asked.push_back(appState().differentialElement);
        return std::make_unique<CBaseView>();
    });
    const auto restore = qScopeGuard([&] { setViewMaker(ViewKind::Differential, real); });

    const struct {
        int version;
        QStringList enabled;
        QStringList labels;
        std::vector<DifferentialElement> elements;
        QStringList refusal = {};
    } cases[] = {
        {3, {"D87T", "D87B_1", "D87B_2"}, {"X-Y-BUS1", "X-Y-BUS2", "X-Y-TRANFR."}, {Bus1, Bus2, Transformer}},
        {3, {}, {"X-Y-BUS"}, {None}},
        {2, {"D87T", "D87B"}, {"X-Y-BUS"}, {Bus}},
        {2, {"D87T"}, {}, {}, {"No data is available for 87T (transformer differential) device"}},
        {1, {"D87B"}, {}, {}, {"Differential view is not supported for records with setting version 1"}},
    };
    for (const auto& [version, enabled, labels, elements, refusal] : cases) {
        auto record = test::faultRecord({Product::Hdrv, 9});
        record.settings = toAnsi(format("[ID]\r\nSETTINGS_VERS=%d\r\n", version));
        for (const QString& element : enabled)
            record.settings += toAnsi(format("[%s]\r\nENAB=1\r\n", element));
        open(record, QString::number(tree().topLevelItemCount()));
        asked.clear();
        sandbox().prompts.messages.clear();

        EXPECT_EQ(frame().CreateViewByName("Differential") != nullptr, refusal.isEmpty());
        EXPECT_EQ(tabNames(), labels);
        EXPECT_EQ(asked, elements);
        EXPECT_EQ(messages(), refusal);
        EXPECT_EQ(appState().differentialElement, None);
    }
}

TEST_F(MainFrame, TheTemplateListNamesTheDevicesThatATemplateNeeds)
{
    open(test::faultRecord());
    document().GetCurrentTemplate()->iedNames = {"North"};
    EXPECT_EQ(frame().GetMainToolBar()->templateToolTip(), "IED : VORAN ,  Default template : <Default> \n1 ) North");
    document().GetCurrentTemplate()->iedNames.append("South");
    EXPECT_EQ(frame().GetMainToolBar()->templateToolTip(),
              "Please load records from following IEDs\nto fill traces :\n\n1 ) North\n2 ) South");
}

TEST_F(MainFrame, ProgressGivesItsPaneBack)
{
    StatusBar& bar = *frame().GetStatusBar();
    for (const auto& [pane, afterwards] : {std::pair{0, ""}, {1, "before"}}) {
        bar.SetPaneText(pane, "before");
        {
            const CProgressBar progress("Working...", 50, 10, pane);
            EXPECT_EQ(bar.GetPaneText(pane), "Working...");
        }
        EXPECT_EQ(bar.GetPaneText(pane), afterwards);
    }
}

TEST_F(MainFrame, LaunchesOnlySettingsFilesThatExist)
{
    EXPECT_EQ(frame().LaunchSettingsFile(sandbox().path("gone.kds")), -1);
    EXPECT_EQ(frame().LaunchSettingsFile(sandbox().path()), -1);
    EXPECT_EQ(messages(), (QStringList{"The file \" gone.kds \" does not exists",
                                       "This is a folder/directory, please open a valid settings file"}));

    const QString path = sandbox().write("a b; $(c).kds", "");
    EXPECT_EQ(frame().LaunchSettingsFile(path), 0);
    EXPECT_TRUE(waitUntil([&] { return sandbox().opened() == QStringList{path}; }, 10s));
}

} // namespace
} // namespace zek::sarvex
