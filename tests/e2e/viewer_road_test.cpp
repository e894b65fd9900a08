// An engineer's way through the viewer, with the real program, mouse and keyboard.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/records/device_records.h"
#include "support/sandbox.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zek::test {
namespace {

constexpr auto current = "Line 12:Ia";
/// Primary RMS amperes of that channel in the two halves of the record.
constexpr double currentBefore = 400;
constexpr double currentAfter = 800;
/// Covers the rounding of the samples to 16 bits.
constexpr double tolerance = 0.5;

const Match mainWindow{.type = "window", .text = "Sarvex"};
const Match averageReadout{.text = "Avg=*"};

Match treeNode(const QString& text)
{
    return {.type = "item", .text = text, .inside = "channelTree"};
}

Match trace(const QString& text)
{
    return {.type = "CChannel", .text = text};
}

/// A recorder's fault, in which one current is a pure sine that doubles halfway.
QString saveStepRecord()
{
    constexpr int samplesPerCycle = 96;
    RecordBuilder record = faultRecord();
    AnalogChannel& channel = record.analogs[3];
    std::vector<double> values(channel.samples.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        const double rms = (index < values.size() / 2 ? currentBefore : currentAfter) / channel.header.primaryScale;
        values[index] = rms * std::numbers::sqrt2 * std::sin(2 * std::numbers::pi * index / samplesPerCycle);
    }
    channel.setValues(values);
    return asWrittenByDevice(record).save(sandbox().path("step.vrr"));
}

/// The first average in amperes that a text holds; NaN when there is none.
double averageIn(const QString& text)
{
    const auto match = QRegularExpression(R"(Avg=\s*([\d.]+)\s*(k?)A)").match(text);
    return match.hasMatch() ? match.captured(1).toDouble() * (match.captured(2).isEmpty() ? 1 : 1000) : std::nan("");
}

class ViewerRoad : public testing::Test {
protected:
    /// As a script does it: the record gets a node, and no view yet.
    void handOver(const QString& path, const QString& name)
    {
        desktop.waitFor(mainWindow);
        ASSERT_EQ(runProgram("automate", {"Sarvex.Document", "Add", path, name}).output.trimmed(), "0");
    }

    void addView(const QString& kind, const QString& tab)
    {
        desktop.chooseMenu({"View", "Add..."});
        desktop.choose({.name = "views"}, kind);
        desktop.click({.text = "OK", .window = "Add View"});
        desktop.waitUntil("the tab " + tab, [&] {
            return std::ranges::any_of(desktop.findAll({.type = "tab", .text = tab}), &Control::checked);
        });
    }

    /// To that fraction of the time scale.
    void dragMarker(const QString& marker, double fraction)
    {
        const QRect scale = desktop.waitFor({.type = "scale"}).area;
        const QPoint handle = desktop.pointAt({.type = "marker", .name = marker}).area.center();
        desktop.drag(handle, {scale.left() + int(fraction * scale.width()), handle.y()});
    }

    void expectAverage(double amperes)
    {
        desktop.waitUntil(QString("an average of %1 A").arg(amperes), [&] {
            return std::abs(averageIn(desktop.texts(averageReadout).join(' ')) - amperes) < tolerance;
        });
    }

    /// On the only graph of the active view.
    void measureBothHalves()
    {
        desktop.chooseMenu({"Measure", "Primary"});
        desktop.chooseMenu({"Measure", "Markers"});
        dragMarker("O", 0.4);
        dragMarker("X", 0.1);
        desktop.chooseMenu({"Measure", "Fundamental RMS"});
        expectAverage(currentBefore);

        dragMarker("O", 0.9);
        dragMarker("X", 0.6);
        expectAverage(currentAfter);
    }

    /// The text of the jobs that a command of the File menu prints.
    QStringList print(const QString& command)
    {
        const qsizetype printedBefore = sandbox().printouts().size();
        desktop.chooseMenu({"File", command});
        desktop.waitUntil("a printout", [&] { return sandbox().printouts().size() > printedBefore; });
        // The viewer answers again when it has finished them all.
        desktop.waitFor(mainWindow);
        QStringList texts;
        for (const QString& path : sandbox().printouts().mid(printedBefore))
            texts.append(pdfText(path));
        return texts;
    }

    void expectCleanExit()
    {
        desktop.chooseMenu({"File", "Exit"});
        EXPECT_EQ(desktop.waitForExit(viewer), 0);
    }

    Desktop desktop;
    QProcess& viewer = desktop.start("Sarvex");
};

TEST_F(ViewerRoad, AMeasurementIsPrintedAndComesBackWithItsTemplate)
{
    handOver(saveStepRecord(), "Feeder 1");
    expandInViewer(desktop, {"Feeder 1", "High Speed Channels", "Analog"});
    addView("Timeline", "Timeline");
    dragOntoGraph(desktop, current);
    measureBothHalves();

    const QString page = print("Print...").join(' ');
    EXPECT_TRUE(page.contains("Feeder 1") && page.contains(current)) << qPrintable(page);
    EXPECT_NEAR(averageIn(page), currentAfter, tolerance) << qPrintable(page);
    // At 5,760 samples a second a sample is 0.17 ms: the marker times go one digit past the chosen precision of 3.
    EXPECT_TRUE(page.contains(QRegularExpression(R"(0\.\d{4} s)"))) << "marker times tell the samples apart";

    desktop.chooseMenu({"File", "Save Template As..."});
    desktop.fill({.type = "QLineEdit", .window = "Save Template As"}, "Feeder study");
    desktop.press("Return");
    const Match templates{.name = "templateCombo"};
    desktop.waitFor({.name = templates.name, .text = "Feeder study"});

    desktop.choose(templates, "<Default>");
    desktop.waitFor({.type = "tab", .text = "Digital Channels"});
    desktop.choose(templates, "Feeder study");
    expectAverage(currentAfter);
    EXPECT_EQ(desktop.texts({.type = "tab"}), QStringList("Timeline"));
    EXPECT_EQ(desktop.texts(trace("*")), QStringList(current));
    expectCleanExit();
}

TEST_F(ViewerRoad, AnExportOpensAgainWithTheSameValues)
{
    handOver(saveStepRecord(), "Feeder 1");
    desktop.click(treeNode("Feeder 1"));
    desktop.waitFor({.name = "messagePane", .text = "IED : VORAN*"});

    desktop.chooseMenu({"File", "Export..."});
    desktop.click({.type = "item", .text = "COMTRADE"});
    desktop.click({.text = "OK", .window = "Export"});
    const QString exported = sandbox().path("step.cfg");
    desktop.fill({.name = "path"}, exported);
    // The older revision has no place for the transformer ratios.
    desktop.choose({.name = "version"}, "*1999*");
    desktop.click({.name = "addAll"});
    desktop.click({.text = "OK", .inside = "ExportDialog"});
    desktop.waitUntil("the export", [&] { return QFile::exists(exported); });

    desktop.chooseMenu({"File", "Import..."});
    desktop.fill({.name = "fileNameEdit"}, exported);
    desktop.press("Return");
    expandInViewer(desktop, {"step.cfg", "Comtrade Channels", "Analog channels"});
    desktop.click(treeNode(QString("*%1*").arg(current)));
    desktop.waitFor(trace(QString("*%1*").arg(current)));
    measureBothHalves();
    expectCleanExit();
}

TEST_F(ViewerRoad, EveryKindOfViewOpensTakesChannelsAndPrints)
{
    const QStringList voltages{"Bus 1:Va", "Bus 1:Vb", "Bus 1:Vc"};
    const auto choose = [this](const QStringList& channels) {
        for (const QString& channel : channels)
            desktop.click(treeNode(channel));
    };
    const auto expectOneJobEach = [this](const QStringList& landmarksOfTabs) {
        const QStringList jobs = print("Print All");
        ASSERT_EQ(jobs.size(), landmarksOfTabs.size());
        for (int tab = 0; tab < jobs.size(); ++tab)
            EXPECT_TRUE(jobs[tab].contains(landmarksOfTabs[tab])) << qPrintable(jobs[tab]);
    };
    const auto putAway = [this](const QString& record) {
        desktop.click(treeNode(record));
        desktop.press("Delete");
        desktop.waitUntilGone(treeNode(record));
    };

    handOver(asWrittenByDevice(faultRecord()).save(sandbox().path("line.vrr")), "Line");
    expandInViewer(desktop, {"Line", "High Speed Channels", "Analog"});
    for (const char* kind : {"Overlay", "Symcom", "Harmonic"}) {
        addView(kind, kind);
        choose(voltages);
        desktop.waitFor(trace(voltages.last()));
        EXPECT_EQ(desktop.texts(trace("*")), voltages) << kind;
    }
    addView("Impedance", "R-X");
    choose(voltages + QStringList{"Line 12:Ia", "Line 12:Ib", "Line 12:Ic"});
    desktop.waitFor(trace("*Zab*"));
    expectOneJobEach({"Bus 1:Vc", "PosSeq", "Harmonics", "Ohms"});
    putAway("Line");

    const RecordOptions transformerRelay{orsel::Product::Sdrv};
    handOver(asWrittenByDevice(differentialFaultRecord(transformerRelay)).save(sandbox().path("bank.vrr")), "Bank");
    expandInViewer(desktop, {"Bank"});
    addView("Differential", "X-Y");
    expectOneJobEach({"87 IO A"});
    putAway("Bank");

    handOver(trendLogRecord(transformerRelay).save(sandbox().path("log.vrr")), "Log");
    expandInViewer(desktop, {"Log", "Trend Channels", "Trend"});
    addView("Trend", "Trend");
    dragOntoGraph(desktop, "Load current");
    expectOneJobEach({"Load current"});

    desktop.chooseMenu({"View", "Delete"});
    desktop.waitFor({.text = "Are you sure you want to delete : Trend"});
    desktop.click({.text = "OK"});
    desktop.waitUntilGone({.type = "tab", .text = "Trend"});
    expectCleanExit();
}

} // namespace
} // namespace zek::test
