// The binding tables of the measured inputs: analog and external inputs.
#include "config_model/functions/all_functions.h"
#include "plugins/config_editor/cells/choice/grid_module_type.h"
#include "plugins/config_editor/cells/choice/grid_str_unit.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"
#include "plugins/config_editor/cells/scaled/grid_scale.h"
#include "plugins/config_editor/cells/scaled/grid_str_scaled_unit.h"
#include "plugins/config_editor/cells/value/grid_f_delay.h"
#include "plugins/config_editor/cells/value/grid_i1_har_number.h"
#include "plugins/config_editor/cells/value/grid_i_roc_interval.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"
#include "plugins/config_editor/cells/value/grid_str_const.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/tables/table_helpers.h"
#include "plugins/config_editor/views/functions/function_controls.h"

namespace zek::cfgedit {

using namespace voran;
using namespace tables;

std::unique_ptr<cGridSection> CreateAnalogGridSection(int systemFrequency)
{
    auto section = newFunctionSection(AnalogInputClass, "cAnalogGridView", SectionLayout{4, 1, 1, 1, 8, 12},
                                      controls::analog::type);
    cGridSection& s = *section;
    using A = CAnalogCfg;
    s.add<cGridModuleType>(0, 12063, style::ReadOnly,
                           in<A>(
                               "INPUT_MODULE", [](A & a) -> auto& { return a.moduleType; }),
                           controls::analog::module, 0u);
    s.add<cGridEntry>(0, formOnlyCaption, style::ReadOnly,
                      in<A>(
                          "SEC_UNIT", [](A & a) -> auto& { return a.scale.secUnit; }),
                      controls::analog::secondaryUnit, 0u, GE_TYPE_STRING);
    s.add<cGridstrUnit>(0, 12006, style::ReadOnly,
                        in<A>(
                            "PRI_UNIT", [](A & a) -> auto& { return a.scale.priUnit; }),
                        controls::analog::primaryUnit, unsigned(EndsGroup));
    s.add<cGridScale>(0, 12005, style::ReadOnly,
                      in<A>(
                          "SCALE", [](A & a) -> auto& { return a.scale; }),
                      controls::analog::scale, 0u);
    s.add<cGridMaxMin>(0, 12064, style::Float,
                       in<A>(
                           "ANGLE_OFFSET", [](A & a) -> auto& { return a.angleOffset; }),
                       controls::analog::angleOffset, unsigned(AcInputsOnly), 180.0, -180.0, GE_TYPE_FLOAT);
    s.add<cGridiROCInterval>(0, 12003, style::ROCInterval,
                             in<A>(
                                 "ROC_INT", [](A & a) -> auto& { return a.rocInterval; }),
                             controls::analog::rateOfChangeInterval, 0u);
    s.add<cGridi1HarNumber>(0, 12004, style::HarmChoices,
                            in<A>(
                                "S_HARM_NUM", [](A & a) -> auto& { return a.harmonicNumber; }),
                            controls::analog::harmonicNumber, 0u);
    s.add<cGridfScaledFloat>(0, 12023, style::Float,
                             in<A>(
                                 "NOM_VALUE", [](A & a) -> auto& { return a.nominalValue; }),
                             controls::analog::nominalValue, unsigned(AcVoltagesOnly));
    s.add<cGridstrScaledUnit>(0, unitCaption, style::ReadOnly, MemberRef("PRI_UNIT"), controls::analog::nominalUnit,
                              0u);

    const auto levels = [](Detector LevelDetectors::*which) {
        return detectorIn<A>([which](A& a) -> Detector& { return a.levels.*which; });
    };
    addDetector(s, {"H_MAG", "", 12009, LimitKind::Scaled, 1037, 1038, levels(&LevelDetectors::high)}, systemFrequency,
                true);
    addDetector(s, {"L_MAG", "", 12016, LimitKind::Scaled, 1042, 1043, levels(&LevelDetectors::low)}, systemFrequency,
                false);
    addDetector(s, {"N_ROC", "", 12017, LimitKind::FallingRate, 1052, 1053, levels(&LevelDetectors::falling)},
                systemFrequency, false);
    addDetector(s, {"P_ROC", "", 12018, LimitKind::RisingRate, 1047, 1048, levels(&LevelDetectors::rising)},
                systemFrequency, false);

    const unsigned acBlock = GridBlock | AcInputsOnly;
    const unsigned voltageBlock = GridBlock | AcVoltagesOnly;
    DetectorRow harmonic{"S_HARM",
                         "",
                         12019,
                         LimitKind::Percent,
                         1062,
                         1063,
                         detectorIn<A>([](A& a) -> Detector& { return a.singleHarmonic; })};
    harmonic.fixedUnit = "%";
    harmonic.maximumDelay = 10000;
    harmonic.minimumDelay = 1;
    harmonic.flags = acBlock;
    harmonic.maximumLimit = 99;
    harmonic.minimumLimit = 1;
    addDetector(s, harmonic, systemFrequency, false);
    DetectorRow distortion = harmonic;
    distortion.stem = "THD";
    distortion.caption = 12020;
    distortion.limitControl = 1057;
    distortion.delayControl = 1058;
    distortion.detector = detectorIn<A>([](A& a) -> Detector& { return a.totalHarmonicDistortion; });
    addDetector(s, distortion, systemFrequency, false);

    // Sag and swell have a limit and actions but no delay of their own.
    const auto percentOfNominal = [&](const char* key, unsigned caption, float A::*threshold, CActionBlock A::*action,
                                      double maximum, double minimum) {
        s.add<cGridMaxMin>(caption, 12010, style::Float,
                           in<A>(
                               QString(key) + "_T", [threshold](A & a) -> auto& { return a.*threshold; }),
                           1, voltageBlock, maximum, minimum, GE_TYPE_FLOAT);
        s.add<cGridstrConst>(0, unitCaption, style::ReadOnly, "%", voltageBlock);
        s.add<cGridstrConst>(0, 12011, style::ReadOnly, " ", voltageBlock);
        s.add<cGridstrConst>(0, unitCaption, style::ReadOnly, " ", voltageBlock);
        CreateABGridEntries(s, QString(key) + "_A", actionIn<A>([action](A& a) -> CActionBlock& { return a.*action; }),
                            0, 1, voltageBlock, true);
    };
    percentOfNominal("SAG", 12021, &A::sagThreshold, &A::sagAction, 90, 50);
    percentOfNominal("SWELL", 12022, &A::swellThreshold, &A::swellAction, 150, 110);

    // Each block built in place follows the type.
    for (const char* block : {"S_HARM_A", "THD_A", "SAG_A", "SWELL_A"}) {
        for (const char* field : {"enable", "fault", "swing", "notify", "crossTrigger", "priority", "alarm"})
            s.LinkEntries("TYPE", actionField(block, field));
    }
    for (const char* target : {"NOM_VALUE", "SAG_T", "SWELL_T", "INPUT_MODULE", "PRI_UNIT", "ANGLE_OFFSET",
                               "S_HARM_NUM", "S_HARM_T", "S_HARM_D", "THD_T", "THD_D"})
        s.LinkEntries("TYPE", target);
    s.LinkEntries("PRI_UNIT", "PRI_UNIT");
    s.LinkEntries("SEC_UNIT", "PRI_UNIT");
    s.LinkEntries("PRI_UNIT", "SCALE");
    s.LinkEntries("SEC_UNIT", "SCALE");
    s.LinkEntries("INPUT_MODULE", "SCALE");
    s.LinkEntries("INPUT_MODULE", "SEC_UNIT");
    return section;
}

std::unique_ptr<cGridSection> CreateDigitalGridSection(int systemFrequency)
{
    auto section = newFunctionSection(ExternalInputClass, "cDigitalGridView", SectionLayout{3, 1, 1, 1, 2, 9});
    cGridSection& s = *section;
    using D = CDigitalCfg;
    s.add<cGridfDelay>(0, 12011, style::DefDelay,
                       in<D>(
                           "DELAY", [](D & d) -> auto& { return d.delay; }),
                       controls::digital::delay, 0u, 1000, systemFrequency, 6.0f, 0.0f);
    s.add<cGridMaxMin>(12050, 12052, style::DigitalState,
                       in<D>(
                           "ACTIVE_STR", [](D & d) -> auto& { return d.activeText; }),
                       1159, unsigned(GridBlock | PrintBlock), 8.0, 0.0, GE_TYPE_STRING);
    CreateABGridEntries(s, "ACTIVE_A", actionIn<D>([](D& d) -> CActionBlock& { return d.activeAction; }), 0, 1);
    s.add<cGridMaxMin>(12051, 12052, style::DigitalState,
                       in<D>(
                           "INACTIVE_STR", [](D & d) -> auto& { return d.inactiveText; }),
                       1166, unsigned(GridBlock), 8.0, 0.0, GE_TYPE_STRING);
    CreateABGridEntries(s, "INACTIVE_A", actionIn<D>([](D& d) -> CActionBlock& { return d.inactiveAction; }), 0, 1);
    return section;
}

} // namespace zek::cfgedit
