// The page of a cooperative group: whether the group works together, which recorders are members 2 to 4, their
// state, and sending the group's configuration to every unit.
#pragma once

#include "console_framework/core/ied_def.h"
#include "plugins/utilities/coop_frames.h"
#include "plugins/utilities/utility_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zek::toolhall {

class cCoopView : public cUtilityRHSView {
    Q_OBJECT

public:
    cCoopView();

    void SaveToIED() override;
    void OnInitialUpdate() override;
    void OnClose() override;
    bool offerToSave() override;

    /// Validates, clears the units that left, stores the group and sends its configuration. False when the choices
    /// were refused, and nothing was stored or sent; a unit that does not answer shows in its status.
    virtual bool ApplyConfiguration();
    /// Asks member 2, 3 or 4 for its state.
    void OnCheckMember(int member);

protected:
    void OnLinkChanged(bool /*joined*/) override {}

private:
    struct Member {
        QCheckBox* box = nullptr;
        QComboBox* list = nullptr;
        QLineEdit* status = nullptr;
        QPushButton* check = nullptr;
        bool unchanged = true;
        bool clear = false;
    };

    keelson::cIEDDef groupDefinition() const;
    bool ValidateMembers();
    void ClearOldMembers(const keelson::cIEDDef& before);
    void StoreMembers();
    void UpdateMembers();
    void OnEnableCoop();
    void onMemberBox(int index);
    void onMemberList(int index);
    void markModified();
    /// The address of the member's selection: a dotted address, or a recorder's name; nothing without a selection.
    std::optional<std::uint32_t> selectedAddress(const Member& member) const;
    void setStatus(int unit, const QString& text);
    void noteCancel(UnitReply reply);

    QCheckBox* m_enable;
    QComboBox* m_master;
    QLineEdit* m_masterStatus;
    std::array<Member, 3> m_members;
    bool m_modified = false;
    /// The user cancelled the wait of one of the apply's requests, which ends it.
    bool m_applyCancelled = false;
    bool m_loading = false;
};

} // namespace zek::toolhall
