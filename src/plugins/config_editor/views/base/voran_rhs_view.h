// The base of the right-hand views: the object shown, the form controls bound to its fields, and the frame's Save
// and Show Units commands.
#pragma once

#include "plugins/config_editor/views/base/filer_view.h"

namespace zek::cfgedit {

class cGridEntry;
class cGridSection;

/// A form's controls are found by their numeric id: the `controlId` property of a child widget.
class cVoranRHSView : public cFilerView {
    Q_OBJECT

public:
    static constexpr char controlIdProperty[] = "controlId";

    cVoranRHSView();

    voran::CFiler* object() const { return m_object; }
    bool isInitialised() const { return m_initialised; }
    /// The section of the object's class; null before an object was shown.
    cGridSection* section() const { return m_section; }

    /// The base keeps its object (false); each view says how it gives one up.
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    /// Stores the working copy into the model object.
    virtual bool SaveData(ChangeFlags& changed);
    virtual void ShowUnits(bool /*primary*/) {}
    /// An object is shown and it holds edits that are not yet stored.
    virtual bool IsModified() const;
    virtual void EnableControls(bool /*enable*/) {}
    /// The working copy that the controls edit; null for a view that edits the model in place.
    virtual voran::CFiler* GetpReplicaCfg() { return nullptr; }
    /// Makes the working copy a copy of that object when it is of the copy's class; nothing without a working copy.
    virtual void copyToReplica(const voran::CFiler& /*object*/) {}
    /// Makes the working copy a copy of the shown object.
    void CopyFilerToReplica()
    {
        if (m_object)
            copyToReplica(*m_object);
    }
    virtual void SyncUnits() {}
    /// Re-evaluates a linked field against the working copy and shows it; the flags of the re-evaluation.
    virtual ChangeFlags UpdateLinkedEntry(cGridEntry& entry, voran::CFiler& replica);
    /// Called before the editor is locked for a modal sequence: a grid stores what it holds.
    virtual void storeBeforeLock() {}

    /// The child with that `controlId`; null for none.
    QWidget* controlById(int id) const;
    int focusedControl() const { return m_focused; }

    // Handlers of the bound controls.
    /// A control lost the focus, or its text was taken over: its text goes into the working copy.
    virtual void OnFieldKillFocus(int controlId);
    /// A selection-only combo box changed.
    virtual void OnFieldSelChange(int controlId) { OnFieldKillFocus(controlId); }
    /// Any other edit: Save becomes possible.
    void OnFieldEdited();

protected:
    void setObject(voran::CFiler* object) { m_object = object; }
    /// The view's bindings; each that finds no control of the view is reported, as a fault of the program.
    void setSection(cGridSection* section);

public:
    /// The numbers of the section's bindings that find no control of this view.
    std::vector<int> missingControls(const cGridSection& section) const;

protected:
    void setInitialised() { m_initialised = true; }
    void setFocusedControl(int id) { m_focused = id; }

private:
    voran::CFiler* m_object = nullptr;
    bool m_initialised = false;
    int m_focused = 0;
    cGridSection* m_section = nullptr;
};

} // namespace zek::cfgedit
