// What the views and the frame's commands ask of the configuration tree.
#pragma once

#include "config_model/functions/base/phasor.h"

namespace zek::voran {
class CMeterGroup;
class cTrend;
} // namespace zek::voran

namespace zek::cfgedit {

/// The tree keeps its nodes in step with the model; these tell it what changed. `edited` is the view's working copy
/// of `function`, which is the model's object.
class EditorTree {
public:
    virtual ~EditorTree() = default;

    virtual void UpdateFunctionLabel(voran::CPhasor& function, const voran::CPhasor& edited) = 0;
    virtual void UpdateChannelLabel(voran::CPhasor& function, const voran::CPhasor& edited) = 0;
    virtual void MoveChannel(voran::CPhasor& function, const voran::CPhasor& edited) = 0;
    /// Greys what the settings version does not support.
    virtual void RefreshSupport(int settingsVersion) = 0;
    /// Shows or hides channel group 2 for the generation.
    virtual void ShowChannelGroupCount(int iedGen) = 0;

    virtual void AddElement(voran::CElementName& element) = 0;
    virtual void AddFunction(voran::CPhasor& function) = 0;
    virtual void AddFunctionAndSelect(voran::CPhasor& function) = 0;
    virtual void RemoveFunction(voran::CPhasor& function) = 0;
    virtual void RemoveFunctionAndSelect(voran::CPhasor& function) = 0;
    virtual void AddMeterGroupAndSelect(voran::CMeterGroup& group) = 0;
    virtual void AddTrendAndSelect(voran::cTrend& trend) = 0;

    /// Selects the current node again, so that its view shows it afresh.
    virtual void ReselectCurrent() = 0;
    /// Asks the right-hand view to give up its object; false when it refused.
    virtual bool ReleaseCurrent() = 0;
    /// As `ReselectCurrent`, and a free slot whose unstored function the view dropped shows a fresh one.
    virtual void ReselectFresh() { ReselectCurrent(); }
    virtual void EnableTrees(bool enable) = 0;
    virtual bool showingElementTree() const = 0;
};

} // namespace zek::cfgedit
