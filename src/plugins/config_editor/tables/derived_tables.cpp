// The binding tables of the functions computed from inputs: summations, sequence, impedance and watts/vars.
#include "config_model/functions/all_functions.h"
#include "plugins/config_editor/cells/choice/grid_str_unit.h"
#include "plugins/config_editor/cells/reference/grid_ref_i_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_v_phasor.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_multiplier.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc_pos.h"
#include "plugins/config_editor/cells/scaled/grid_scale.h"
#include "plugins/config_editor/cells/scaled/grid_str_scaled_unit.h"
#include "plugins/config_editor/cells/value/grid_f_delay.h"
#include "plugins/config_editor/cells/value/grid_i_roc_interval.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/tables/table_helpers.h"
#include "plugins/config_editor/views/functions/function_controls.h"

namespace zek::cfgedit {

using namespace voran;
using namespace tables;

namespace {

template <typename Object, typename Levels>
void addLevels(cGridSection& s, const QString& prefix, Levels levels, std::array<int, 8> controls, int systemFrequency,
               bool first, int scaledUnit = 0, bool risingFirst = false, std::array<unsigned, 4> captions = {})
{
    const auto of = [levels](Detector LevelDetectors::*which) {
        return detectorIn<Object>([levels, which](Object& o) -> Detector& { return levels(o).*which; });
    };
    DetectorRow high{prefix + "H_MAG",         "", captions[0], LimitKind::Scaled, controls[0], controls[1],
                     of(&LevelDetectors::high)};
    DetectorRow low{prefix + "L_MAG",        "", captions[1], LimitKind::Scaled, controls[2], controls[3],
                    of(&LevelDetectors::low)};
    DetectorRow falling{prefix + "N_ROC",
                        "",
                        captions[2],
                        LimitKind::FallingRate,
                        controls[4],
                        controls[5],
                        of(&LevelDetectors::falling)};
    DetectorRow rising{prefix + "P_ROC",           "", captions[3], LimitKind::RisingRate, controls[6], controls[7],
                       of(&LevelDetectors::rising)};
    for (DetectorRow* row : {&high, &low, &falling, &rising})
        row->scaledUnit = scaledUnit;
    addDetector(s, high, systemFrequency, first);
    addDetector(s, low, systemFrequency, false);
    if (risingFirst) {
        addDetector(s, rising, systemFrequency, false);
        addDetector(s, falling, systemFrequency, false);
    } else {
        addDetector(s, falling, systemFrequency, false);
        addDetector(s, rising, systemFrequency, false);
    }
}

constexpr std::array<unsigned, 4> levelCaptions{12009, 12016, 12017, 12018};

} // namespace

std::unique_ptr<cGridSection> CreateSummationGridSection(int systemFrequency)
{
    auto section = newSection(SummationClass, "cSummationGridView", SectionLayout{4, 1, 1, 1, 4, 12});
    cGridSection& s = *section;
    using S = CSummationCfg;
    addElement(s);
    addType(s, controls::summation::type);
    addDescription(s);
    s.add<cGridstrUnit>(0, 12006, style::ReadOnly, named("PRI_UNIT"), controls::summation::unit, 0u);
    addChannel(s);
    s.add<cGridiROCInterval>(0, 12003, style::ROCInterval,
                             in<S>(
                                 "ROC_INT", [](S & f) -> auto& { return f.rocInterval; }),
                             controls::summation::rateOfChangeInterval, 0u);
    s.add<cGridScale>(0, 12005, style::ReadOnly, named("SCALE"), controls::summation::scale, 0u);
    const auto& inputControls = controls::summation::inputs;
    for (int input = 0; input < S::inputCount; ++input) {
        const QString number = QString::number(input + 1);
        const QString index = "INPUT" + number + "_INDEX";
        s.add<cGridrefPhasor>(12035 + input, 12039, style::SumInputPhasor,
                              in<S>(
                                  index, [input](S & f) -> auto& { return f.inputs[input].source; }),
                              inputControls[input][0], input == 0 ? unsigned(PrintBlock) : 0u);
        const MemberRef factor = in<S>(
            "INPUT" + number + "_SCALE", [input](S & f) -> auto& { return f.inputs[input].scale; });
        if (input == 0)
            s.add<cGridEntry>(0, 12007, style::GridDefault, factor, inputControls[input][1], 0u, GE_TYPE_FLOAT);
        else
            s.add<cGridfScaledMultiplier>(0, 12007, style::GridDefault, factor, inputControls[input][1], 0u,
                                          in<S>(
                                              index, [input](S & f) -> auto& { return f.inputs[input].source; }));
        s.add<cGridMaxMin>(
            0, 12064, style::SumOAngle,
            in<S>(
                "INPUT" + number + "_AOFFSET", [input](S & f) -> auto& { return f.inputs[input].angleOffset; }),
            inputControls[input][2], unsigned(SummationsOnly), 180.0, -180.0, GE_TYPE_FLOAT);
    }
    addLevels<S>(
        s, "", [](S& f) -> LevelDetectors& { return f.levels; }, {1114, 1118, 1115, 1119, 1117, 1121, 1116, 1120},
        systemFrequency, true, 0, false, levelCaptions);
    for (const char* input : {"INPUT1_INDEX", "INPUT2_INDEX", "INPUT3_INDEX"})
        s.LinkEntries(input, "TYPE");
    for (const char* input : {"INPUT1_INDEX", "INPUT2_INDEX", "INPUT3_INDEX"})
        s.LinkEntries("TYPE", input);
    s.LinkEntries("INPUT1_INDEX", "SCALE");
    s.LinkEntries("PRI_UNIT", "PRI_UNIT");
    s.LinkEntries("INPUT1_INDEX", "PRI_UNIT");
    return section;
}

std::unique_ptr<cGridSection> CreateSequenceGridSection(int systemFrequency)
{
    auto section = newFunctionSection(SequenceClass, "cSequenceGridView", SectionLayout{4, 1, 1, 1, 6, 12},
                                      controls::sequence::type);
    cGridSection& s = *section;
    using Q = CSequenceCfg;
    s.add<cGridstrUnit>(0, 12006, style::ReadOnly, named("PRI_UNIT"), controls::sequence::unit, 0u);
    s.add<cGridiROCInterval>(0, 12003, style::ROCInterval,
                             in<Q>(
                                 "ROC_INT", [](Q & f) -> auto& { return f.rocInterval; }),
                             controls::sequence::rateOfChangeInterval, 0u);
    s.add<cGridScale>(0, 12005, style::ReadOnly, named("SCALE"), controls::sequence::scale, 0u);
    const std::array<const char*, 3> phases{"PH_A_INDEX", "PH_B_INDEX", "PH_C_INDEX"};
    const std::array<int, 3> phaseControls{controls::sequence::phaseA, controls::sequence::phaseB,
                                           controls::sequence::phaseC};
    for (int phase = 0; phase < Q::phaseCount; ++phase)
        s.add<cGridrefPhasor>(0, 12024 + phase, style::SumInputPhasor,
                              in<Q>(
                                  phases[phase], [phase](Q & f) -> auto& { return f.phases[phase]; }),
                              phaseControls[phase], phase == 0 ? unsigned(EndsGroup) : 0u);
    const auto positive = [](Detector LevelDetectors::*which) {
        return detectorIn<Q>([which](Q& f) -> Detector& { return f.positive.*which; });
    };
    addDetector(s, {"PSEQ_H_MAG", "", 12027, LimitKind::Scaled, 1189, 1120, positive(&LevelDetectors::high)},
                systemFrequency, true);
    addDetector(s, {"PSEQ_L_MAG", "", 12028, LimitKind::Scaled, 1198, 1199, positive(&LevelDetectors::low)},
                systemFrequency, false);
    addDetector(s, {"PSEQ_P_ROC", "", 12030, LimitKind::RisingRate, 1207, 1208, positive(&LevelDetectors::rising)},
                systemFrequency, false);
    addDetector(s, {"PSEQ_N_ROC", "", 12029, LimitKind::FallingRate, 1216, 1217, positive(&LevelDetectors::falling)},
                systemFrequency, false);
    addDetector(s, {"NSEQ_H_MAG", "", 12031, LimitKind::Scaled, 1123, 1124, detectorIn<Q>([](Q& f) -> Detector& {
                        return f.negativeHigh;
                    })},
                systemFrequency, false);
    addDetector(s, {"ZSEQ_H_MAG", "", 12033, LimitKind::Scaled, 1139, 1140, detectorIn<Q>([](Q& f) -> Detector& {
                        return f.zeroHigh;
                    })},
                systemFrequency, false);
    for (const char* phase : phases)
        s.LinkEntries(phase, "TYPE");
    for (const char* phase : phases)
        s.LinkEntries("TYPE", phase);
    s.LinkEntries("PH_A_INDEX", "PRI_UNIT");
    s.LinkEntries("PRI_UNIT", "PRI_UNIT");
    s.LinkEntries("PH_A_INDEX", "SCALE");
    return section;
}

namespace {

/// The inputs of impedance and watts/vars functions refresh each other, the scale and its units.
void linkVoltsAndAmps(cGridSection& s)
{
    s.LinkEntries("V_INDEX", "I_INDEX");
    s.LinkEntries("I_INDEX", "V_INDEX");
    s.LinkEntries("V_INDEX", "SCALE");
    s.LinkEntries("V_INDEX", "PRI_UNIT");
    s.LinkEntries("I_INDEX", "SCALE");
    s.LinkEntries("I_INDEX", "PRI_UNIT");
}

template <typename Object>
void addVoltsAndAmps(cGridSection& s, int voltageControl, int currentControl)
{
    s.add<cGridrefVPhasor>(0, 12056, style::SumInputPhasor,
                           in<Object>(
                               "V_INDEX", [](Object & f) -> auto& { return f.voltage; }),
                           voltageControl, 0u);
    s.add<cGridrefIPhasor>(0, 12057, style::SumInputPhasor,
                           in<Object>(
                               "I_INDEX", [](Object & f) -> auto& { return f.current; }),
                           currentControl, 0u);
}

} // namespace

std::unique_ptr<cGridSection> CreateImpedanceGridSection(int systemFrequency)
{
    auto section = newFunctionSection(ImpedanceClass, "cImpedanceGridView", SectionLayout{3, 1, 1, 1, 1, 8});
    cGridSection& s = *section;
    using Z = CImpedanceCfg;
    addVoltsAndAmps<Z>(s, controls::impedance::voltageInput, controls::impedance::currentInput);
    s.add<cGridScale>(0, 12005, style::ReadOnly, named("SCALE"), controls::impedance::scale, unsigned(EndsGroup));
    s.add<cGridiROCInterval>(0, 12003, style::ROCInterval,
                             in<Z>(
                                 "ROC_INT", [](Z & f) -> auto& { return f.rocInterval; }),
                             controls::impedance::rateOfChangeInterval, 0u);
    s.add<cGridfScaledFloat>(0, 12058, style::Float,
                             in<Z>(
                                 "CIRC_RAD", [](Z & f) -> auto& { return f.circleRadius; }),
                             controls::impedance::circleRadius, 0u);
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"), controls::impedance::circleRadiusUnit,
                              0u);
    s.add<cGridfScaledROCPos>(0, 12059, style::Float,
                              in<Z>(
                                  "ROC_MIN", [](Z & f) -> auto& { return f.rocMinimum; }),
                              controls::impedance::minimumChange, 0u);
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"),
                              controls::impedance::minimumChangeUnit, 0u);
    s.add<cGridfScaledROCPos>(0, 12060, style::Float,
                              in<Z>(
                                  "ROC_MAX", [](Z & f) -> auto& { return f.rocMaximum; }),
                              controls::impedance::maximumChange, 0u);
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"),
                              controls::impedance::maximumChangeUnit, 0u);
    s.add<cGridfDelay>(0, 12011, style::DefDelay,
                       in<Z>(
                           "ROC_D", [](Z & f) -> auto& { return f.rocDelay; }),
                       controls::impedance::delay, unsigned(EndsGroup), 1, systemFrequency, 1200.0f, 0.0f);
    CreateABGridEntries(s, "ROC_A", actionIn<Z>([](Z& f) -> CActionBlock& { return f.rocAction; }), 0, 1);
    linkVoltsAndAmps(s);
    return section;
}

std::unique_ptr<cGridSection> CreateWattsVarsGridSection(int systemFrequency)
{
    auto section = newFunctionSection(WattsVarsClass, "cWattsVarsGridView", SectionLayout{3, 1, 1, 1, 12, 12});
    cGridSection& s = *section;
    using W = CWattsVarsCfg;
    addVoltsAndAmps<W>(s, controls::watts_vars::voltageInput, controls::watts_vars::currentInput);
    s.add<cGridiROCInterval>(0, 12082, style::ROCInterval,
                             in<W>(
                                 "WATTS1ROC_INT", [](W & f) -> auto& { return f.watts1RocInterval; }),
                             controls::watts_vars::watts1Interval, unsigned(EndsGroup));
    s.add<cGridiROCInterval>(0, 12083, style::ROCInterval,
                             in<W>(
                                 "WATTS2ROC_INT", [](W & f) -> auto& { return f.watts2RocInterval; }),
                             controls::watts_vars::watts2Interval, 0u);
    s.add<cGridiROCInterval>(0, 12084, style::ROCInterval,
                             in<W>(
                                 "VARSROC_INT", [](W & f) -> auto& { return f.varsRocInterval; }),
                             controls::watts_vars::varsInterval, 0u);
    s.add<cGridScale>(0, 12005, style::ReadOnly, named("SCALE"), controls::watts_vars::scale, 0u);

    struct Set {
        const char* prefix;
        const char* tail;
        LevelDetectors W::*levels;
        std::array<unsigned, 4> captions; // high, low, rising, falling
        std::array<int, 8> controls;      // limit and delay of each, in that order
        int unit;
    };
    const std::array<Set, 3> sets{{
        {"W_", "1", &W::watts1, {12066, 12067, 12068, 12069}, {1257, 1063, 1038, 1064, 1039, 1065, 1040, 1066}, 1},
        {"W_", "2", &W::watts2, {12070, 12071, 12072, 12073}, {1041, 1087, 1042, 1098, 1043, 1105, 1044, 1112}, 1},
        {"VARS_", "", &W::vars, {12074, 12075, 12076, 12077}, {1045, 1119, 1046, 1126, 1047, 1133, 1048, 1140}, 2},
    }};
    bool first = true;
    for (const Set& set : sets) {
        const auto of = [levels = set.levels](Detector LevelDetectors::*which) {
            return detectorIn<W>([levels, which](W& f) -> Detector& { return (f.*levels).*which; });
        };
        const QString prefix = set.prefix;
        std::array<DetectorRow, 4> rows{{
            {prefix + "H_MAG", set.tail, set.captions[0], LimitKind::Scaled, set.controls[0], set.controls[1],
             of(&LevelDetectors::high)},
            {prefix + "L_MAG", set.tail, set.captions[1], LimitKind::Scaled, set.controls[2], set.controls[3],
             of(&LevelDetectors::low)},
            {prefix + "P_ROC", set.tail, set.captions[2], LimitKind::RisingRate, set.controls[4], set.controls[5],
             of(&LevelDetectors::rising)},
            {prefix + "N_ROC", set.tail, set.captions[3], LimitKind::FallingRate, set.controls[6], set.controls[7],
             of(&LevelDetectors::falling)},
        }};
        for (DetectorRow& row : rows) {
            row.scaledUnit = set.unit;
            if (set.unit == 2 && row.limit == LimitKind::FallingRate)
                row.limitStyle = style::GridDefault;
            addDetector(s, row, systemFrequency, first);
            first = false;
        }
    }
    linkVoltsAndAmps(s);
    return section;
}

} // namespace zek::cfgedit
