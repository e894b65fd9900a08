// The base of the views that edit one function of a channel group: the checks that a function may be saved, and the
// removal of a new function that was never placed under an element.
#pragma once

#include "plugins/config_editor/views/base/voran_rhs_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

namespace zek::voran {
class CPhasor;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

class cPhasorView : public cVoranRHSView {
    Q_OBJECT

public:
    // The form controls that every function form has.
    static constexpr int elementControl = controls::function::element;
    static constexpr int descriptionControl = controls::function::description;
    static constexpr int channelControl = controls::function::channel;

    cPhasorView();

    /// Takes the editor's configuration.
    void OnInitialUpdate() override;
    voran::CVoranCfg* configuration() const { return m_configuration; }

    /// True when the view holds edits that must be stored before it gives its object up. Otherwise a new function
    /// that was never placed under an element is taken out of the trees and destroyed, and the view shows nothing.
    bool DiscardIncomplete();

    // Both show why the save is refused and give false; the view keeps its object.
    /// The element box must not be empty.
    bool CheckElement() const;
    /// Neither the element box nor the type control may be empty.
    bool CheckElementAndType(int typeControl) const;

    /// "Unable to Save Sequence Function 7: ...": the class's name in the singular and the user channel number.
    static QString refusalText(const voran::CPhasor& function, bool typeToo);

protected:
    /// Takes the shown function out of the trees and destroys it; the view shows nothing afterwards.
    void destroyShownFunction();
    /// The shown object when it is a function; null otherwise.
    voran::CPhasor* function() const;
    /// The text of a combo box, edit or label; empty for none.
    QString controlText(int id) const;
    /// The element box names an element ("<unassigned>" does not).
    bool elementChosen() const;

private:
    static constexpr char unassignedText[] = "<unassigned>";
    voran::CVoranCfg* m_configuration = nullptr;
};

} // namespace zek::cfgedit
