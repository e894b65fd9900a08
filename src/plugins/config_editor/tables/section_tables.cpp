// The binding tables of what a configuration holds once or by name: elements, channel groups, identification,
// limits, storage alarms, meter groups, the trend, PMU phasors and recorded channels.
#include "config_model/rules/user_settings.h"
#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/choice/grid_alarm.h"
#include "plugins/config_editor/cells/choice/grid_i_ied_gen.h"
#include "plugins/config_editor/cells/choice/grid_i_setting_version.h"
#include "plugins/config_editor/cells/choice/grid_i_system_frequency.h"
#include "plugins/config_editor/cells/choice/grid_sample_rate.h"
#include "plugins/config_editor/cells/reference/grid_e_trend_option.h"
#include "plugins/config_editor/cells/reference/grid_list_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_angle_ref.h"
#include "plugins/config_editor/cells/reference/grid_ref_cdr.h"
#include "plugins/config_editor/cells/reference/grid_ref_meter.h"
#include "plugins/config_editor/cells/reference/grid_ref_pmu.h"
#include "plugins/config_editor/cells/reference/grid_ref_trend.h"
#include "plugins/config_editor/cells/value/grid_b_frequency_present.h"
#include "plugins/config_editor/cells/value/grid_f_delay.h"
#include "plugins/config_editor/cells/value/grid_interval.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/tables/table_helpers.h"
#include "plugins/config_editor/views/sections/section_controls.h"

namespace zek::cfgedit {

using namespace voran;
using namespace tables;

namespace {

constexpr unsigned firstRowCaption = 12303;
constexpr unsigned firstColumnCaption = 12334;
constexpr unsigned secondColumnCaption = 12335;
constexpr unsigned optionCaption = 12340;
constexpr unsigned blankCaption = 12000;
constexpr int nameControl = controls::definition::name;
constexpr int laterRowsControl = 88;

} // namespace

std::unique_ptr<cGridSection> CreateElementGridSection()
{
    auto section = newSection(ElementClass, "cVoranGridView");
    cGridSection& s = *section;
    using E = CElementName;
    // Elements are renamed through their own command, so the name is only shown here.
    s.add<cGridEntry>(0, 12001, style::ReadOnly,
                      in<E>("NAME", [](E& e) -> QString& { return const_cast<QString&>(e.GetName()); }),
                      controls::element::name, 0u, GE_TYPE_STRING);
    struct Count {
        const char* key;
        unsigned group;
        int column;
        int control;
        eVoranCfgClass listClass;
    };
    const std::array<Count, 9> counts{{
        {"ANALOGS", 12080, 12042, 1349, AnalogInputClass},
        {"DIGITALS", 0, 12047, 1350, ExternalInputClass},
        {"SUMMATIONS", 12081, 12043, 1351, SummationClass},
        {"SEQUENCES", 0, 12044, 1352, SequenceClass},
        {"IMPEDANCES", 0, 12045, 1353, ImpedanceClass},
        {"WATTSVARS", 0, 12046, 1354, WattsVarsClass},
        {"LOGICS", 0, 12079, 1355, LogicClass},
        {"FAULTLOCATORS", 0, 12101, 1357, FaultLocatorClass},
        {"PFDETECTORS", 0, 12106, 1, PowerFactorClass},
    }};
    for (const Count& count : counts)
        s.add<cGridlistPhasor>(count.group, count.column, style::ReadOnly, named(count.key), count.control, 0u,
                               count.listClass);
    return section;
}

std::unique_ptr<cGridSection> CreateChannelGroupGridSection()
{
    auto section = newSection(ChannelGroupClass, "cChannelGroupView");
    cGridSection& s = *section;
    using G = cVoranDspCfg;
    s.add<cGridrefAngleRef>(0, 12087, style::ComboBox,
                            in<G>(
                                "REF_ANA", [](G & g) -> auto& { return g.referenceAnalog; }),
                            controls::channel_group::angleReference, 0u);
    // Read-only: the flags show whether the group has each frequency function and are never stored.
    for (int slot = 0; slot < cVoranDspCfg::frequencySlots; ++slot)
        s.add<cGridbFrequencyPresent>(0, formOnlyCaption, style::TrueFalseDisabled, "FREQ" + QString::number(slot + 1),
                                      controls::channel_group::firstFrequencyPresent + slot, unsigned(ReadOnlyCell),
                                      slot);
    return section;
}

std::unique_ptr<cGridSection> CreateIdGridSection()
{
    auto section = newSection(IdentificationClass, "cIdView");
    cGridSection& s = *section;
    using I = CIdCfg;
    s.add<cGridEntry>(0, 12112, style::ReadOnly,
                      in<I>(
                          "DEVICE_NAME", [](I & i) -> auto& { return i.deviceName; }),
                      controls::identification::deviceName, 0u, GE_TYPE_STRING);
    s.add<cGridEntry>(0, 12113, style::ReadOnly,
                      in<I>(
                          "SOURCE", [](I & i) -> auto& { return i.source; }),
                      controls::identification::source, 0u, GE_TYPE_STRING);
    s.add<cGridEntry>(0, 12114, style::ReadOnly,
                      in<I>(
                          "SET_DATE", [](I & i) -> auto& { return i.setDateText; }),
                      controls::identification::setDate, 0u, GE_TYPE_STRING);
    s.add<cGridiSettingVersion>(0, 12119, style::ComboBox,
                                in<I>(
                                    "SETTINGS_VERS", [](I & i) -> auto& { return i.settingsVersion; }),
                                controls::identification::settingsVersion, 0u, SettingVersionLimit());
    s.add<cGridEntry>(0, 12115, style::ReadOnly,
                      in<I>(
                          "SERIAL_NUM", [](I & i) -> auto& { return i.serialNumber; }),
                      controls::identification::serialNumber, unsigned(EndsGroup), GE_TYPE_STRING);
    s.add<cGridiIedGen>(0, 12117, style::ReadOnly,
                        in<I>(
                            "NUM_BANKS", [](I & i) -> auto& { return i.numBanks; }),
                        controls::identification::generation, 0u);
    s.add<cGridiSystemFrequency>(0, 12118, style::ComboBox,
                                 in<I>(
                                     "SYSTEM_FREQUENCY", [](I & i) -> auto& { return i.systemFrequency; }),
                                 controls::identification::systemFrequency, 0u);
    s.add<cGridEntry>(0, 12116, style::GridDefault,
                      in<I>(
                          "COMMENTS", [](I & i) -> auto& { return i.comments; }),
                      controls::identification::comments, unsigned(EndsGroup), GE_TYPE_STRING);
    s.add<cGridSampleRate>(0, 12120, style::ComboBox,
                           in<I>(
                               "SAMPLE_RATE", [](I & i) -> auto& { return i.sampleRate; }),
                           controls::identification::sampleRate, 0u);
    return section;
}

std::unique_ptr<cGridSection> CreateVoranLimitsGridSection(int systemFrequency)
{
    auto section = newSection(LimitsClass, "cVoranLimitsView");
    cGridSection& s = *section;
    using L = CVoranLimitsCfg;
    constexpr float eighthsOfCycle = 8;
    const float window = 1 / (eighthsOfCycle * static_cast<float>(systemFrequency));
    const MemberRef inputWindow = in<L>(
        "EI_CHATTER_WINDOW", [](L & l) -> auto& { return l.inputChatterWindow; });
    const MemberRef detectorWindow = in<L>(
        "DET_CHATTER_WINDOW", [](L & l) -> auto& { return l.detectorChatterWindow; });
    s.add<cGridfDelay>(0, 12176, style::ReadOnly, inputWindow, controls::limits::inputWindow, 0u, 1, systemFrequency,
                       10.0f, 0.0f);
    s.add<cGridInterval>(0, 12177, style::ReadOnly,
                         in<L>(
                             "EI_CHATTER_TIME", [](L & l) -> auto& { return l.inputChatterCount; }),
                         controls::limits::inputRecovery, 0u, inputWindow, window, 31, 1);
    s.add<cGridfDelay>(0, 12178, style::ReadOnly, detectorWindow, controls::limits::detectorWindow, 0u, 1,
                       systemFrequency, 10.0f, 0.0f);
    s.add<cGridInterval>(0, 12179, style::ReadOnly,
                         in<L>(
                             "DET_CHATTER_TIME", [](L & l) -> auto& { return l.detectorChatterCount; }),
                         controls::limits::detectorRecovery, 0u, detectorWindow, window, 31, 1);
    s.LinkEntries("EI_CHATTER_WINDOW", "EI_CHATTER_TIME");
    s.LinkEntries("DET_CHATTER_WINDOW", "DET_CHATTER_TIME");
    return section;
}

std::unique_ptr<cGridSection> CreateStorageAlarmsGridSection()
{
    auto section = newSection(StorageAlarmsClass, "cStorageAlarmsView");
    cGridSection& s = *section;
    using A = cStorageAlarms;
    s.add<cGridAlarm>(0, 12192, style::ABAlmCombo,
                      in<A>(
                          "REC_ALM", [](A & a) -> auto& { return a.recordAlarm; }),
                      controls::storage_alarms::recordingContact, 0u);
    s.add<cGridAlarm>(0, 12193, style::ABAlmCombo,
                      in<A>(
                          "TREND_ALM", [](A & a) -> auto& { return a.trendAlarm; }),
                      controls::storage_alarms::trendContact, 0u);
    s.LinkEntries("REC_ALM", "TREND_ALM");
    s.LinkEntries("TREND_ALM", "REC_ALM");
    return section;
}

std::unique_ptr<cGridSection> CreateMeterGroupGridSection()
{
    auto section = newSection(MeterGroupClass, "cMeterGroupGridView", SectionLayout{0, 0, 1, 1, 22, 2});
    cGridSection& s = *section;
    using M = CMeterGroup;
    s.add<cGridEntry>(0, 0, style::GridDefault,
                      in<M>(
                          "NAME", [](M & m) -> auto& { return m.name; }),
                      nameControl, 0u, GE_TYPE_STRING);
    for (int n = 1; n <= CMeterGroup::filedSlotCount; ++n) {
        const bool odd = n % 2 == 1;
        s.add<cGridrefMeter>(odd ? firstRowCaption + (n + 1) / 2 : 0u, odd ? firstColumnCaption : secondColumnCaption,
                             style::ComboBox,
                             in<M>(
                                 "INDEX" + QString::number(n), [n](M & m) -> auto& { return m.meters[n - 1]; }),
                             0, n == 1 ? unsigned(GridBlock | PrintBlock) : unsigned(GridBlock));
    }
    return section;
}

std::unique_ptr<cGridSection> CreateTrendGridSection()
{
    auto section = newSection(TrendClass, "cTrendView", SectionLayout{0, 0, 1, 1, 30, 4});
    cGridSection& s = *section;
    using T = cTrend;
    s.add<cGridMaxMin>(0, 12107, style::GridDefault,
                       in<T>(
                           "INTERVAL", [](T & t) -> auto& { return t.interval; }),
                       controls::trend::interval, 0u, 3600.0, 10.0, GE_TYPE_INT);
    s.add<cGridAlarm>(0, 0, style::ABAlmCombo,
                      in<T>(
                          "ALMCONTACT", [](T & t) -> auto& { return t.alarmContact; }),
                      controls::trend::alarmContact, 0u);
    s.add<cGridEntry>(0, 12110, style::TrueFalse,
                      in<T>(
                          "EVENTS", [](T & t) -> auto& { return t.events; }),
                      controls::trend::events, 0u, GE_TYPE_BOOL);
    for (int n = 1; n <= cTrend::slotCount; ++n) {
        const bool odd = n % 2 == 1;
        const bool firstRow = n <= 2;
        const QString key = "IX" + QString::number(n);
        const MemberRef slot = in<T>(
            key, [n](T & t) -> auto& { return t.meters[n - 1]; });
        s.add<cGridrefTrend>(odd ? firstRowCaption + (n + 1) / 2 : 0u,
                             firstRow ? (odd ? firstColumnCaption : secondColumnCaption) : blankCaption,
                             style::TrendComboBox, slot, 0,
                             n == 1 ? unsigned(GridBlock | PrintBlock) : unsigned(GridBlock));
        s.add<cGrideTrendOption>(0, firstRow ? optionCaption : blankCaption, style::TrendComboBox, slot, 0,
                                 unsigned(GridBlock));
    }
    for (int n = 1; n <= cTrend::slotCount; ++n)
        s.LinkEntries("IX" + QString::number(n), "IX" + QString::number(n));
    return section;
}

namespace {

/// The rows of PMU phasors and recorded channels are those of the first channel group.
const cVoranDspCfg* firstGroup(CFiler& model)
{
    const CVoranCfg* configuration = cGridEntry::configurationOf(model);
    return configuration ? &configuration->channelGroup(0) : nullptr;
}

} // namespace

std::unique_ptr<cGridSection> CreatePMUGridSection()
{
    constexpr int slotCount = 24;
    constexpr int rowsWithoutControl = 6;
    auto section = newSection(PMUClass, "cPMUGridView", SectionLayout{0, 0, 1, 1, 22, 2});
    cGridSection& s = *section;
    s.add<cGridEntry>(0, 0, style::GridDefault,
                      in<CPMU>(
                          "NAME", [](CPMU & p) -> auto& { return p.name; }),
                      nameControl, 0u, GE_TYPE_STRING);
    for (int at = 0; at < slotCount; ++at) {
        const bool odd = at % 2 == 0;
        const int row = at / 2 + 1;
        s.add<cGridrefPMU>(odd ? firstRowCaption + row : 0u, odd ? firstColumnCaption : secondColumnCaption,
                           style::ComboBox,
                           MemberRef::ofPointer<CFiler>("PHASOR" + QString::number(at + 1),
                                                        [at](CFiler& model) -> CPMU* {
                                                            const cVoranDspCfg* group = firstGroup(model);
                                                            return group && at < std::ssize(group->pmuPhasors)
                                                                       ? const_cast<CPMU*>(&group->pmuPhasors[at])
                                                                       : nullptr;
                                                        }),
                           row <= rowsWithoutControl ? 0 : laterRowsControl,
                           at == 0 ? unsigned(GridBlock | PrintBlock) : unsigned(GridBlock));
    }
    return section;
}

std::unique_ptr<cGridSection> CreateCDRGridSection()
{
    constexpr int rows = 36;
    constexpr int rowsWithoutControl = 6;
    auto section = newSection(CDRClass, "cCDRGridView", SectionLayout{0, 0, 1, 1, 36, 2});
    cGridSection& s = *section;
    // A continuous-recording channel has no name of its own; the view shows its own text there.
    s.add<cGridEntry>(0, 0, style::GridDefault, named("NAME"), nameControl, 0u, GE_TYPE_STRING);
    const auto rowCaption = [](int row) -> unsigned {
        if (row <= 18)
            return firstRowCaption + row;
        if (row == 19 || row == 25)
            return 12322;
        if (row == 26)
            return 12323;
        return 12321;
    };
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int at = (row - 1) * 2 + column;
            unsigned group = 0;
            unsigned caption = column == 0 ? firstColumnCaption : secondColumnCaption;
            if (row <= 32 && column == 0)
                group = rowCaption(row);
            if (row > 32) {
                caption = column == 0 ? secondColumnCaption : firstColumnCaption;
                group = column == 1 ? 12321 : 0;
            }
            s.add<cGridrefCDR>(group, caption, style::ComboBox,
                               MemberRef::ofPointer<CFiler>("CHANNEL" + QString::number(at + 1),
                                                            [at](CFiler& model) -> CCDR* {
                                                                const cVoranDspCfg* group = firstGroup(model);
                                                                return group && at < std::ssize(group->cdrChannels)
                                                                           ? const_cast<CCDR*>(&group->cdrChannels[at])
                                                                           : nullptr;
                                                            }),
                               row <= rowsWithoutControl ? 0 : laterRowsControl,
                               at == 0 ? unsigned(GridBlock | PrintBlock) : unsigned(GridBlock));
        }
    }
    return section;
}

} // namespace zek::cfgedit
