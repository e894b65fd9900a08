// The configuration editor's window: the tree on the left, the selected object's view on the right and the command
// bar below. It owns the configuration that all of them edit.
#pragma once

#include "plugins/config_editor/close/close_ui.h"
#include "plugins/config_editor/close/send_service.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/tables/binding_tables.h"

#include "config_model/group/element_name.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/ui/frames/command_frame.h"
#include "platform/ui/grid_styles.h"

#include <QTimer>

namespace zek::voran {
class CCDR;
class CPMU;
} // namespace zek::voran

namespace zek::cfgedit {

class cVoranCfgCommand;
class cVoranTreeView;

class cVoranCfgFrame : public keelson::cCommandFrame, public EditorHost {
    Q_OBJECT

public:
    /// The width below which the tree counts as hidden.
    static constexpr int visibleTreeWidth = 60;

    /// Takes the file name, its origin and the recorder from the console at once: a later launch or another device
    /// changes what the console holds, and the editor keeps working for the recorder it was opened for.
    cVoranCfgFrame();
    ~cVoranCfgFrame() override;

    // EditorHost
    voran::CVoranCfg* GetpVoranCfg() override;
    /// The configuration once it has been read, without reading it.
    const voran::CVoranCfg* configuration() const { return m_cfg.get(); }
    cGridSection* FindGridSectionByClass(voran::eVoranCfgClass cfgClass) const override;
    cGridSection* FindGridSectionFor(const voran::CFiler& object) const override;
    int systemFrequency() const override { return m_sysFreq; }
    void InitGridSections(int hertz) override;
    GridStyles* gridStyles() override { return &m_styles; }
    void SetItemChanged(ChangeFlags bits) override;
    ChangeFlags GetItemChanged() const override { return m_itemChanged; }
    void CmdEnableSave(bool enable) override { m_saveEnabled = enable; }
    bool CmdIsSaveEnabled() const override { return m_saveEnabled; }
    void CmdEnableShowUnits(bool enable) override;
    bool IsShowUnitsEnabled() const override { return m_showUnitsEnabled; }
    void CmdForcePrimaryUnits() override;
    void CmdForceSecondaryUnits() override;
    void SetSettingVersion(int version) override;
    int GetSettingVersion() const override { return m_settingVersion; }
    EditorTree* tree() const override;
    cVoranRHSView* rhsView() const override;
    voran::CElementName& DummyElement() override { return m_dummyElement; }
    void EnableViews(bool enable) override;
    void Set(bool canContinue) override;
    void requestClose() override;

    bool GetPrimaryUnitsForced() const { return m_primaryUnitsForced; }
    bool GetSecondaryUnitsForced() const { return m_secondaryUnitsForced; }
    bool isLocked() const { return m_locked; }

    cVoranTreeView* treeView() const;
    cVoranCfgCommand* commandBar() const;
    const QString& openedFile() const { return m_openedFile; }
    /// The recorder that the editor was opened for, with its folders.
    const keelson::cIEDDef& device() const { return m_device; }
    bool openedFromRecorder() const override { return m_openedFromRecorder; }

    // The tree and the units.
    bool treeVisible() const;
    /// Collapses the tree, or gives it back its width; true when it was hidden.
    bool HideTree();
    /// The right-hand view stores or drops its object; false when it refused.
    bool CanSelectTree();
    void SelectTree();
    bool LHSIsShowingEleTree() const;
    /// Widens the tree's pane, at least to its usual width, so that labels of that width show whole.
    void FitTreeWidth(int width);
    bool LHSIsShowingChanTree() const { return !LHSIsShowingEleTree(); }
    /// The command bar's units button, and the view, switch to the other units.
    void toggleUnits();
    /// The left pane was resized.
    void SetLHSSize(int width);

    // Closing.
    /// The close sequence, with its checks, dialogs, write and send.
    void Close();
    /// Ends the editor and brings back the configuration tools of the console.
    void Close(int mode);
    /// Close also waits while the bar is locked.
    void EnableClose(bool enable) override;

    // What tests replace: the close dialogs and the recorder.
    using CloseUiFactory = std::function<std::unique_ptr<CloseUi>(QWidget* parent)>;
    static void setCloseUiFactory(CloseUiFactory factory);
    static void setSendServiceFactory(SendServiceFactory factory);

    // New, delete and rename of model objects.
    voran::CPhasor* CreateNewPhasor(voran::TypeFlags flags);
    void OnDeletephasor(voran::eVoranCfgClass cfgClass);
    bool OnUpdateDeletephasor(voran::eVoranCfgClass cfgClass) const;
    bool OnUpdateNewFunction(voran::eVoranCfgClass cfgClass) const;
    bool CheckPMUView() const;
    bool CheckCDRView() const;

protected:
    bool OnCreateClient(const keelson::ViewClass& mainView) override;
    keelson::ViewClass LeftHandViewRTClass() const override;
    int LeftHandViewSize() const override { return 180; }
    void UpdateLHSSize(int width) override;
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
    void activationChanged(bool active) override;

private:
    void addViewCommands();
    void addObjectCommands();
    void addEditCommands();
    void showUnits(bool primary);
    bool unitsButtonOffersPrimary() const;
    void lockClose();

    // Object commands.
    voran::CFiler* selectedObject() const;
    /// The function of a free slot, never placed under an element, that the function view shows unstored.
    bool isUnplacedShown(const voran::CPhasor& function) const;
    void addElement(bool insert);
    void deleteElement();
    void newFrequency(int number);
    void deleteFrequency();
    void newMeterGroup();
    void deleteMeterGroup();
    void newTrend();
    void deleteTrend();
    void newPmu();
    void deletePmu();
    void newCdr();
    void deleteCdr();
    /// The right-hand view lets go of its object before that object is deleted.
    void releaseRightHandObject();
    /// After a PMU or CDR definition is deleted: the change is told and the tree selects its first node.
    void definitionDeleted(cVoranTreeView& view);
    void renameSelected();
    void deleteSelected();
    bool canDeleteSelected(QString& text) const;

    std::unique_ptr<voran::CVoranCfg> m_cfg;
    GridSections m_sections;
    GridStyles m_styles;
    int m_sysFreq = 0;
    ChangeFlags m_itemChanged = 0;
    bool m_saveEnabled = false;
    bool m_showUnitsEnabled = false;
    bool m_primaryUnitsForced = false;
    bool m_secondaryUnitsForced = false;
    int m_settingVersion = 0;
    bool m_canContinue = true;
    bool m_relaunch = false;
    bool m_locked = false;
    bool m_closeAllowed = false;
    bool m_closing = false;
    QString m_openedFile;
    bool m_openedFromRecorder = false;
    QString m_deviceName;
    keelson::cIEDDef m_device;
    voran::CElementName m_dummyElement;
    voran::CPMU* m_firstPmu = nullptr;
    voran::CCDR* m_firstCdr = nullptr;
    QTimer m_closeTimer;
};

} // namespace zek::cfgedit
