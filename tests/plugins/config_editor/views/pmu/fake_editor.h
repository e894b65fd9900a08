// An editor frame that holds one configuration and records what its views tell it, for testing views alone.
#pragma once

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/tables/binding_tables.h"

#include "config_model/voran_cfg.h"
#include "platform/ui/grid_styles.h"

#include <QHBoxLayout>
#include <QWidget>

namespace zek::cfgedit::fake {

class FakeEditor : public QWidget, public EditorHost {
public:
    explicit FakeEditor(voran::CVoranCfg& configuration) : m_configuration(configuration)
    {
        fillGridSections(m_sections, configuration.identification.systemFrequency);
        style::registerCellStyles(m_styles, configuration.identification.settingsVersion);
        new QHBoxLayout(this);
        resize(1100, 700);
    }

    /// The views go first: a field that loses the focus as they close still reaches the sections.
    ~FakeEditor() override
    {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
    }

    /// Places the view in the window, as the frame's right-hand pane.
    template <typename View>
    View& place(std::unique_ptr<View> view)
    {
        View& placed = *view;
        layout()->addWidget(view.release());
        placed.Create();
        placed.OnInitialUpdate();
        return placed;
    }
    /// Places a new view of that type and gives it the object, as the tree does when the object's node is selected.
    template <typename View>
    View& open(voran::CFiler& object)
    {
        View& view = place(std::make_unique<View>());
        ChangeFlags released = 0;
        voran::CFiler* previous = nullptr;
        view.SetFiler(released, previous, &object);
        return view;
    }

    voran::CVoranCfg* GetpVoranCfg() override { return &m_configuration; }
    cGridSection* FindGridSectionByClass(voran::eVoranCfgClass cfgClass) const override
    {
        return findGridSection(m_sections, cfgClass);
    }
    cGridSection* FindGridSectionFor(const voran::CFiler& object) const override
    {
        return findGridSection(m_sections, static_cast<voran::eVoranCfgClass>(object.GetClass()));
    }
    int systemFrequency() const override { return m_configuration.identification.systemFrequency; }
    void InitGridSections(int hertz) override { setSystemFrequency(m_sections, hertz); }
    GridStyles* gridStyles() override { return &m_styles; }
    void SetItemChanged(ChangeFlags bits) override { changed |= bits; }
    ChangeFlags GetItemChanged() const override { return changed; }
    void CmdEnableSave(bool enable) override { saveEnabled = enable; }
    bool CmdIsSaveEnabled() const override { return saveEnabled; }
    void CmdEnableShowUnits(bool enable) override { showUnitsEnabled = enable; }
    bool IsShowUnitsEnabled() const override { return showUnitsEnabled; }
    void CmdForcePrimaryUnits() override { ++primaryForced; }
    void CmdForceSecondaryUnits() override { ++secondaryForced; }
    void SetSettingVersion(int version) override { m_configuration.identification.settingsVersion = version; }
    int GetSettingVersion() const override { return m_configuration.identification.settingsVersion; }
    EditorTree* tree() const override { return nullptr; }
    cVoranRHSView* rhsView() const override { return nullptr; }
    voran::CElementName& DummyElement() override { return *m_configuration.channelGroup(0).elements().front(); }
    void EnableViews(bool) override {}
    void Set(bool) override {}
    void requestClose() override {}

    ChangeFlags changed = 0;
    bool saveEnabled = false;
    bool showUnitsEnabled = false;
    int primaryForced = 0;
    int secondaryForced = 0;

private:
    voran::CVoranCfg& m_configuration;
    GridStyles m_styles;
    GridSections m_sections;
};

} // namespace zek::cfgedit::fake
