// The schema of a function class: its keys, and the meters and states that its functions have.
#pragma once

#include "config_model/fields/detector.h"
#include "config_model/filer/filer_section.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

struct sMeterChoice {
    QString name; ///< Empty when the function has just this one meter.
    TypeFlags typeMask;
    int index;
};

struct sStateChoice {
    using ActionOf = std::function<const CActionBlock&(const CFiler& function)>;

    QString name; ///< Empty when the function has just this one state.
    TypeFlags typeMask;
    int index;
    ActionOf onEntering;
    ActionOf onLeaving;
};

class cVoranSection : public CFilerSection {
public:
    cVoranSection(QString name, eVoranCfgClass cfgClass);

    /// Declares the next meter; meters are numbered from 0.
    cVoranSection& LoadMeterDefinition(const QString& name, TypeFlags typeMask);
    /// Declares the next state; without `onLeaving` one action block serves both ways.
    cVoranSection& LoadStateDefinition(const QString& name, TypeFlags typeMask, sStateChoice::ActionOf onEntering,
                                       sStateChoice::ActionOf onLeaving = {});

    /// Declares the keys `stem`_T, _D and _A, each followed by `tail`, for the detector at `path`.
    template <typename... Steps>
    cVoranSection& loadDetector(const QString& stem, const QString& tail, Steps... path)
    {
        LoadCfgType(MemberPath(path..., &Detector::threshold), stem + "_T" + tail);
        LoadCfgType(MemberPath(path..., &Detector::delay), stem + "_D" + tail);
        LoadCfgType(MemberPath(path..., &Detector::action), stem + "_A" + tail);
        return *this;
    }

    /// Declares the keys of four level detectors in their usual order.
    template <typename Function>
    cVoranSection& loadLevelDetectors(const QString& prefix, LevelDetectors Function::*levels)
    {
        loadDetector(prefix + "H_MAG", "", levels, &LevelDetectors::high);
        loadDetector(prefix + "L_MAG", "", levels, &LevelDetectors::low);
        loadDetector(prefix + "N_ROC", "", levels, &LevelDetectors::falling);
        return loadDetector(prefix + "P_ROC", "", levels, &LevelDetectors::rising);
    }

    /// Declares the states of four level detectors.
    template <typename Function>
    cVoranSection& loadLevelStates(const QString& prefix, TypeFlags typeMask, LevelDetectors Function::*levels)
    {
        const auto actionOf = [levels](Detector LevelDetectors::*detector) {
            return MemberPath(levels, detector, &Detector::action);
        };
        return LoadStateDefinition(prefix + "HiLev", typeMask, actionOf(&LevelDetectors::high))
            .LoadStateDefinition(prefix + "LoLev", typeMask, actionOf(&LevelDetectors::low))
            .LoadStateDefinition(prefix + "+ROC", typeMask, actionOf(&LevelDetectors::rising))
            .LoadStateDefinition(prefix + "-ROC", typeMask, actionOf(&LevelDetectors::falling));
    }

    const std::vector<sMeterChoice>& meters() const { return m_meters; }
    const std::vector<sStateChoice>& states() const { return m_states; }

private:
    std::vector<sMeterChoice> m_meters;
    std::vector<sStateChoice> m_states;
};

} // namespace zek::voran
