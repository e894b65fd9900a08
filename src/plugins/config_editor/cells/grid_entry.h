// The binding of one model field to a grid cell, a form control and a line of the printed listing.
#pragma once

#include "config_model/rules/types_table.h"
#include "plugins/config_editor/cells/cell_bits.h"
#include "plugins/config_editor/cells/member_ref.h"

#include <QStringList>

#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace zek::voran {
class CFiler;
class CPhasor;
class CVoranCfg;
class cVoranDspCfg;
class CElementName;
struct cScale;
} // namespace zek::voran

namespace zek::cfgedit {

class CellForm;

/// Says that a field cannot take what the user typed or chose, and what it holds meanwhile: "until a value that it
/// takes is typed" when `keptTyping` (the typing stays where the user sees it), else that it keeps its value. Said
/// once an event for the same place and text, so that a leave or a save that the same click makes does not say it
/// again.
void sayRefused(const QObject& where, const QString& field, const QString& typed, const QString& kept, bool keptTyping);

/// Holds no value: every operation is given the model object and works on the bound member inside it. A binding
/// belongs to its grid section and lives as long as the editor frame.
class cGridEntry {
public:
    cGridEntry(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId, unsigned flags,
               int valueType = GE_TYPE_NONE);
    cGridEntry(const cGridEntry&) = delete;
    cGridEntry& operator=(const cGridEntry&) = delete;
    virtual ~cGridEntry();

    /// The display text; may add `NotApplicable` or `Applicable` to the state. Gives the alignment: 0 the style's,
    /// 1 centred.
    virtual int GetText(voran::CFiler& model, QString& text, unsigned& state);
    /// Takes the text into the member and gives `CellResult` bits; an accepted text is left in its canonical form.
    virtual unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context);
    /// The allowed values, each exactly as `GetText` writes it; nothing for free text.
    virtual std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context);
    /// Characters a control accepts; 0 for no limit.
    virtual int GetMaxLength() const { return 0; }
    /// The text again after a linked cell changed; adds `Changed` to the state when it differs.
    virtual int Refresh(voran::CFiler& model, QString& text, unsigned& state);
    /// Re-expresses a shown value after a switch of units; `Changed` when the text changed.
    virtual unsigned ConvertUnits(voran::CFiler& model, const voran::cScale& scale, QString& text, int mode);
    virtual void SetUnitsMode(int /*mode*/) {}
    /// In hertz.
    virtual void SetSystemFrequency(int /*hertz*/) {}

    // For form views: fill the cell's control, and take what the user typed into the model.
    QWidget* ShowInControl(CellForm& form, voran::CFiler& model);
    void FillControl(const std::optional<QStringList>& choices, QWidget* control) const;
    unsigned UpdateFromControl(CellForm& form, voran::CFiler& model);
    /// Says that the field refuses what the user typed into its control, and what the field holds meanwhile.
    void SayRefused(QWidget& control, const QString& typed, voran::CFiler& model);
    /// The same for any place that shows the field, such as a grid's cell; `keptTyping` as for `sayRefused`.
    void SayRefused(const QObject& where, const QString& typed, voran::CFiler& model, bool keptTyping);

    unsigned groupCaption() const { return m_groupCaption; }
    int columnCaption() const { return m_columnCaption; }
    const QString& style() const { return m_style; }
    const MemberRef& member() const { return m_member; }
    int controlId() const { return m_controlId; }
    unsigned flags() const { return m_flags; }
    int valueType() const { return m_valueType; }
    /// Has a column in a grid of model objects and a line in the printed listing.
    bool isShown() const { return m_controlId != 0 && m_columnCaption > 0; }

    /// Cells to refresh when this one changes; not owned.
    const std::vector<cGridEntry*>& linkedEntries() const { return m_linked; }
    void addLink(cGridEntry& target) { m_linked.push_back(&target); }

    /// The range tests of the flags in `tested`, in the order summations, AC voltages, AC inputs: `NotApplicable`
    /// at the first that fails, else `Applicable` when any passed, else 0.
    unsigned rangeTest(const voran::CFiler& model, unsigned tested) const;

    // Where a cell finds what it works on.
    static voran::CPhasor* functionOf(voran::CFiler& model);
    static const voran::CVoranCfg* configurationOf(const voran::CFiler& model);
    static int settingsVersionOf(const voran::CFiler& model);

protected:
    /// The member as the base conversion reads it; null when the model lacks it.
    template <typename Member>
    Member* memberIn(voran::CFiler& model) const
    {
        return m_member.in<Member>(model);
    }

private:
    int baseText(voran::CFiler& model, QString& text) const;
    unsigned baseStore(voran::CFiler& model, QString& text);

    unsigned m_groupCaption;
    int m_columnCaption;
    QString m_style;
    MemberRef m_member;
    int m_controlId;
    unsigned m_flags;
    int m_valueType;
    std::vector<cGridEntry*> m_linked;
};

} // namespace zek::cfgedit
