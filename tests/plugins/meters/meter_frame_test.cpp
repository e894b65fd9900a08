#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/bytes.h"
#include "platform/core/wait.h"
#include "platform/ui/grid.h"
#include "platform/ui/workbook.h"
#include "plugins/meters/command_bar.h"
#include "plugins/meters/meter_frame.h"
#include "plugins/meters/meter_page.h"
#include "plugins/meters/meter_tabs.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"
#include "support/waiting_user.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gmock/gmock.h>

namespace zek::meters {
namespace {

using test::sandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto patience = 20s;

/// The demonstration groups with values that stay put, so that a changed one can be told.
std::pair<std::vector<test::SimMeter>, std::vector<test::SimMeterGroup>> steadyMeters()
{
    auto scene = test::demoMeters();
    for (test::SimMeter& meter : scene.first)
        meter.moving = false;
    return scene;
}

struct MeterFrame : testing::Test {
    MeterFrame()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.recordsFolder = sandbox().path("Records");
        QDir().mkpath(document.deviceFolder());
        const auto [meters, groups] = steadyMeters();
        recorder.setMeters(meters, groups);
        recorder.setPmuNames({"BusA"});
        workbook.resize(1000, 500);
        workbook.show();
    }

    void open()
    {
        ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, recorder.address()));
        recorder.forgetTraffic();
        openFrame();
        ASSERT_TRUE(frame);
    }
    /// Opens the frame on whatever connection there is.
    void openFrame()
    {
        frame = static_cast<cVoranMeterFrame*>(cVoranMeterFrame::open(
            std::make_unique<cVoranMeterFrame>(), keelson::viewClass<cVoranMeterRHSView>(), workbook));
    }
    /// Asks the frame to close and waits until it has.
    void closeFrame()
    {
        frame->IssueCloseCommand();
        ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    }

    bool closed() const { return !frame || frame->isClosed(); }
    cVoranMeterRHSView& tabs() const { return *frame->tabs(); }
    QStringList tabNames() const
    {
        QStringList names;
        for (int index = 0; index < tabs().GetTabCount(); ++index)
            names << tabs().tabWindow().tabText(index);
        return names;
    }
    cBaseMeterView& page(const QString& name) const
    {
        for (int index = 0; index < tabs().GetTabCount(); ++index) {
            if (tabs().tabWindow().tabText(index) == name)
                return *static_cast<cBaseMeterView*>(tabs().GetTab(index));
        }
        qFatal("no page %s", qPrintable(name));
    }
    void show(const QString& name) const { tabs().ActivateTab(&page(name)); }
    QString cell(const QString& name, int row, int column) const
    {
        return page(name).grid().cells().index(row, column).data().toString();
    }
    template <typename Control>
    Control& control(const char* name) const
    {
        return test::control<Control>(*frame, name);
    }
    int reads() { return int(recorder.requestCodes().count("METRREAD")); }
    void waitForReads(int count)
    {
        const int before = reads();
        ASSERT_TRUE(waitUntil([&] { return reads() >= before + count; }, patience));
    }
    void waitForCell(const QString& name, int row, int column, const QString& text)
    {
        EXPECT_TRUE(waitUntil([&] { return cell(name, row, column) == text; }, patience))
            << qPrintable(cell(name, row, column));
    }
    /// The keys of the last reading request.
    std::vector<int> lastKeys()
    {
        const QByteArray data = recorder.requestData("METRREAD").last();
        ByteReader reader(data);
        std::vector<int> keys(reader.u16());
        for (int& key : keys)
            key = reader.i16();
        return keys;
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cVoranMeterFrame> frame;
};

TEST_F(MeterFrame, OnlyTheGenericPageInFrontPolls)
{
    open();
    EXPECT_THAT(tabNames(), ElementsAre("Line1", "Breakers", "Power", "pmu"));
    EXPECT_EQ(tabs().GetActiveTab(), &page("Power"));
    waitForCell("Power", 0, 1, "12.500");
    waitForReads(3);
    EXPECT_THAT(lastKeys(), ElementsAre(7, 8));

    QStringList titles;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (!titles.contains(control<QLabel>("title").text()))
            titles << control<QLabel>("title").text();
    });
    watch.start(5);
    recorder.setMeterValue(7, 13.25);
    waitForCell("Power", 0, 1, "13.250");
    waitForReads(4);
    EXPECT_THAT(titles, testing::IsSupersetOf({"Metering .", "Metering o", "Metering O"}));

    // Requests follow the page in front, and only it.
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    waitForReads(2);
    EXPECT_THAT(lastKeys(), ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(page("Power").isPolling());
}

TEST_F(MeterFrame, AnalogPairsShowAsPrimaryOrSecondary)
{
    open();
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    EXPECT_EQ(cell("Line1", 0, 0), "Line1:VaMag:");
    EXPECT_EQ(cell("Line1", 0, 2), "kV");
    EXPECT_EQ(cell("Line1", 0, 3), "-120");
    EXPECT_EQ(cell("Line1", 0, 4), QString(QChar(0xB0)));
    EXPECT_EQ(cell("Line1", 0, 6), "504.00");

    // A frozen page takes the new units at once, with no read.
    auto& freeze = control<QPushButton>("freeze");
    QTest::mouseClick(&freeze, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page("Line1").isRequestOut(); }, patience));
    const int frozenAt = reads();
    auto& showAs = control<QComboBox>("showAs");
    EXPECT_TRUE(showAs.isVisible());
    showAs.setCurrentText("Secondary");
    emit showAs.activated(1);
    EXPECT_EQ(cell("Line1", 0, 1), "69.00");
    EXPECT_EQ(cell("Line1", 0, 2), "V");
    EXPECT_EQ(reads(), frozenAt);
    QTest::mouseClick(&freeze, Qt::LeftButton);
    waitForReads(2);
    EXPECT_EQ(cell("Line1", 0, 1), "69.00");

    // At 384 samples a cycle only the first quarter of the keys is shown.
    recorder.setSampleRate(384 * 60);
    ASSERT_NO_FATAL_FAILURE(closeFrame());
    openFrame();
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    EXPECT_EQ(cell("Line1", 0, 5), "");
    EXPECT_EQ(cell("Line1", 0, 6), "000.000");
}

TEST_F(MeterFrame, DigitalStatesFreezeAndThaw)
{
    open();
    show("Breakers");
    waitForCell("Breakers", 0, 1, "Closed");
    EXPECT_EQ(cell("Breakers", 0, 3), "Open");
    EXPECT_EQ(cell("Breakers", 0, 4), "Relay trip:");
    EXPECT_TRUE(page("Breakers").grid().cells().styleAt(0, 1).reversed);
    EXPECT_FALSE(page("Breakers").grid().cells().styleAt(0, 3).reversed);
    EXPECT_EQ(page("Breakers").GetZoom(), 90);
    EXPECT_EQ(control<QComboBox>("zoom").currentText(), "90");
    EXPECT_FALSE(control<QComboBox>("showAs").isVisible());

    auto& freeze = control<QPushButton>("freeze");
    QTest::mouseClick(&freeze, Qt::LeftButton);
    EXPECT_EQ(freeze.text(), "&Thaw");
    ASSERT_TRUE(waitUntil([&] { return !page("Breakers").isRequestOut(); }, patience));
    pause(100ms); // the button's own repaint
    const int frozenAt = reads();
    page("Breakers").grid().resetPaintedCells();
    pause(1500ms);
    EXPECT_EQ(reads(), frozenAt);
    EXPECT_EQ(page("Breakers").grid().paintedCells(), 0);

    QTest::mouseClick(&freeze, Qt::LeftButton);
    EXPECT_EQ(freeze.text(), "&Freeze");
    waitForReads(2);
}

TEST_F(MeterFrame, PmuNamesAboveVersion202)
{
    open();
    show("pmu");
    waitForCell("pmu", 0, 1, "66.400");
    EXPECT_EQ(cell("pmu", 0, 0), "BusA:Mag");
    EXPECT_EQ(cell("pmu", 0, 3), "BusA:Ang");
    EXPECT_EQ(cell("pmu", 1, 0), "BusA Freq:");
    EXPECT_EQ(cell("pmu", 1, 1), "59.998");
}

TEST_F(MeterFrame, AReadRepaintsOnlyTheValuesThatChanged)
{
    open();
    waitForCell("Power", 0, 1, "12.500");
    waitForReads(2);
    Grid& grid = page("Power").grid();
    grid.resetPaintedCells();
    waitForReads(3);
    EXPECT_EQ(grid.paintedCells(), 0);

    recorder.setMeterValue(8, 59.5);
    waitForCell("Power", 0, 4, "59.500");
    waitForReads(2);
    EXPECT_EQ(grid.paintedCells(), 1);

    // A longer value widens its column rather than being cut.
    const int width = grid.columnWidth(4);
    recorder.setMeterValue(8, -123456.5);
    waitForCell("Power", 0, 4, "-123456.500");
    EXPECT_GT(grid.columnWidth(4), width);
}

TEST_F(MeterFrame, CloseWaitsForTheReadThatIsOut)
{
    open();
    waitForReads(2);
    recorder.planFault("METRREAD", test::ReplyFault::Delay, 1500);
    const int before = reads();
    // The user clicks while the recorder holds the answer back: the page marks its request out before the request
    // reaches the recorder, so the click also waits until the recorder has it.
    bool clicked = false;
    bool closedAtOnce = true;
    int atClose = 0;
    QTimer user;
    user.callOnTimeout([&] {
        if (clicked || !page("Power").isRequestOut() || reads() == before)
            return;
        clicked = true;
        QTest::mouseClick(&control<QPushButton>("close"), Qt::LeftButton);
        closedAtOnce = closed();
        atClose = reads();
    });
    user.start(5);
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(closedAtOnce);
    pause(800ms);
    EXPECT_EQ(reads(), atClose);
}

TEST_F(MeterFrame, ARestartTakesTheNamesFromTheCache)
{
    open();
    waitForCell("Power", 0, 1, "12.500");
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    show("Breakers");
    waitForCell("Breakers", 0, 1, "Closed");
    show("pmu");
    waitForCell("pmu", 0, 1, "66.400");
    ASSERT_NO_FATAL_FAILURE(closeFrame());
    const QString cache = sandbox().path("Records/MeterGrp.cch");
    EXPECT_EQ(QFile(cache).size(), 184 + 160 * 5 + 68 * (12 + 1));

    recorder.forgetTraffic();
    openFrame();
    show("Line1");
    waitForCell("Line1", 0, 0, "Line1:VaMag:");
    EXPECT_THAT(recorder.requestCodes(), testing::Not(Contains("CNFGGMCD")));
}

TEST_F(MeterFrame, HintsStopAndRestartThePolling)
{
    open();
    waitForCell("Power", 0, 1, "12.500");
    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    EXPECT_FALSE(page("Power").isPolling());
    connection.Disconnect();
    ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
    recorder.setMeterValue(7, 17.5);
    document.UpdateAllViews(nullptr, keelson::HintConnected);
    // The page in front polls again without being shown anew.
    waitForCell("Power", 0, 1, "17.500");

    // New settings: the general pages go, and come back when the tabs are next shown.
    document.UpdateAllViews(nullptr, keelson::HintLoadingSettings);
    EXPECT_THAT(tabNames(), ElementsAre("Line1", "Breakers"));
    recorder.changeSettings();
    frame->ShowWorksheet(false);
    frame->ShowWorksheet(true);
    EXPECT_THAT(tabNames(), ElementsAre("Line1", "Breakers", "Power", "pmu"));
    show("Power");
    waitForCell("Power", 0, 1, "17.500");
    EXPECT_TRUE(control<QPushButton>("close").isEnabled());
}

TEST_F(MeterFrame, NewSettingsWithoutGeneralGroupsKeepThePageInFront)
{
    open();
    show("Breakers");
    document.UpdateAllViews(nullptr, keelson::HintLoadingSettings);
    auto [meters, groups] = steadyMeters();
    std::erase_if(groups, [](const test::SimMeterGroup& group) { return group.type == test::SimMeterGroup::generic; });
    recorder.setMeters(meters, groups);
    recorder.changeSettings();
    frame->ShowWorksheet(false);
    frame->ShowWorksheet(true);
    EXPECT_THAT(tabNames(), ElementsAre("Line1", "Breakers"));
    EXPECT_EQ(tabs().activeTabIndex(), 1);
}

TEST_F(MeterFrame, ValuesThatNewSettingsLeaveBehindLookStaleUntilReadAgain)
{
    open();
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    const auto valueLook = [&] {
        const GridStyle style = page("Line1").grid().cells().styleAt(0, 1);
        return std::pair(style.textColor, style.backColor);
    };
    const auto live = valueLook();
    EXPECT_FALSE(page("Line1").isStale());

    document.UpdateAllViews(nullptr, keelson::HintLoadingSettings);
    EXPECT_TRUE(page("Line1").isStale());
    EXPECT_NE(valueLook(), live);
    // Polling on finds no definitions yet, and the values stay marked.
    waitUntil([] { return false; }, 3 * cBaseMeterView::readPeriod);
    EXPECT_TRUE(page("Line1").isStale());
    EXPECT_EQ(cell("Line1", 0, 1), "138.00");

    recorder.changeSettings();
    frame->ShowWorksheet(false);
    frame->ShowWorksheet(true);
    show("Line1");
    EXPECT_TRUE(waitUntil([&] { return !page("Line1").isStale(); }, patience));
    EXPECT_EQ(valueLook(), live);
}

TEST_F(MeterFrame, ValuesLookStaleFromTheFirstReadThatTheRecorderMissesUntilItAnswersAgain)
{
    open();
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    EXPECT_FALSE(page("Line1").isStale());
    // An answer three read periods late: the values shown stop looking live when the next read was due.
    recorder.planFault("METRREAD", test::ReplyFault::Delay, int(3 * cBaseMeterView::readPeriod.count()));
    // Looked at while the page waits for its answer.
    bool staleWhileOut = false;
    QTimer look;
    look.callOnTimeout(
        [&] { staleWhileOut = staleWhileOut || (page("Line1").isRequestOut() && page("Line1").isStale()); });
    look.start(5);
    EXPECT_TRUE(waitUntil([&] { return staleWhileOut; }, patience)) << "stale before the late answer came";
    look.stop();
    EXPECT_TRUE(waitUntil([&] { return !page("Line1").isStale(); }, patience));
}

// A reading that the user stops waiting for is not asked again at once, which would bring the window straight back:
// the page stands frozen with its values greyed until Thaw.
TEST_F(MeterFrame, AReadingWhoseWaitTheUserCancelsFreezesThePageUntilThawed)
{
    open();
    show("Line1");
    waitForCell("Line1", 0, 1, "138.00");
    sandbox().speedUpClock(20);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder.planFault("METRREAD", test::ReplyFault::Hang);
    {
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 3 s");
        EXPECT_TRUE(waitUntil([&] { return user.sawCountTo("Getting Readings\n\nWaiting for the IED to answer, 3 s"); },
                              patience));
        // Long enough for several read periods, and for a window of a new reading to count.
        QTest::qWait(400);
        user.stop();
        // No window of a new reading counted as far again; on a busy machine the first may have skipped "3 s".
        EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    }
    EXPECT_TRUE(page("Line1").IsFrozen());
    EXPECT_TRUE(page("Line1").isStale());
    EXPECT_EQ(cell("Line1", 0, 1), "138.00") << "what was shown stays";
    EXPECT_EQ(control<QPushButton>("freeze").text(), "&Thaw");
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a Cancel is no lost link";

    recorder.resume();
    control<QPushButton>("freeze").click();
    EXPECT_TRUE(waitUntil([&] { return !page("Line1").isStale(); }, patience));
    EXPECT_EQ(control<QPushButton>("freeze").text(), "&Freeze");
}

TEST_F(MeterFrame, CloseWorksWithoutTabs)
{
    const auto closeAtOnce = [this] {
        EXPECT_EQ(tabs().GetTabCount(), 0);
        ASSERT_TRUE(waitUntil([&] { return control<QPushButton>("close").isEnabled(); }, patience));
        QTest::mouseClick(&control<QPushButton>("close"), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    };
    // Not connected.
    openFrame();
    closeAtOnce();
    EXPECT_FALSE(QFile::exists(sandbox().path("Records/MeterGrp.cch")));

    recorder.setMeters({}, {});
    open();
    closeAtOnce();
}

} // namespace
} // namespace zek::meters
