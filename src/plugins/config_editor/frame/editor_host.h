// What the editor's views and cells may ask of the editor frame: the configuration, its modified state, the grid
// sections, the units switch and the tree.
#pragma once

#include "plugins/config_editor/frame/change_flags.h"

#include "config_model/rules/class_table.h"

class QWidget;

namespace zek {
class GridStyles;
}

namespace zek::voran {
class CElementName;
class CFiler;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

class cGridSection;
class cVoranRHSView;
class EditorTree;

/// Implemented by the editor frame; found from any widget inside it with `editorHost`. For the GUI thread only.
///
/// The frame owns the one configuration (`GetpVoranCfg`) that everything edits. Views edit a working copy of
/// their object and store it into the configuration when they give the object up; writing the file never changes
/// the configuration, so a failed write or send leaves every edit in place.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    /// Null, or a configuration whose `readResult()` is not `None`, when the file could not be read.
    virtual voran::CVoranCfg* GetpVoranCfg() = 0;
    /// Whether the configuration was fetched from the recorder, as it was when the editor opened.
    virtual bool openedFromRecorder() const { return false; }

    // One grid section per model class; null for a class that has none.
    virtual cGridSection* FindGridSectionByClass(voran::eVoranCfgClass cfgClass) const = 0;
    virtual cGridSection* FindGridSectionFor(const voran::CFiler& object) const = 0;
    /// The system frequency that the sections were last told, in hertz.
    virtual int systemFrequency() const = 0;
    /// Tells every section a new system frequency; nothing when it is the one they have.
    virtual void InitGridSections(int hertz) = 0;
    /// The named cell styles that every grid of the editor shares; null where there are none.
    virtual GridStyles* gridStyles() { return nullptr; }

    // Modified state. Only the user's own edits mark the configuration; filling a form or grid never does.
    /// ORs the bits in; `change::value` means "must be saved" and relabels Close as "Save/Close".
    virtual void SetItemChanged(ChangeFlags bits) = 0;
    virtual ChangeFlags GetItemChanged() const = 0;
    bool isModified() const { return (GetItemChanged() & change::value) != 0; }
    /// The right-hand view holds edits that it has not yet stored into the configuration.
    virtual void CmdEnableSave(bool enable) = 0;
    virtual bool CmdIsSaveEnabled() const = 0;

    // Units switch of the command bar.
    virtual void CmdEnableShowUnits(bool enable) = 0;
    virtual bool IsShowUnitsEnabled() const = 0;
    virtual void CmdForcePrimaryUnits() = 0;
    virtual void CmdForceSecondaryUnits() = 0;

    /// The settings version that the version-dependent cell styles follow.
    virtual void SetSettingVersion(int version) = 0;
    virtual int GetSettingVersion() const = 0;

    /// Null before the tree exists.
    virtual EditorTree* tree() const = 0;
    virtual cVoranRHSView* rhsView() const = 0;
    /// Stands in for the element of a channel group that has none.
    virtual voran::CElementName& DummyElement() = 0;

    /// Locks every pane while a modal sequence runs, and unlocks them.
    virtual void EnableViews(bool enable) = 0;
    /// Whether the close dialogs may offer to go on editing; false also asks for the editor to be opened again on
    /// the written file once it has closed.
    virtual void Set(bool canContinue) = 0;
    /// Presses Close from the event loop: the whole close sequence runs.
    virtual void requestClose() = 0;
};

/// The editor of the frame that holds `widget`; null outside an editor.
EditorHost* editorHost(const QWidget* widget);

} // namespace zek::cfgedit
