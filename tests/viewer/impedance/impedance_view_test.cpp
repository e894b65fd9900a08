#include "platform/core/text.h"
#include "support/records/device_records.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "toolkit/components/widgets/controls/y_slider.h"
#include "viewer/impedance/impedance_view.h"
#include "viewer/impedance/wave_records.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/tree/channel_drag.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/viewer_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace zek::sarvex {
namespace {

using orsel::Product;
using test::RelaySettingsBuilder;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsOhms, r, x, "")
{
    return std::abs(arg - Phasor(r, x)) < 0.002 * std::abs(arg) + 0.008;
}

MATCHER_P(Says, text, "")
{
    return arg.contains(text);
}

test::RecordBuilder lineRelayRecord(const RelaySettingsBuilder& settings, int group, const SixPhasors& phasors)
{
    test::RecordBuilder record = steadyRecord(phasors, {.product = Product::Kdrv});
    record.settings = settings.bytes();
    record.header.settingGroup = std::int16_t(group);
    return record;
}

/// K0 is 1.
RelaySettingsBuilder lineOfTenOhms()
{
    RelaySettingsBuilder settings;
    settings.setInAllGroups("LINE", "Z1_MAG", 10).setInAllGroups("LINE", "Z0_MAG", 40);
    return settings.setInAllGroups("LINE", "Z0_ANGLE", 80);
}

/// The hints of the impedance options.
struct HintListener : View {
    void OnUpdate(View*, const Hint& hint) override
    {
        if (hint.payload<CImpedanceOption*>())
            hints.push_back(hint.id());
    }
    std::vector<int> hints;
};

class ImpedanceView : public TemplateViewerTest {
protected:
    CBrevet* add(const test::RecordBuilder& record)
    {
        open(record);
        // The default views miss channels in these records.
        sandbox().prompts.messages.clear();
        return m_app->document().records().back().get();
    }

    /// An empty R-X view is then the only tab.
    CBrevet* show(const test::RecordBuilder& builder)
    {
        CBrevet* record = add(builder);
        manager().NewTemplate();
        m_app->frame().CreateImpedanceView();
        QCoreApplication::processEvents();
        return record;
    }

    CImpedanceView& view() const { return dynamic_cast<CImpedanceView&>(*tabs().GetActiveView()); }
    CImpedanceCanvas& canvas() const { return *view().impedanceCanvas(); }

    void give(CBrevet* record, std::vector<int> numbers = {0, 1, 2, 3, 4, 5},
              ChannelType type = ChannelType::FaultAnalog) const
    {
        for (const int number : numbers)
            view().OnUpdate(nullptr, {ViewHint::ChannelChosen, CChannelRecInfo(record, type, number)});
    }

    template <typename Control = QAbstractButton>
    Control& control(const QString& name) const
    {
        return *view().optionDialog().findChild<Control*>(name);
    }

    void click(const QStringList& names) const
    {
        for (const QString& name : names) {
            EXPECT_TRUE(control(name).isEnabled()) << qPrintable(name);
            control(name).click();
        }
    }

    void browseTo(const RelaySettingsBuilder& settings, const QString& name = "line.KQS") const
    {
        sandbox().prompts.paths.push_back(settings.save(sandbox().path(name)));
        click({"browse"});
    }

    static QStringList labelsOf(const YVector<YCurve>& curves)
    {
        QStringList labels;
        for (const YCurve* curve : curves)
            labels.append(curve->getText());
        return labels;
    }
    QStringList trajectories() const { return labelsOf(canvas().GetXCurves()).mid(3); }
    QStringList characteristics() const { return labelsOf(canvas().plotFrame()->getSecondaryXAxisCurveList()); }

    /// As it is drawn, from the pair whose R curve has that name.
    Phasor pointOf(const QString& name, int index = 50) const
    {
        YVector<YCurve> curves = canvas().GetCurves();
        curves.append(canvas().plotFrame()->getSecondaryCurveList());
        const int place = int(labelsOf(curves).indexOf(name));
        if (place < 0)
            return {noValue, noValue};
        return {curves[place]->getYData().at(index), curves[place + 1]->getYData().at(index)};
    }

    QString scalePane() const { return view().commandState(Command::ScaleIndicator)->text.value(); }
    QPoint middleOf(const YComponent& part) const
    {
        return view().toWidget(YRect(part.getLocationOnCanvas(), part.getSize()).center());
    }
};

TEST_F(ImpedanceView, TheSixthChannelDrawsThePhaseLoopsAndPrimaryOhmsOutlastAnApply)
{
    CBrevet* record = show(steadyRecord(balancedLoad()));
    give(record, {0, 1, 2, 3, 4});
    EXPECT_THAT(labelsOf(canvas().GetCurves()),
                ElementsAre("VA : Bus A", "IA : Line A", "VB : VALLEY", "IB : Line B", "VC : Bus C", "IC : "));

    give(record, {5});
    EXPECT_THAT(trajectories(), ElementsAre("Rab", "Rbc", "Rca"));
    EXPECT_EQ(canvas().GetCurves()[6]->getSampleCount(), 984);
    EXPECT_THAT(pointOf("Rca"), IsOhms(2.08, 11.82));
    EXPECT_EQ(canvas().GetCurves()[2]->getText(), "VB : VALLEY-Zbc (Phase-Phase-High Speed)");
    EXPECT_TRUE(canvas().GetYRange().contains(11.82));
    EXPECT_EQ(scalePane(), "Scale: Secondary");

    ASSERT_TRUE(run(Command::Primary));
    ASSERT_TRUE(run(Command::ImpedanceOptions));
    browseTo(RelaySettingsBuilder());
    click({"Z-Line", "apply"});
    EXPECT_TRUE(view().optionDialog().isVisible());
    EXPECT_THAT(pointOf("Rab"), IsOhms(10.42, 59.09));
    EXPECT_THAT(pointOf("Line_R"), IsOhms(12.50, 70.91));
    EXPECT_EQ(scalePane(), "Scale: Primary");

    ASSERT_TRUE(run(Command::Secondary));
    EXPECT_THAT(pointOf("Rab"), IsOhms(2.08, 11.82));
    EXPECT_THAT(pointOf("Line_R"), IsOhms(2.50, 14.18));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ImpedanceView, OnlyAReleaseOverThePlotTakesADraggedChannel)
{
    CBrevet* record = show(steadyRecord(balancedLoad()));
    const auto dropOn = [&](const YComponent& part) {
        QWidget source;
        const QPoint global = view().mapToGlobal(middleOf(part));
        ChannelDrag({record, ChannelType::FaultAnalog, 0}, source, &view())
            .drop({QEvent::MouseButtonRelease, QPointF(), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier});
    };
    dropOn(*canvas().GetPlot()->findComponent(u"curvepanel"));
    dropOn(*canvas().plotFrame()->getFooter());
    QTest::mouseClick(&view(), Qt::LeftButton, {}, middleOf(*canvas().GetPlot()));
    EXPECT_EQ(canvas().kind(), CanvasKind::None);

    dropOn(*canvas().GetPlot());
    EXPECT_EQ(canvas().kind(), CanvasKind::HighSpeedLoops);
}

TEST_F(ImpedanceView, ChannelsOfAnotherDeviceTypeOrSpeedAreRefused)
{
    test::RecordBuilder other = steadyRecord(balancedLoad());
    other.ident.serialNumber = "VORAN-2";
    CBrevet* stranger = add(other);
    CBrevet* record = show(test::faultAndSwingRecord());

    give(stranger, {0}, ChannelType::Digital);
    give(record, {0});
    give(record, {0}, ChannelType::SwingAnalog);
    give(stranger, {1});
    EXPECT_THAT(messages(),
                ElementsAre(Says("Invalid channel selection"),
                            Says("\"High Speed Voltage or Current Channel\" for the"), Says("Record mismatch")));

    CChannelRecInfo deleted;
    deleted.text = record->GetIEDName();
    m_app->document().UpdateAllViews(nullptr, {ViewHint::RecordDeleted, deleted});
    give(stranger);
    EXPECT_THAT(pointOf("Rab"), IsOhms(2.08, 11.82));
}

TEST_F(ImpedanceView, NothingIsDrawnWhileTheChannelsAreOfTwoRecordsAndThenAllFollowsTheNewOne)
{
    CBrevet* later = add(lineRelayRecord(lineOfTenOhms(), 1, currentInPhaseAOnly()));
    CBrevet* record = show(lineRelayRecord(RelaySettingsBuilder(), 1, balancedLoad()));
    give(record);
    run(Command::ImpedanceOptions);
    click({"phaseGround", "Zan", "Z-Line", "apply", "close"});
    EXPECT_THAT(trajectories(), ElementsAre("Ran"));

    give(later, {0, 1, 2, 3, 4});
    EXPECT_THAT(trajectories(), IsEmpty());
    give(later, {5});
    EXPECT_THAT(pointOf("Ran"), IsOhms(1.04, 5.91));
    EXPECT_THAT(characteristics(), IsEmpty());
}

TEST_F(ImpedanceView, GroundLoopsTakeTheLineOfTheSettingsFileElseOfAUsableFaultLocator)
{
    for (const auto& [reactance, k0] : {std::pair{"10", Phasor(2)}, {"0", phasor(0.508, -16.5)}}) {
        test::RecordBuilder builder = steadyRecord(currentInPhaseAOnly());
        builder.settings = format("[FAULT_LOCATOR1-1]\r\nR1=0\r\nX1=%s\r\nR0=0\r\nX0=70\r\n", reactance).toLatin1();
        CBrevet* record = show(builder);
        give(record);
        run(Command::ImpedanceOptions);
        click({"phaseGround", "Zan", "apply"});
        const Phasor expected = phasor(12, 80) / (1.0 + k0);
        EXPECT_THAT(pointOf("Ran"), IsOhms(expected.real(), expected.imag()));
        EXPECT_EQ(canvas().GetCurves()[1]->getText(), "IA : Line A-Zan (Phase-Ground-High Speed)");
    }
    browseTo(lineOfTenOhms());
    click({"apply"});
    EXPECT_THAT(pointOf("Ran"), IsOhms(1.04, 5.91));
}

TEST_F(ImpedanceView, ALineRelayRecordSuppliesTheSettingsOfItsActiveGroup)
{
    RelaySettingsBuilder settings;
    settings.setInAllGroups("LINE", "Z1_MAG", 5).setInGroup(3, "LINE", "Z1_MAG", 14.4);
    settings.setInAllGroups("D21N1", "FWD_REACH", 4).setInGroup(3, "D21N1", "FWD_REACH", 12);
    show(lineRelayRecord(settings, 3, balancedLoad()));
    run(Command::ImpedanceOptions);
    EXPECT_TRUE(control("currentRecord").isChecked());
    EXPECT_FALSE(control("browse").isEnabled());
    EXPECT_FALSE(control("Blinders").isEnabled());

    click({"Zone1", "Z-Line", "apply"});
    EXPECT_THAT(pointOf("Line_R"), IsOhms(2.50, 14.18));
    EXPECT_THAT(pointOf("Zone1_R", 0), IsOhms(2.08, 11.82));
    EXPECT_THAT(pointOf("Zone1_R", 180), IsOhms(0, 0));
    EXPECT_EQ(canvas().plotFrame()->getSecondaryCurveList()[0]->getLineColor(), QColor(255, 0, 0));

    control<QComboBox>("shape1").setCurrentText("Quad");
    click({"apply"});
    EXPECT_THAT(characteristics(), ElementsAre("Quad1_R", "Line_R"));
    click({"phasePhase", "Blinders", "Z-Line", "apply"});
    EXPECT_EQ(control<QComboBox>("shape1").count(), 1);
    EXPECT_THAT(characteristics(), ElementsAre("Zone1_R", "Blind_R1", "Blind_R2", "Blind_R3", "Blind_R4"));

    const QString copy = control<QLineEdit>("path").text();
    EXPECT_TRUE(copy.endsWith("/tempkdrv.kqs") && QFile::exists(copy));
    restart();
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(ImpedanceView, ALineRelayRecordOfAGroupOutsideTheRangeKeepsTheGroupChosenBefore)
{
    RelaySettingsBuilder settings;
    for (const char* zone : {"D21N1", "D21P1"})
        settings.setInAllGroups(zone, "FWD_REACH", 4).setInGroup(3, zone, "FWD_REACH", 12);
    CBrevet* outside = add(lineRelayRecord(settings, 12, balancedLoad()));
    give(show(lineRelayRecord(settings, 3, balancedLoad())));
    run(Command::ImpedanceOptions);
    click({"Zone1", "apply"});
    EXPECT_THAT(pointOf("Zone1_R", 0), IsOhms(2.08, 11.82));

    // The record's own settings are read at once, for the group chosen before.
    give(outside);
    ASSERT_EQ(canvas().record(), outside);
    EXPECT_NEAR(view().optionDialog().characteristics().value().zones.mho[0].x.front(), 11.82, 0.01);
}

TEST_F(ImpedanceView, NoCurveOfAnEarlierSettingsFileStaysUnderALaterOne)
{
    give(show(steadyRecord(balancedLoad())));
    run(Command::ImpedanceOptions);
    EXPECT_FALSE(control("Zone1").isEnabled());
    browseTo(RelaySettingsBuilder(7));
    click({"Zone1", "Directional", "Z-Load", "apply"});
    EXPECT_THAT(characteristics(), ElementsAre("Dirn_R", "Zone1_R", "Load_R"));

    control<QLineEdit>("path").setText(RelaySettingsBuilder(1).save(sandbox().path("old.kqs")));
    click({"apply"});
    EXPECT_THAT(characteristics(), ElementsAre("Zone1_R"));
    EXPECT_TRUE(control("Directional").isChecked());

    browseTo(RelaySettingsBuilder(), "line.txt");
    EXPECT_THAT(messages(), ElementsAre(Says("\".kqs\" extension")));
    EXPECT_EQ(control<QLineEdit>("path").text(), sandbox().path("old.kqs"));
}

// What was read last stays drawn when a file cannot be used; only the messages of its reading are shown.
TEST_F(ImpedanceView, ASettingsFileThatCannotBeUsedKeepsTheCharacteristicAlreadyDrawn)
{
    give(show(steadyRecord(balancedLoad())));
    run(Command::ImpedanceOptions);
    browseTo(RelaySettingsBuilder(7));
    click({"Zone1", "apply"});
    const Phasor reach = pointOf("Zone1_R", 0);

    // Its version's document refuses it, and says why.
    browseTo(RelaySettingsBuilder().set("ID", "SETTINGS_VERS", "16").setInAllGroups("D21N1", "FWD_REACH", 12));
    EXPECT_THAT(messages(), ElementsAre(Says("version 15")));
    EXPECT_TRUE(control("Zone1").isEnabled());
    click({"apply"});
    EXPECT_THAT(characteristics(), ElementsAre("Zone1_R"));
    EXPECT_EQ(pointOf("Zone1_R", 0), reach);

    // No settings file at all: the path goes and nothing can be chosen, but the zone stays.
    sandbox().prompts.messages.clear();
    browseTo(RelaySettingsBuilder().set("ID", "SETTINGS_VERS", "none"));
    EXPECT_THAT(messages(), ElementsAre(Says("Invalid settings file")));
    EXPECT_EQ(control<QLineEdit>("path").text(), "");
    EXPECT_FALSE(control("Zone1").isEnabled());
    EXPECT_THAT(characteristics(), ElementsAre("Zone1_R"));
    EXPECT_TRUE(view().optionDialog().characteristics());
}

// The choice waits for settings that have the element; the line of earlier settings is taken away meanwhile.
TEST_F(ImpedanceView, SettingsOfVersion6LeaveTheDirectionalChoiceAlone)
{
    give(show(steadyRecord(balancedLoad())));
    run(Command::ImpedanceOptions);
    browseTo(RelaySettingsBuilder(6));
    CImpedanceOption& options = view().optionDialog();
    options.SetOptions({options.options().flags | ImpedanceFlag::Directional, options.options().settingsPath});
    click({"apply"});
    EXPECT_FALSE(control("Directional").isEnabled());
    EXPECT_FALSE(control("Directional").isChecked());
    EXPECT_NE(options.options().flags & ImpedanceFlag::Directional, 0u);
    EXPECT_THAT(characteristics(), IsEmpty());

    browseTo(RelaySettingsBuilder(7));
    EXPECT_TRUE(control("Directional").isChecked());
    click({"apply"});
    EXPECT_THAT(characteristics(), ElementsAre("Dirn_R"));
}

TEST_F(ImpedanceView, AnApplyAnnouncesEveryChoiceInTurn)
{
    HintListener listener;
    give(show(lineRelayRecord(RelaySettingsBuilder(), 1, balancedLoad())));
    run(Command::ImpedanceOptions);
    m_app->document().AddView(&listener);

    click({"Zone1", "Zbc", "Zca", "apply"});
    EXPECT_THAT(listener.hints,
                testing::ElementsAreArray({999,  999,  2029, 999,  2000, 999,  2003, 999,  2005, 999,  2007,
                                           999,  2023, 999,  2025, 999,  2027, 999,  2009, 999,  2016, 999,
                                           2019, 999,  2021, 999,  2011, 999,  2013, 999,  2015, 999,  999}));
}

TEST_F(ImpedanceView, ALowSpeedImpedanceChannelIsDrawnAloneAlsoWhileTheOptionsAreOpen)
{
    test::RecordBuilder builder = emptyRecord(Product::Voran, orsel::RecordType::Swing);
    addValues(builder, ChannelType::SwingImpedance, "Z", orsel::Unit::Ohms, 5, std::vector(60, 12.0));
    addValues(builder, ChannelType::SwingImpedance, "Z angle", orsel::Unit::Degrees, 1, std::vector(60, 80.0));
    CBrevet* record = show(builder);
    run(Command::ImpedanceOptions);
    click({"apply", "launch"});
    EXPECT_THAT(messages(), ElementsAre(Says("File path or file name is empty"), Says("File name is empty")));

    give(record, {0}, ChannelType::SwingImpedance);
    EXPECT_THAT(labelsOf(canvas().GetXCurves()),
                ElementsAre("Impedance-Z: Z-ZPos (Low Speed - From Impedance)", "", "", "Pos_R"));
    EXPECT_THAT(pointOf("Pos_R"), IsOhms(2.08, 11.82));
    EXPECT_FALSE(control("Zan").isEnabled());
    click({"ZPos", "apply"});
    EXPECT_THAT(trajectories(), IsEmpty());
}

TEST_F(ImpedanceView, TheThreeWaysToTheImpedanceOfARelaysSwingAgree)
{
    using enum ChannelType;
    using Channels = std::vector<std::pair<ChannelType, int>>;
    test::RecordBuilder builder = test::swingRecord({.product = Product::Kdrv});
    builder.settings = RelaySettingsBuilder().bytes();
    CBrevet* record = show(builder);
    std::vector<Phasor> points;
    for (const Channels& channels :
         {Channels{{SwingImpedance, 0}}, Channels{{SwingPositiveSequence, 4}, {SwingPositiveSequence, 6}},
          Channels{{SwingWatts, 0}, {SwingVars, 0}, {SwingPositiveSequence, 4}}}) {
        for (const auto& [type, number] : channels)
            give(record, {number}, type);
        run(Command::Primary);
        points.push_back(pointOf("Pos_R", 700));
        run(Command::DeleteAllTraces);
    }
    EXPECT_THAT(points, testing::Each(IsOhms(points[0].real(), points[0].imag())));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ImpedanceView, ARecordersLoopsAndDerivedChannelsAgreeOnABalancedLoad)
{
    using enum ChannelType;
    const auto primaryPoint = [this](const QString& curve) {
        run(Command::Primary);
        const Phasor point = pointOf(curve, 10);
        run(Command::DeleteAllTraces);
        return point;
    };
    m_app->document().SetDerived(true);

    CBrevet* fault = show(test::asWrittenByDevice(test::faultRecord()));
    give(fault);
    EXPECT_THAT(primaryPoint("Rbc"), IsOhms(263.1, 85.5));
    give(fault, {0, 2}, FaultPositiveSequence);
    EXPECT_THAT(primaryPoint("Pos_R"), IsOhms(263.1, 85.5));

    CBrevet* swing = show(test::asWrittenByDevice(test::swingRecord()));
    give(swing, {0, 2, 4, 6, 8, 10}, SwingAnalog);
    EXPECT_THAT(primaryPoint("Rbc"), IsOhms(245.7, 21.2));
    give(swing, {0, 2}, SwingPositiveSequence);
    EXPECT_THAT(primaryPoint("Pos_R"), IsOhms(245.7, 21.2));
    give(swing, {0}, SwingImpedance);
    EXPECT_THAT(primaryPoint("Pos_R"), IsOhms(245.7, 21.2));
    for (const ChannelType type : {SwingWatts, SwingVars, SwingPositiveSequence})
        give(swing, {0}, type);
    EXPECT_THAT(primaryPoint("Pos_R"), IsOhms(245.7, 21.2));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ImpedanceView, AComtradeRecordInPrimaryKilovoltsGivesSecondaryOhmsFirst)
{
    QString configuration = "Station,Device,1999\r\n6,6A,0D\r\n";
    for (int input = 0; input < 6; ++input) {
        configuration += format(input < 3 ? "%d,V,%c,,kV,0.002,0,0,-99999,99999,2000,1,P\r\n"
                                          : "%d,I,%c,,A,0.4,0,0,-99999,99999,400,1,P\r\n",
                                input + 1, 'A' + input % 3);
    }
    configuration += "60\r\n1\r\n960,100\r\n03/04/2024,10:00:00.000000\r\n03/04/2024,10:00:00.010000\r\nASCII\r\n1\r\n";
    QString data;
    for (int sample = 0; sample < 100; ++sample) {
        data += format("%d,%d", sample + 1, std::lround(sample * 1e6 / 960));
        for (const Phasor wave : balancedLoad())
            data += format(",%d", std::lround((wave * phasor(1000 * std::numbers::sqrt2, 22.5 * sample)).real()));
        data += "\r\n";
    }
    sandbox().write("line.dat", data.toLatin1());
    open(sandbox().write("line.cfg", configuration.toLatin1()));
    m_app->frame().CreateImpedanceView();

    give(view().activeRecord());
    EXPECT_THAT(pointOf("Rab"), IsOhms(2.08, 11.82));
    run(Command::Primary);
    EXPECT_THAT(pointOf("Rab"), IsOhms(10.42, 59.09));
}

TEST_F(ImpedanceView, AClickOnAnEntryChoosesTheLoopThatTheMarkersReadAndAGapReadsNothing)
{
    give(show(waveRecord([](int sample) { return sample < 500 ? balancedLoad() : currentInPhaseAOnly(); })));
    QTest::keyClick(&view(), Qt::Key_M);
    canvas().SetMarkerPositions(0.2, 0.8);
    QTest::mouseClick(&view(), Qt::LeftButton, {}, middleOf(*canvas().GetYCurves()[1]));
    run(Command::ImpedanceOptions);
    click({"apply"});

    EXPECT_EQ(canvas().GetPlot()->getActiveCurve()->getName(), "Rbc");
    EXPECT_TRUE(canvas().GetXCurves()[1]->isChecked());
    EXPECT_FALSE(canvas().GetXCurves()[0]->isChecked());
    const auto readout = [&](const char* marker) {
        return canvas().plotFrame()->find<YLabel>(format("footer.interfooter.%s.values", marker))->getText().trimmed();
    };
    EXPECT_THAT(readout("xmarker"), Says("R (Ohms): 2.08"));
    EXPECT_EQ(readout("omarker"), "");

    settings().applyColorAll = true;
    settings().phaseColors[int(PhaseColor::VB)] = Qt::magenta;
    m_app->document().UpdateAllViews(nullptr, ViewHint::PhaseColorsChanged);
    EXPECT_EQ(canvas().GetXCurves()[1]->getLineColor(), QColor(Qt::magenta));
    EXPECT_EQ(canvas().GetPlot()->getActiveCurve()->getLineColor(), QColor(Qt::magenta));
}

TEST_F(ImpedanceView, KeysStepTheWindowAndTheMarkers)
{
    give(show(steadyRecord(balancedLoad())));
    canvas().SetAperture(0.25, 0.5);
    QTest::keyClick(&view(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NEAR(canvas().GetAperture().start, 0.51, 1e-9);
    EXPECT_NEAR(canvas().GetAperture().width, 0.24, 1e-9);

    canvas().SetMarkerPositions(0.6, 0.7);
    QTest::keyClick(&view(), Qt::Key_Left);
    run(Command::Markers);
    QTest::keyClick(&view(), Qt::Key_Left);
    QTest::keyClick(&view(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR(canvas().GetMarkerPositions().x, 0.599, 1e-9);
    EXPECT_NEAR(canvas().GetMarkerPositions().o, 0.701, 1e-9);

    canvas().SetAperture(0.005, 0.5);
    canvas().NarrowWindow();
    EXPECT_GE(canvas().GetAperture().width, 0);
}

TEST_F(ImpedanceView, AnUprightPageHoldsAllThatAWideWindowShows)
{
    give(show(steadyRecord(balancedLoad())));
    canvas().SetZoomRanges({10, 20}, {0, 10});
    const Interval onScreen = canvas().GetXRange();
    const QSize screen = canvas().getSize();
    const auto layOut = [this](QSize size) {
        canvas().setSize(size);
        canvas().layoutAll();
    };

    canvas().beginPrint();
    layOut({screen.width(), 3 * screen.width()});
    EXPECT_NEAR(canvas().GetXRange().width(), onScreen.width(), 1e-6);
    canvas().endPrint();
    layOut(screen);
    EXPECT_NEAR(canvas().GetXRange().width(), onScreen.width(), 1e-6);
    EXPECT_NEAR(canvas().GetYRange().width(), 10, 1e-6);
}

TEST_F(ImpedanceView, ANewCalculationKeepsTheZoomOfTheSlider)
{
    CBrevet* record = show(steadyRecord(balancedLoad()));
    give(record);
    canvas().GetPlot()->find<YSlider>("Slider2")->setPosition(0.25);
    canvas().layoutAll();
    const double zoomed = canvas().GetYRange().width();
    give(record, {0});
    EXPECT_NEAR(canvas().GetYRange().width(), zoomed, 1e-6);
}

TEST_F(ImpedanceView, DeleteAllTracesLeavesAnEmptyViewUnderTheSameLabel)
{
    CBrevet* record = show(steadyRecord(balancedLoad()));
    EXPECT_FALSE(run(Command::DeleteAllTraces));
    give(record);
    tabs().RenameTab(0, "Line 12");
    ASSERT_TRUE(run(Command::DeleteAllTraces));
    QCoreApplication::processEvents();
    EXPECT_THAT(tabNames(), ElementsAre("Line 12"));
    EXPECT_TRUE(canvas().GetCurves().isEmpty());
}

TEST_F(ImpedanceView, ATemplateBringsEverythingBackButNotForAnotherRecorder)
{
    test::RecordBuilder builder = steadyRecord(currentInPhaseAOnly());
    builder.ident.serialNumber = "VORAN-D1";
    give(show(builder));
    run(Command::ImpedanceOptions);
    browseTo(lineOfTenOhms());
    click({"phaseGround", "Zan", "Zone2"});
    control<QComboBox>("shape2").setCurrentText("Quad");
    click({"apply", "close"});
    for (const Command::Id command : {Command::Markers, Command::Primary, Command::ShowLegends})
        run(command);
    canvas().SetAperture(0.3, 0.6);
    canvas().SetMarkerPositions(0.65, 0.85);
    canvas().SetZoomRanges({-20, 40}, {10, 50});
    const Interval zoom = canvas().GetYRange();
    manager().StoreViewsIntoTemplate();
    manager().GetCurrentTemplate()->name = "Distance";
    manager().GetCurrentTemplate()->writeTo(templateFile("Distance"));
    EXPECT_EQ(shown(0).xMin, canvas().GetAperture().width);

    restart();
    add(builder);
    m_app->document().ApplyTemplateByName("Distance");
    QCoreApplication::processEvents();
    EXPECT_THAT(channelsOf(shown(0)), ElementsAre(ElementsAre(0, 3, 1, 4, 2, 5)));
    EXPECT_THAT(trajectories(), ElementsAre("Ran"));
    EXPECT_THAT(pointOf("Ran"), IsOhms(5.21, 29.54));
    EXPECT_THAT(characteristics(), ElementsAre("Quad2_R"));
    EXPECT_EQ(scalePane(), "Scale: Primary");
    EXPECT_TRUE(canvas().MarkersOn() && canvas().LegendsOn());
    EXPECT_NEAR(canvas().GetMarkerPositions().o, 0.85, 1e-9);
    EXPECT_NEAR(canvas().GetAperture().start, 0.6, 1e-9);
    EXPECT_NEAR(canvas().GetYRange().low, zoom.low, 1e-6);
    EXPECT_NEAR(canvas().GetYRange().high, zoom.high, 1e-6);
    EXPECT_THAT(messages(), IsEmpty());

    builder.ident.serialNumber = "VORAN-D2";
    CBrevet* other = add(builder);
    ASSERT_TRUE(manager().LoadTemplate("Distance"));
    manager().BuildViewsFromTemplate(*manager().GetCurrentTemplate(), *other);
    EXPECT_TRUE(canvas().GetCurves().isEmpty());
}

} // namespace
} // namespace zek::sarvex
