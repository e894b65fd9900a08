// The binding tables of logic functions, fault locators, frequency functions and PF detectors.
#include "config_model/functions/all_functions.h"
#include "plugins/config_editor/cells/choice/grid_b_invert.h"
#include "plugins/config_editor/cells/choice/grid_i_gate_op.h"
#include "plugins/config_editor/cells/choice/grid_str_length_unit.h"
#include "plugins/config_editor/cells/reference/grid_ref_i_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_state.h"
#include "plugins/config_editor/cells/reference/grid_ref_v_phasor.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"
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

/// The labels of a two-state function's states, each followed by its action block.
template <typename Object>
void addStateLabels(cGridSection& s, int activeControl, int inactiveControl)
{
    s.add<cGridMaxMin>(12050, 12052, style::DigitalState,
                       in<Object>(
                           "ACTIVE_STR", [](Object & f) -> auto& { return f.activeText; }),
                       activeControl, unsigned(GridBlock | PrintBlock), 8.0, 0.0, GE_TYPE_STRING);
    CreateABGridEntries(s, "ACTIVE_A", actionIn<Object>([](Object& f) -> CActionBlock& { return f.activeAction; }), 0,
                        1);
    s.add<cGridMaxMin>(12051, 12052, style::DigitalState,
                       in<Object>(
                           "INACTIVE_STR", [](Object & f) -> auto& { return f.inactiveText; }),
                       inactiveControl, unsigned(GridBlock), 8.0, 0.0, GE_TYPE_STRING);
    CreateABGridEntries(s, "INACTIVE_A", actionIn<Object>([](Object& f) -> CActionBlock& { return f.inactiveAction; }),
                        0, 1);
}

} // namespace

std::unique_ptr<cGridSection> CreateLogicGridSection(int systemFrequency)
{
    auto section = newFunctionSection(LogicClass, "cLogicGridView", SectionLayout{3, 1, 1, 1, 2, 9});
    cGridSection& s = *section;
    using L = cLogicCfg;
    const std::array<unsigned, 5> inputCaptions{12088, 12091, 12094, 12097, 12100};
    for (int input = 0; input < L::inputCount; ++input) {
        const QString number = QString::number(input + 1);
        s.add<cGridrefState>(inputCaptions[input], 12039, style::ComboBox,
                             in<L>(
                                 "INPUT" + number, [input](L & f) -> auto& { return f.inputs[input].source; }),
                             controls::logic::inputs[input], input == 0 ? unsigned(PrintBlock) : 0u);
        s.add<cGridbInvert>(0, 12109, style::ComboBox,
                            in<L>(
                                "NOTINP" + number, [input](L & f) -> auto& { return f.inputs[input].inverted; }),
                            controls::logic::firstInversion + input, 0u);
    }
    const std::array<unsigned, 4> gateCaptions{12089, 12092, 12095, 12098};
    for (int gate = 0; gate < L::operationCount; ++gate)
        s.add<cGridiGateOp>(
            0, gateCaptions[gate], style::ComboBox,
            in<L>(
                "OPER" + QString::number(gate + 1), [gate](L & f) -> auto& { return f.operations[gate]; }),
            controls::logic::firstOperation + gate, gate == 0 ? unsigned(EndsGroup) : 0u);
    s.add<cGridfDelay>(0, 12085, style::DefDelay,
                       in<L>(
                           "ASSERT_DLY", [](L & f) -> auto& { return f.assertDelay; }),
                       controls::logic::assertDelay, 0u, 1000, systemFrequency, 20.0f, 0.0f);
    s.add<cGridfDelay>(0, 12086, style::DefDelay,
                       in<L>(
                           "REMOVE_DLY", [](L & f) -> auto& { return f.removeDelay; }),
                       controls::logic::deassertDelay, 0u, 1000, systemFrequency, 20.0f, 0.0f);
    addStateLabels<L>(s, 1, 1);
    return section;
}

std::unique_ptr<cGridSection> CreateFaultLocGridSection()
{
    auto section = newFunctionSection(FaultLocatorClass, "cFaultLocView", SectionLayout{3, 1, 1, 1, 2, 9});
    cGridSection& s = *section;
    using F = cFaultLocCfg;
    s.add<cGridrefState>(0, 12870, style::SumInputPhasor,
                         in<F>(
                             "TRIG_INDEX", [](F & f) -> auto& { return f.trigger; }),
                         controls::fault_locator::trigger, 0u);
    const std::array<const char*, 3> voltages{"VA_INDEX", "VB_INDEX", "VC_INDEX"};
    const std::array<const char*, 3> currents{"IA_INDEX", "IB_INDEX", "IC_INDEX"};
    for (int phase = 0; phase < 3; ++phase)
        s.add<cGridrefVPhasor>(phase == 0 ? 12056u : 0u, 12024 + phase, style::SumInputPhasor,
                               in<F>(
                                   voltages[phase], [phase](F & f) -> auto& { return f.voltages[phase].source; }),
                               controls::fault_locator::firstVoltage + phase, phase == 0 ? unsigned(PrintBlock) : 0u);
    for (int phase = 0; phase < 3; ++phase)
        s.add<cGridrefIPhasor>(phase == 0 ? 12057u : 0u, 12024 + phase, style::SumInputPhasor,
                               in<F>(
                                   currents[phase], [phase](F & f) -> auto& { return f.currents[phase].source; }),
                               controls::fault_locator::firstCurrent + phase, unsigned(RestrictedInput));
    s.add<cGridfScaledFloat>(0, 12871, style::Float,
                             in<F>(
                                 "R1", [](F & f) -> auto& { return f.r1; }),
                             controls::fault_locator::r1, unsigned(EndsGroup | StartsPrimary));
    s.add<cGridfScaledFloat>(0, 12872, style::Float,
                             in<F>(
                                 "X1", [](F & f) -> auto& { return f.x1; }),
                             controls::fault_locator::x1, unsigned(StartsPrimary));
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"), controls::fault_locator::x1Unit, 0u);
    s.add<cGridfScaledFloat>(0, 12873, style::Float,
                             in<F>(
                                 "R0", [](F & f) -> auto& { return f.r0; }),
                             controls::fault_locator::r0, unsigned(StartsPrimary));
    s.add<cGridfScaledFloat>(0, 12874, style::Float,
                             in<F>(
                                 "X0", [](F & f) -> auto& { return f.x0; }),
                             controls::fault_locator::x0, unsigned(StartsPrimary));
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"), controls::fault_locator::x0Unit, 0u);
    s.add<cGridEntry>(0, 12875, style::Float,
                      in<F>(
                          "LENGTH", [](F & f) -> auto& { return f.length; }),
                      controls::fault_locator::length, 0u, GE_TYPE_FLOAT);
    s.add<cGridstrLengthUnit>(0, 12876, style::ComboBox,
                              in<F>(
                                  "UNIT", [](F & f) -> auto& { return f.lengthUnit; }),
                              controls::fault_locator::lengthUnit, 0u);
    s.LinkEntries("VA_INDEX", "PRI_UNIT");
    s.LinkEntries("IA_INDEX", "PRI_UNIT");
    return section;
}

std::unique_ptr<cGridSection> CreateFrequencyGridSection(int systemFrequency)
{
    auto section = newSection(FrequencyClass, "cFrequencyGridView", SectionLayout{0, 0, 1, 1, 4, 12});
    cGridSection& s = *section;
    using Q = CFrequencyCfg;
    s.add<cGridiROCInterval>(0, 12003, style::ROCInterval,
                             in<Q>(
                                 "ROC_INT", [](Q & f) -> auto& { return f.rocInterval; }),
                             controls::frequency::rateOfChangeInterval, 0u);
    s.add<cGridrefPhasor>(12035, 12039, style::SumInputPhasor,
                          in<Q>(
                              "IN_INDEX", [](Q & f) -> auto& { return f.input; }),
                          controls::frequency::source, 0u);
    const auto of = [](Detector LevelDetectors::*which) {
        return detectorIn<Q>([which](Q& f) -> Detector& { return f.levels.*which; });
    };
    std::array<DetectorRow, 4> rows{{
        {"H_MAG", "", 12009, LimitKind::Plain, 1300, 1301, of(&LevelDetectors::high)},
        {"L_MAG", "", 12016, LimitKind::Plain, 1312, 1313, of(&LevelDetectors::low)},
        {"N_ROC", "", 12017, LimitKind::NegativePlain, 1336, 1337, of(&LevelDetectors::falling)},
        {"P_ROC", "", 12018, LimitKind::Plain, 1324, 1325, of(&LevelDetectors::rising)},
    }};
    bool first = true;
    for (DetectorRow& row : rows) {
        row.fixedUnit = "Hz";
        row.minimumDelay = 0.036f;
        addDetector(s, row, systemFrequency, first);
        first = false;
    }
    return section;
}

std::unique_ptr<cGridSection> CreatePFDetGridSection(int systemFrequency)
{
    auto section = newFunctionSection(PowerFactorClass, "cPFDetView", SectionLayout{4, 1, 1, 1, 2, 11});
    cGridSection& s = *section;
    using P = cPFDetCfg;
    s.add<cGridrefPhasor>(0, 12336, style::SumInputPhasor,
                          in<P>(
                              "INPUT", [](P & f) -> auto& { return f.input; }),
                          controls::power_factor::input, 0u);
    s.add<cGridScale>(0, 0, style::ReadOnly, named("SCALE"), controls::power_factor::scale, 0u);
    s.add<cGridfScaledFloat>(0, 12337, style::GridDefault,
                             in<P>(
                                 "MIN_VA", [](P & f) -> auto& { return f.minimumVA; }),
                             controls::power_factor::minimumVA, 0u);
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, named("PRI_UNIT"), controls::power_factor::minimumVAUnit,
                              0u);
    const auto addFactor = [&](const char* stem, unsigned caption, Detector P::*which, bool first) {
        DetectorRow row{stem,
                        "",
                        caption,
                        LimitKind::Percent,
                        1,
                        1,
                        detectorIn<P>([which](P& f) -> Detector& { return f.*which; })};
        row.maximumLimit = 1;
        row.minimumLimit = 0;
        row.maximumDelay = 10000;
        row.limitStyle = style::GridDefault;
        row.hasLimitUnit = false;
        row.limitKey = QString(stem) + "_THR";
        row.delayKey = QString(stem) + "_DLY";
        addDetector(s, row, systemFrequency, first);
    };
    addFactor("IND", 12338, &P::inductive, true);
    addFactor("CAP", 12339, &P::capacitive, false);
    s.LinkEntries("INPUT", "PRI_UNIT");
    return section;
}

} // namespace zek::cfgedit
