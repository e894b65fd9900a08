// An editor window that holds one configuration and nothing else, for views and printouts tested without the frame.
#pragma once

#include "plugins/config_editor/frame/editor_host.h"

#include "config_model/voran_cfg.h"
#include "platform/ui/grid_styles.h"

#include <QWidget>

#include <map>

namespace zek::cfgedit::test {

class StubEditor : public QWidget, public EditorHost {
public:
    explicit StubEditor(voran::CVoranCfg& configuration) : m_configuration(&configuration) {}

    voran::CVoranCfg* GetpVoranCfg() override { return m_configuration; }
    bool openedFromRecorder() const override { return fromRecorder; }
    cGridSection* FindGridSectionByClass(voran::eVoranCfgClass cfgClass) const override
    {
        const auto found = sections.find(cfgClass);
        return found == sections.end() ? nullptr : found->second;
    }
    cGridSection* FindGridSectionFor(const voran::CFiler&) const override { return nullptr; }
    int systemFrequency() const override { return sectionsFrequency; }
    void InitGridSections(int hertz) override { sectionsFrequency = hertz; }
    GridStyles* gridStyles() override { return &styles; }
    void SetItemChanged(ChangeFlags bits) override { changed |= bits; }
    ChangeFlags GetItemChanged() const override { return changed; }
    void CmdEnableSave(bool enable) override { saveEnabled = enable; }
    bool CmdIsSaveEnabled() const override { return saveEnabled; }
    void CmdEnableShowUnits(bool enable) override { showUnits = enable; }
    bool IsShowUnitsEnabled() const override { return showUnits; }
    void CmdForcePrimaryUnits() override { primaryUnits = true; }
    void CmdForceSecondaryUnits() override { primaryUnits = false; }
    void SetSettingVersion(int version) override { settingVersion = version; }
    int GetSettingVersion() const override { return settingVersion; }
    EditorTree* tree() const override { return editorTree; }
    cVoranRHSView* rhsView() const override { return rhs; }
    voran::CElementName& DummyElement() override { return m_dummy; }
    void EnableViews(bool) override {}
    void Set(bool canContinue) override { mayContinue = canContinue; }
    void requestClose() override { ++closeRequests; }

    std::map<voran::eVoranCfgClass, cGridSection*> sections;
    GridStyles styles;
    int sectionsFrequency = 60;
    bool mayContinue = true;
    bool fromRecorder = false;
    int closeRequests = 0;
    ChangeFlags changed = 0;
    bool saveEnabled = false;
    bool showUnits = false;
    bool primaryUnits = false;
    int settingVersion = 0;
    EditorTree* editorTree = nullptr;
    cVoranRHSView* rhs = nullptr;

private:
    voran::CVoranCfg* m_configuration;
    voran::CElementName m_dummy;
};

} // namespace zek::cfgedit::test
