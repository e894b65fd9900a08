#include "plugins/utilities/password_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zek::toolhall {

namespace {

constexpr const char* caption = "Password Utility";
constexpr const char* levelNames[] = {"view", "change", "service"};
constexpr const char* levelTitles[] = {"View Level", "Change Level", "Service Level"};

} // namespace

bool PasswordFile::canHold(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

std::optional<QByteArray> PasswordFile::toBytes() const
{
    QByteArray bytes;
    for (const QString& text : texts) {
        const QString kept = text.left(longest);
        // A character beyond Latin-1 would go as '?', and a zero or a newline would end the record early.
        if (std::ranges::any_of(kept, [](QChar character) {
                return character.unicode() > 0xFF || character == u'\0' || character == u'\n';
            }))
            return std::nullopt;
        QByteArray record = kept.toLatin1();
        record.append(QByteArray(textSize - record.size(), '\0'));
        bytes += record + '\n';
    }
    return bytes;
}

PasswordFile PasswordFile::fromBytes(const QByteArray& bytes)
{
    PasswordFile file;
    qsizetype at = 0;
    for (QString& text : file.texts) {
        QByteArray record;
        while (at < bytes.size() && bytes[at] != '\n' && record.size() < textSize)
            record += bytes[at++];
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
        const qsizetype end = record.indexOf('\0');
        text = QString::fromLatin1(record.left(end < 0 ? record.size() : end)).left(longest);
    }
    return file;
}

cPasswordView::cPasswordView() : cUtilityRHSView(UtilityPage::Passwords)
{
    // The user's passwords outlive a lost link in memory only, as the link's own do.
    // A level without a password keeps no text.
    const auto typed = [this] {
        std::array<QString, 3> texts = m_edited;
        for (int level = View; level <= Service; ++level) {
            if (m_modes[std::size_t(level)] != 1)
                texts[std::size_t(level)].clear();
        }
        return texts;
    };
    keepThroughLostLink<std::array<QString, 3>>(
        "Passwords", {.mine = [this, typed](bool unconfirmed) -> std::optional<std::array<QString, 3>> {
                          if (!m_loaded)
                              return std::nullopt;
                          form().store();
                          if (!unconfirmed && !m_unsent && typed() == m_device)
                              return std::nullopt;
                          return typed();
                      },
                      .fields = [this, typed] { return m_changes.userFields(typed()); },
                      .recorder = [this]() -> std::optional<std::array<QString, 3>> {
                          if (!m_loaded)
                              return std::nullopt;
                          return m_device;
                      },
                      .putBack =
                          [this](const std::array<QString, 3>& mine, const std::vector<bool>& fields) {
                              m_edited = m_changes.putBack(m_device, mine, fields);
                              for (int level = View; level <= Service; ++level)
                                  m_modes[std::size_t(level)] = m_edited[std::size_t(level)].isEmpty() ? 0 : 1;
                              m_unsent = true;
                              showValues();
                              EnableCancel(true);
                          },
                      .same = &holdsUserFields<PasswordTexts>});
    setObjectName("passwordPage");
    auto* page = new QVBoxLayout(this);
    for (int level = View; level <= Service; ++level) {
        auto* box = named<QGroupBox>(QString(levelNames[level]) + "Level", levelTitles[level]);
        auto* open = named<QRadioButton>(QString(levelNames[level]) + "Open", "No Password Required");
        auto* guarded = named<QRadioButton>(QString(levelNames[level]) + "Guarded", "Password");
        auto* field = named<QLineEdit>(QString(levelNames[level]) + "Password");
        field->setEchoMode(QLineEdit::Password);
        // Wide enough to show a whole password as the style masks it.
        const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(PasswordFile::longest + 1, mask)) + 12);
        auto* choice = new QButtonGroup(this);
        choice->addButton(open, 0);
        choice->addButton(guarded, 1);
        form().bindChoice(choice, m_modes[std::size_t(level)]);
        form().bindText(field, m_edited[std::size_t(level)], PasswordFile::longest);
        m_choices[std::size_t(level)] = choice;
        m_fields[std::size_t(level)] = field;

        auto* grid = new QGridLayout(box);
        grid->addWidget(open, 0, 0);
        grid->addWidget(guarded, 1, 0);
        grid->addWidget(field, 1, 1);
        grid->setColumnStretch(2, 1);
        page->addWidget(box);

        connect(choice, &QButtonGroup::idClicked, this, [this, field](int mode) {
            field->setEnabled(mode == 1);
            m_modeChanged = true;
            EnableSave(true);
        });
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            refuseUnheld(field, &PasswordFile::canHold,
                         "A password can hold only the letters, digits, signs and spaces of Western European "
                         "(Latin-1) text: the recorder could not keep any other character as it was typed.",
                         caption);
            EnableSave(true);
            EnableCancel(true);
        });
    }
    page->addStretch();
}

QString cPasswordView::localPath() const
{
    const QString folder = linkwell::cIEDpassword::privateFolder();
    return folder.isEmpty() || m_fileName.isEmpty() ? QString() : joinPath(folder, m_fileName);
}

void cPasswordView::OnInitialUpdate()
{
    m_initialized = true;
    EnableSave(false);
    EnableCancel(false);
    m_modeChanged = false;
    EnablePasswordControls(true);
    if (isVisibleTo(window()))
        LoadPasswords();
}

bool cPasswordView::CreatePasswordService()
{
    if (!frame())
        return false;
    if (!m_service.get())
        m_service.join();
    return m_service.get() != nullptr;
}

void cPasswordView::LoadPasswords()
{
    EnableSave(false);
    EnableGetFromIED(false);
    bool ok = false;
    {
        const Busy busy(*this);
        ok = CreatePasswordService() && m_service.isConnected() && (m_loaded || ReadPasswords());
        if (isDestroyed())
            return;
    }
    if (ok) {
        m_loaded = true;
        EnablePasswordControls(true);
        // The values that a failed save left wait with Save.
        EnableSave(m_unsent);
        EnableCancel(m_unsent);
        offerKeptEdits();
        return;
    }
    m_service.leave();
    m_loaded = false;
    EnablePasswordControls(false);
}

linkwell::Result cPasswordView::fetchPasswords(std::array<QString, 3>& texts)
{
    texts = {};
    // Whatever happens, no copy of the passwords stays on this computer.
    const auto cleanUp = qScopeGuard([this] {
        if (const QString path = localPath(); !path.isEmpty())
            QFile::remove(path);
    });
    const auto service = m_service.get();
    QString name;
    QString path;
    Status status = service->GetPasswordFileName(name, linkwell::AccessCheck::Skip);
    m_fileName = name;
    if (status == linkwell::result::Ok)
        status = service->GetPasswordFile(path);
    if (status == linkwell::result::NoMoreFiles)
        return linkwell::result::Ok;
    if (status != linkwell::result::Ok)
        return status;
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return linkwell::result::Failed;
    texts = PasswordFile::fromBytes(*bytes).texts;
    return linkwell::result::Ok;
}

bool cPasswordView::ReadPasswords()
{
    m_modes = {0, 0, 0};
    const Status status = fetchPasswords(m_device);
    if (status == linkwell::result::Cancelled) {
        // The user stopped waiting: nothing was read, and there is nothing to tell.
        m_device = {};
        return false;
    }
    std::optional<ReadError> error;
    if (status == linkwell::result::NoFileAccess)
        error = ReadError::AccessDenied;
    else if (status != linkwell::result::Ok)
        error = ReadError::Unreadable;

    if (error == ReadError::Unreadable) {
        // Only a recorder without a file has open levels: anything else would let the next save erase them.
        prompts::show({.text = "Unable to read password file", .caption = caption, .icon = prompts::Icon::Error});
        EnableSave(false);
        m_device = {};
        return false;
    }
    if (error == ReadError::AccessDenied) {
        prompts::show({.text = "To modify passwords you must connect to your VORAN on-site through the Service Port.",
                       .caption = caption,
                       .icon = prompts::Icon::Information});
        QPointer<cPasswordView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self)
                    return;
                if (cUtilityMgrFrame* owner = self->frame(); owner && owner->tabView())
                    owner->tabView()->RemoveView(self.data());
            },
            Qt::QueuedConnection);
        return false;
    }
    for (int level = View; level <= Service; ++level)
        m_modes[std::size_t(level)] = m_device[std::size_t(level)].isEmpty() ? 0 : 1;
    m_edited = m_device;
    m_changes.reset(m_device);
    showValues();
    EnableSave(false);
    return true;
}

void cPasswordView::showValues()
{
    form().fill();
    for (int level = View; level <= Service; ++level)
        m_fields[std::size_t(level)]->setEnabled(m_choices[0]->button(0)->isEnabled() &&
                                                 m_modes[std::size_t(level)] == 1);
}

void cPasswordView::takeControls()
{
    form().commit();
    for (int level = View; level <= Service; ++level) {
        if (m_modes[std::size_t(level)] != 1)
            m_edited[std::size_t(level)].clear();
    }
}

bool cPasswordView::textsDiffer()
{
    return m_changes.holdsEdits(m_edited);
}

void cPasswordView::restoreDeviceTexts()
{
    m_edited = m_device;
    m_changes.reset(m_device);
    for (int level = View; level <= Service; ++level)
        m_modes[std::size_t(level)] = m_device[std::size_t(level)].isEmpty() ? 0 : 1;
    m_modeChanged = false;
    m_unsent = false;
    showValues();
}

void cPasswordView::EnablePasswordControls(bool on)
{
    for (int level = View; level <= Service; ++level) {
        for (QAbstractButton* button : m_choices[std::size_t(level)]->buttons())
            button->setEnabled(on);
        m_fields[std::size_t(level)]->setEnabled(on && m_choices[std::size_t(level)]->checkedId() == 1);
    }
}

bool cPasswordView::askToSave()
{
    return prompts::show({.text = QString("You have changed Password Setting(s).  Would you like to save the changes "
                                          "to %1?")
                                      .arg(deviceName()),
                          .caption = "Password Settings have Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cPasswordView::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialized)
        return;
    if (show) {
        LoadPasswords();
        return;
    }
    if (!m_loaded)
        return;
    takeControls();
    if (m_service.isConnected() && textsDiffer() && askToSave()) {
        if (!SavePasswords())
            comeBackToFront();
        return;
    }
    // No: the recorder's passwords come back, with their levels, so that no later save sends the edits.
    restoreDeviceTexts();
}

bool cPasswordView::offerToSave()
{
    if (!m_loaded || !m_initialized)
        return true;
    takeControls();
    return !(m_service.isConnected() && textsDiffer() && askToSave() && !SavePasswords());
}

void cPasswordView::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    // The passwords do not outlive the page; should another page keep the utility manager open, the next showing
    // reads them again.
    m_device = {};
    m_edited = {};
    m_changes.reset({});
    m_loaded = false;
    m_unsent = false;
    cUtilityRHSView::OnClose();
}

void cPasswordView::SaveToIED()
{
    SavePasswords();
}

bool cPasswordView::SavePasswords()
{
    std::array<QString, 3> sent;
    const auto tell = [this](Status status) {
        // The user who gave up before anything was sent knows why nothing was saved: that is no failure of the
        // recorder.
        if (status == linkwell::result::Cancelled)
            return;
        const bool denied = status == linkwell::result::NoFileAccess;
        prompts::show({.text = denied ? "Access denied"
                                      : "Unable to save, possible cause:  no connection to IED or Communication to "
                                        "IED failure",
                       .caption = QString("Saving Passwords to %1...").arg(deviceName()),
                       .icon = denied ? prompts::Icon::Information : prompts::Icon::Error});
    };
    // The upload counts its own wait in its window; the save's counts the requests around it.
    const Status status = runSave(
        "Passwords", HoldMain::Yes,
        [&](SaveWatch& watch) -> SaveStep {
            // No copy of the passwords outlives the step, whatever is told after it.
            const auto cleanUp = qScopeGuard([this] {
                if (const QString path = localPath(); !path.isEmpty())
                    QFile::remove(path);
            });
            if (!CreatePasswordService() || !m_service.isConnected())
                return {linkwell::result::Failed};
            const auto service = m_service.get();
            takeControls();
            // Only the levels that the user changed are the user's to send, even back to what the page's copy holds:
            // the rest go as the recorder holds them now, since a save left in doubt leaves that copy behind.
            if (const Status read = fetchPasswords(sent); read != linkwell::result::Ok) {
                // The user who stopped the read needs no word of it.
                if (read == linkwell::result::Cancelled)
                    watch.noteCancelled();
                m_changes.note(m_edited);
                return {read, true};
            }
            m_changes.layOver(sent, m_edited);
            PasswordFile file;
            file.texts = sent;
            const std::optional<QByteArray> bytes = file.toBytes();
            const QString path = localPath();
            if (!bytes || path.isEmpty() || !replaceFile(path, *bytes) ||
                !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
                return {linkwell::result::Failed};
            const Status put = service->PutPasswordFile();
            // A Cancel of the upload may come after the recorder has the file: it is in doubt as well.
            if (put == linkwell::result::Cancelled)
                watch.noteCancelled();
            return {put};
        },
        tell);
    if (isDestroyed())
        return false;
    if (status != linkwell::result::Ok) {
        // The recorder and the link keep their passwords; the user's values wait on the page with Save.
        m_unsent = true;
        showValues();
        EnableSave(m_service.isConnected());
        EnableCancel(m_service.isConnected());
        return false;
    }
    // The recorder took the file: no doubt of an earlier save, nor values kept from one, are left to tell.
    noteTaken();
    m_device = sent;
    m_edited = sent;
    m_changes.reset(sent);
    for (int level = View; level <= Service; ++level)
        m_modes[std::size_t(level)] = m_device[std::size_t(level)].isEmpty() ? 0 : 1;
    showValues();
    m_loaded = true;
    linkwell::cCommBase::SetPasswords(m_device[View], m_device[Change], m_device[Service]);
    if (auto* document = dynamic_cast<keelson::cBridgedeckDocBase*>(GetDocument()))
        document->mSettingsSaved = true;
    m_modeChanged = false;
    m_unsent = false;
    EnableSave(false);
    EnableGetFromIED(false);
    return true;
}

void cPasswordView::OnConnectionChanged(bool connected)
{
    if (!connected) {
        m_loaded = false;
        m_unsent = false;
        m_device = {};
        m_edited = {};
        m_changes.reset({});
    }
    EnablePasswordControls(connected);
}

} // namespace zek::toolhall
