// A configuration tree that only remembers what the views asked of it.
#pragma once

#include "plugins/config_editor/frame/editor_tree.h"

#include <vector>

namespace zek::cfgedit::test {

/// Remembers the functions that it was told to take out.
struct RecordingTree : EditorTree {
    void UpdateFunctionLabel(voran::CPhasor&, const voran::CPhasor&) override {}
    void UpdateChannelLabel(voran::CPhasor&, const voran::CPhasor&) override {}
    void MoveChannel(voran::CPhasor&, const voran::CPhasor&) override {}
    void RefreshSupport(int) override {}
    void ShowChannelGroupCount(int) override {}
    void AddElement(voran::CElementName&) override {}
    void AddFunction(voran::CPhasor&) override {}
    void AddFunctionAndSelect(voran::CPhasor&) override {}
    void RemoveFunction(voran::CPhasor& function) override { removed.push_back(&function); }
    void RemoveFunctionAndSelect(voran::CPhasor& function) override { removed.push_back(&function); }
    void AddMeterGroupAndSelect(voran::CMeterGroup&) override {}
    void AddTrendAndSelect(voran::cTrend&) override {}
    void ReselectCurrent() override {}
    bool ReleaseCurrent() override { return true; }
    void EnableTrees(bool) override {}
    bool showingElementTree() const override { return elementTree; }

    std::vector<voran::CPhasor*> removed;
    bool elementTree = false;
};

} // namespace zek::cfgedit::test
