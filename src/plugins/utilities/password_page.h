// The Passwords page: which of the recorder's three access levels need a password, and which.
#pragma once

#include "device_comms/services/ied_password.h"
#include "plugins/utilities/block_fields.h"
#include "plugins/utilities/utility_page.h"

#include <array>
#include <optional>

class QButtonGroup;
class QLineEdit;

namespace zek::toolhall {

/// The recorder's password file: for VIEW, CHANGE and SERVICE in turn a 20-byte text, padded with zeros, and a
/// newline. An empty text leaves the level open.
struct PasswordFile {
    static constexpr int textSize = 20;
    static constexpr int longest = textSize - 1;
    static constexpr int size = 3 * (textSize + 1);

    std::array<QString, 3> texts;

    /// Whether the recorder can be given this character in a password exactly as it was typed: a printable character
    /// of Latin-1, the file's code.
    static bool canHold(QChar character);
    /// Nothing when a text holds a character that the file's code lacks, or one that would end its record: no other
    /// password than the one typed is ever written.
    std::optional<QByteArray> toBytes() const;
    /// Each record ends at its newline or after 20 characters; a full record keeps 19.
    static PasswordFile fromBytes(const QByteArray& bytes);
};

class cPasswordView : public cUtilityRHSView {
    Q_OBJECT

public:
    cPasswordView();

    void SaveToIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

    virtual bool SavePasswords();

protected:
    void joinLink() override {}
    void leaveLink() override { m_service.leave(); }

private:
    enum Level { View, Change, Service };
    enum class ReadError { Unreadable, AccessDenied };

    bool CreatePasswordService();
    void LoadPasswords();
    bool ReadPasswords();
    /// The recorder's passwords as it holds them now; every level is open on a recorder without a file. No copy stays
    /// on this computer.
    linkwell::Result fetchPasswords(std::array<QString, 3>& texts);
    void EnablePasswordControls(bool on);
    /// Controls to the edited texts; a level without a password keeps no text.
    void takeControls();
    bool textsDiffer();
    /// The edits give way to what the recorder holds, modes too.
    void restoreDeviceTexts();
    void showValues();
    bool askToSave();
    /// Takes out of the field what a password cannot hold, and says so.
    QString localPath() const;

    keelson::cDeviceLink<linkwell::cIEDpassword> m_service;
    std::array<int, 3> m_modes{1, 1, 1};
    std::array<QString, 3> m_device;
    std::array<QString, 3> m_edited;
    /// The levels whose passwords the user changed since the recorder's were last shown.
    cEditedFields<PasswordTexts> m_changes{blockFields<PasswordTexts>()};
    QString m_fileName;
    bool m_loaded = false;
    bool m_initialized = false;
    bool m_modeChanged = false;
    /// A save failed: the user's values wait on the page, with Save.
    bool m_unsent = false;

    std::array<QButtonGroup*, 3> m_choices{};
    std::array<QLineEdit*, 3> m_fields{};
};

} // namespace zek::toolhall
