#include "plugins/utilities/notify_page.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/controls/edit_phone_number.h"
#include "device_comms/blocks/wire_layouts.h"
#include "platform/core/prompts.h"
#include "plugins/utilities/ip_address_edit.h"
#include "plugins/utilities/page_ranges.h"
#include "plugins/utilities/utility_frame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zek::toolhall {

namespace {

constexpr int phoneLength = 31;
constexpr const char* doNotNotify = "Do Not Notify";
const QStringList priorities{"0 (Any Recording)", "1", "2", "3 (Max Priority)", doNotNotify};

} // namespace

cNotifyPage::cNotifyPage(UtilityPage page, bool withInternalModem) : cUtilityRHSView(page), m_second(withInternalModem)
{
    setObjectName("notifyPage");
    m_modes = new QButtonGroup(this);
    m_modem = named<QRadioButton>("modem", m_second ? "External Modem" : "Modem");
    m_lan = named<QRadioButton>("lan", "LAN");
    m_doNotConnect = named<QRadioButton>("doNotConnect", "Do Not Connect");
    m_modes->addButton(m_modem, cNotify::Modem);
    if (m_second) {
        m_internalModem = named<QRadioButton>("internalModem", "Internal Modem");
        m_modes->addButton(m_internalModem, cNotify::InternalModem);
    }
    m_modes->addButton(m_lan, cNotify::Lan);
    m_modes->addButton(m_doNotConnect, cNotify::DoNotConnect);

    m_phoneLabel = new QLabel("Phone Number:");
    m_phone = named<keelson::cEditPhoneNumber>("phoneNumber");
    m_addressLabel = new QLabel("IP Address:");
    m_address = named<IpAddressEdit>("ipAddress");
    m_attemptsLabel = new QLabel("Maximum Attempts:");
    m_attempts = named<QLineEdit>("maxAttempts");
    m_delayLabel = new QLabel("Delay Between Attempts:");
    m_delay = named<QLineEdit>("redialInterval");
    m_delayUnits = new QLabel("seconds");
    m_priorityLabel = new QLabel("Notify on creation of new\nRecording if Priority is at least");
    m_priority = named<QComboBox>("priority");
    m_priority->addItems(priorities);
    for (QLineEdit* number : {m_attempts, m_delay})
        number->setMaximumWidth(number->fontMetrics().averageCharWidth() * 8);
    m_phone->setMaximumWidth(m_phone->fontMetrics().averageCharWidth() * (phoneLength + 6));

    keepThroughLostLink<cNotify>("Notify Settings", {.mine = [this](bool unconfirmed) -> std::optional<cNotify> {
                                                         if (!m_loaded || !m_shared)
                                                             return std::nullopt;
                                                         form().store();
                                                         takeControls();
                                                         // Kept for a field of the user's, or a save in doubt.
                                                         if (!unconfirmed && !m_changes.holdsEdits(m_work))
                                                             return std::nullopt;
                                                         return m_work;
                                                     },
                                                     .fields = [this] { return m_changes.userFields(m_work); },
                                                     .recorder = [this]() -> std::optional<cNotify> {
                                                         if (!m_loaded || !m_shared)
                                                             return std::nullopt;
                                                         return *m_shared;
                                                     },
                                                     .putBack =
                                                         [this](const cNotify& mine, const std::vector<bool>& fields) {
                                                             if (m_shared)
                                                                 m_work = m_changes.putBack(*m_shared, mine, fields);
                                                             load();
                                                             m_modified = true;
                                                             EnableGetFromIED(isLinkConnected());
                                                         },
                                                     .same = &holdsUserFields<cNotify>});
    form().bindText(m_phone, m_work.phoneNumber, phoneLength);
    form().bindNumber(m_delay, m_work.redialInterval, page_range::redialInterval.lowest,
                      page_range::redialInterval.highest);
    form().bindNumber(m_attempts, m_work.maxAttempts, page_range::maxAttempts.lowest, page_range::maxAttempts.highest);
    for (QLineEdit* edit : {m_delay, m_attempts})
        checkOnLeave(edit);

    auto* strategy = named<QGroupBox>("strategyGroup", "Notify Communications Strategy");
    auto* connectBox = named<QGroupBox>("connectGroup", "Connect Using");
    auto* connectGrid = new QGridLayout(connectBox);
    int line = 0;
    connectGrid->addWidget(m_modem, line, 0);
    connectGrid->addWidget(m_phoneLabel, line, 1);
    connectGrid->addWidget(m_phone, line++, 2);
    if (m_internalModem)
        connectGrid->addWidget(m_internalModem, line++, 0);
    connectGrid->addWidget(m_lan, line, 0);
    connectGrid->addWidget(m_addressLabel, line, 1);
    connectGrid->addWidget(m_address, line++, 2);
    connectGrid->addWidget(m_doNotConnect, line, 0);
    connectGrid->setColumnStretch(3, 1);

    auto* retry = named<QGroupBox>("retryGroup", "Retry Attempts");
    auto* retryGrid = new QGridLayout(retry);
    retryGrid->addWidget(m_attemptsLabel, 0, 0);
    retryGrid->addWidget(m_attempts, 0, 1);
    retryGrid->addWidget(m_delayLabel, 1, 0);
    retryGrid->addWidget(m_delay, 1, 1);
    retryGrid->addWidget(m_delayUnits, 1, 2);
    retryGrid->setColumnStretch(3, 1);

    auto* priority = new QHBoxLayout;
    priority->addWidget(m_priorityLabel);
    priority->addWidget(m_priority);
    priority->addStretch();

    auto* inner = new QVBoxLayout(strategy);
    inner->addWidget(connectBox);
    inner->addWidget(retry);
    inner->addLayout(priority);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(strategy);
    whole->addStretch();

    connect(m_modes, &QButtonGroup::idClicked, this, [this] {
        if (!m_initialized)
            return;
        store();
        enableControls();
    });
    connect(m_phone, &QLineEdit::textEdited, this, [this] {
        store();
        edited();
    });
    connect(m_address, &QLineEdit::textEdited, this, [this] {
        store();
        edited();
    });
    for (QLineEdit* edit : {m_attempts, m_delay})
        connect(edit, &QLineEdit::textEdited, this, &cNotifyPage::edited);
    connect(m_priority, &QComboBox::activated, this, &cNotifyPage::edited);
}

void cNotifyPage::edited()
{
    if (!m_initialized || !m_haveSettings)
        return;
    EnableSave(true);
    EnableGetFromIED(true);
}

void cNotifyPage::OnInitialUpdate()
{
    m_work.phoneNumber = "1";
    m_work.redialInterval = 5;
    m_work.maxAttempts = 10;
    m_version = GetDocument() ? GetDocument()->GetCommVersion() : 0;
    m_initialized = true;
    m_modified = false;
    form().fill();
    if (isVisibleTo(window()))
        refresh();
    else
        enableControls();
}

bool cNotifyPage::loadFromFrame()
{
    cUtilityMgrFrame* owner = frame();
    cNotify* shared = owner ? owner->GetNotifySettings() : nullptr;
    if (isDestroyed() || !shared)
        return false;
    m_shared = shared;
    m_work = *shared;
    m_changes.reset(m_work);
    m_haveSettings = true;
    if (!m_ports)
        m_ports = owner->notifyPorts();
    if (!m_ports)
        return false;
    load();
    return true;
}

void cNotifyPage::refresh()
{
    EnableSave(false);
    EnableGetFromIED(false);
    {
        const Busy busy(*this);
        if (!m_loaded && isLinkConnected())
            m_loaded = loadFromFrame();
        if (isDestroyed())
            return;
    }
    if (m_loaded) {
        load();
        // Edits that a failed save left are shown again, with Save.
        const bool on = m_modified && isLinkConnected();
        EnableSave(on);
        EnableGetFromIED(on);
        offerKeptEdits();
    } else {
        enableControls();
    }
}

void cNotifyPage::checkMode(int mode)
{
    QAbstractButton* button = m_modes->button(mode);
    (button ? button : m_modem)->setChecked(true);
}

void cNotifyPage::load()
{
    form().fill();
    const NotifyPorts ports = m_ports.value_or(NotifyPorts{});
    const bool network = m_version >= linkwell::since_version::networkNotification;
    if (!network) {
        const bool hasModem = ports.modem || ports.modemInstalled;
        m_work.connectionMode = hasModem && !m_work.phoneNumber.isEmpty() ? cNotify::Modem : cNotify::DoNotConnect;
        m_address->clear();
    } else {
        if (!m_second) {
            // A way that the recorder no longer has gives way to one that it has.
            if (m_work.connectionMode == cNotify::Modem && !ports.modem)
                m_work.connectionMode = ports.lanInstalled ? cNotify::Lan : cNotify::DoNotConnect;
            else if (m_work.connectionMode == cNotify::Lan && !ports.lanInstalled)
                m_work.connectionMode = ports.modem ? cNotify::Modem : cNotify::DoNotConnect;
        }
        showAddress();
    }
    checkMode(m_work.connectionMode);
    const bool notifies = m_work.newRecordFlag != 0 && page_range::notifyPriority.holds(m_work.minPriority);
    m_priority->setCurrentIndex(notifies ? m_work.minPriority : int(priorities.size()) - 1);
    enableControls();
    m_modified = m_shared && m_changes.holdsEdits(m_work);
}

void cNotifyPage::enableControls()
{
    const NotifyPorts ports = m_ports.value_or(NotifyPorts{});
    const bool on = m_loaded && isLinkConnected();
    const bool network = m_version >= linkwell::since_version::networkNotification;
    const int mode = m_work.connectionMode;
    if (!network) {
        for (QAbstractButton* button : m_modes->buttons())
            button->setEnabled(false);
        const bool hasModem = ports.modem || ports.modemInstalled;
        m_phone->setEnabled(on && hasModem);
        m_phoneLabel->setEnabled(hasModem);
    } else if (!m_second) {
        m_modem->setEnabled(on && ports.modem);
        m_lan->setEnabled(on && ports.lanInstalled);
        m_doNotConnect->setEnabled(on);
        m_phone->setEnabled(on && mode == cNotify::Modem);
        m_phoneLabel->setEnabled(mode == cNotify::Modem);
    } else {
        const bool external = ports.modem && ports.pmuMode != 2;
        const bool internal = ports.modemInstalled && ports.pmuMode != 1;
        m_modem->setEnabled(on && external);
        m_internalModem->setEnabled(on && internal);
        m_lan->setEnabled(on && ports.lanInstalled);
        m_doNotConnect->setEnabled(on);
        m_phone->setEnabled(on && (external || internal));
        m_phoneLabel->setEnabled(external || internal);
    }
    m_addressLabel->setEnabled(network && ports.lanInstalled);
    m_address->setEnabled(on && network && mode == cNotify::Lan);
    const bool calls = mode != cNotify::DoNotConnect;
    for (QWidget* control : std::initializer_list<QWidget*>{m_attempts, m_delay, m_priority})
        control->setEnabled(on && calls);
    for (QWidget* label : std::initializer_list<QWidget*>{m_attemptsLabel, m_delayLabel, m_delayUnits, m_priorityLabel})
        label->setEnabled(calls);
}

int cNotifyPage::modeOfButtons() const
{
    if (!m_second)
        return m_modes->checkedId() >= 0 ? m_modes->checkedId() : m_work.connectionMode;
    // The first way that is both offered and chosen.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_modem), static_cast<QAbstractButton*>(m_lan),
          static_cast<QAbstractButton*>(m_doNotConnect), static_cast<QAbstractButton*>(m_internalModem)}) {
        if (button->isEnabled() && button->isChecked())
            return m_modes->id(button);
    }
    return m_work.connectionMode;
}

bool cNotifyPage::store()
{
    if (!form().commit())
        return false;
    takeControls();
    if (m_loaded && m_shared) {
        m_modified = m_changes.holdsEdits(m_work);
        const bool on = m_modified && isLinkConnected();
        EnableSave(on);
        EnableGetFromIED(on);
    }
    return true;
}

void cNotifyPage::showAddress()
{
    if (m_work.ipAddress.value != 0)
        m_address->setAddress(m_work.ipAddress.value);
    else
        m_address->clear();
    // Shown as the recorder holds it, marked, until the user types an address over it.
    const QString unread =
        m_work.unreadAddress.isEmpty() ? QString() : QString("%1 (not read)").arg(m_work.unreadAddress);
    m_address->setPlaceholderText(unread);
    // Wide enough for the whole of the recorder's text, beside the widest address.
    const int widest = m_address->fontMetrics().horizontalAdvance("000.000.000.000") + 16;
    const int shown = m_address->fontMetrics().horizontalAdvance(unread) + 16;
    m_address->setMinimumWidth(unread.isEmpty() ? 0 : shown);
    m_address->setMaximumWidth(std::max(widest, shown));
    m_address->setToolTip(unread.isEmpty() ? QString()
                                           : "The IED holds this text, which is no address: it stays as it is "
                                             "unless you type an address here.");
}

void cNotifyPage::takeControls()
{
    if (m_version >= linkwell::since_version::networkNotification) {
        m_work.connectionMode = modeOfButtons();
        // An empty field is no address, shown empty too, unless it stands for a text of the recorder's that did not
        // read, which stays as it is; an address that the user gives replaces that text, and a part of one waits to
        // be mended, as Save refuses it.
        if (m_address->text().trimmed().isEmpty()) {
            if (m_work.unreadAddress.isEmpty())
                m_work.ipAddress.value = 0;
        } else if (const std::optional<std::uint32_t> address = m_address->address()) {
            m_work.ipAddress.value = *address;
            m_work.unreadAddress.clear();
        }
    } else {
        const NotifyPorts ports = m_ports.value_or(NotifyPorts{});
        const bool hasModem = ports.modem || ports.modemInstalled;
        m_work.connectionMode = hasModem && !m_work.phoneNumber.isEmpty() ? cNotify::Modem : cNotify::DoNotConnect;
    }
    const QString priority = m_priority->currentText();
    const bool notifies = !priority.isEmpty() && priority[0].isDigit();
    m_work.newRecordFlag = notifies ? 1 : 0;
    m_work.minPriority = notifies ? priority.section(' ', 0, 0).toInt() : 0;
}

void cNotifyPage::SaveToIED()
{
    saveNotify();
}

bool cNotifyPage::saveNotify()
{
    if (m_address->isEnabled() && !m_address->text().trimmed().isEmpty() && !m_address->address()) {
        prompts::show({.text = "Invalid IP Address entry: please enter an address of four numbers from 0 to 255.",
                       .caption = "Saving Notify Settings",
                       .icon = prompts::Icon::Warning});
        m_address->setFocus();
        m_address->selectAll();
        return false;
    }
    if (!store())
        return false;
    const bool byModem =
        m_work.connectionMode == cNotify::Modem || (m_second && m_work.connectionMode == cNotify::InternalModem);
    if (m_work.phoneNumber.isEmpty() && byModem) {
        prompts::show({.text = "No Phone Number provided for notification by modem:\nNotify Settings not saved",
                       .caption = "Saving Notify Settings",
                       .icon = prompts::Icon::Error});
        return false;
    }
    const auto tell = [this](Status) {
        prompts::show({.text = "Unable to save, possible cause:  no connection to IED or Communication to IED failure",
                       .caption = QString("Saving Notify Settings to %1...").arg(deviceName()),
                       .icon = prompts::Icon::Error});
    };
    Status status = linkwell::result::Failed;
    cUtilityMgrFrame* owner = frame();
    if (m_haveSettings && m_shared && owner) {
        // The shared copy is the recorder's: it takes the edits only once the recorder has.
        status = runSave(
            "Notify Settings", HoldMain::No,
            [&] {
                SaveStep step;
                step.status = owner->sendNotifySettings(m_work, m_changes, &step.readFailed);
                return step;
            },
            tell);
        if (isDestroyed())
            return false;
    } else {
        tell(status);
    }
    if (status != linkwell::result::Ok) {
        EnableSave(isLinkConnected());
        EnableGetFromIED(isLinkConnected());
        return false;
    }
    if (!confirmSaved())
        return false;
    m_modified = false;
    EnableSave(false);
    EnableGetFromIED(false);
    m_work = *m_shared;
    m_changes.reset(m_work);
    load();
    return true;
}

void cNotifyPage::RestoreFromIED()
{
    if (!m_haveSettings || !m_shared) {
        prompts::show({.text = "Unable to get Notify Settings from IED, possible cause:  no connection to IED",
                       .caption = QString("Querying for Notify Settings from IED %1...").arg(deviceName()),
                       .icon = prompts::Icon::Error});
        return;
    }
    m_work = *m_shared;
    m_changes.reset(m_work);
    load();
    m_modified = false;
    EnableSave(false);
    EnableGetFromIED(false);
}

bool cNotifyPage::askToSave()
{
    return prompts::show({.text = QString("You have changed Notify Setting(s).  Would you like to save the changes to "
                                          "%1?")
                                      .arg(deviceName()),
                          .caption = "Notify Settings have Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cNotifyPage::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialized)
        return;
    if (show) {
        refresh();
        return;
    }
    if (!m_loaded || !store() || !m_modified || !m_haveSettings)
        return;
    if (askToSave()) {
        if (!saveNotify())
            comeBackToFront();
        return;
    }
    m_work = *m_shared;
    m_changes.reset(m_work);
    m_modified = false;
    load();
}

bool cNotifyPage::offerToSave()
{
    return !(m_loaded && m_initialized && store() && m_modified && m_haveSettings && askToSave() && !saveNotify());
}

void cNotifyPage::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    cUtilityRHSView::OnClose();
}

void cNotifyPage::OnConnectionChanged(bool connected)
{
    if (!connected) {
        m_haveSettings = false;
        m_loaded = false;
        m_shared = nullptr;
        EnableSave(false);
        EnableGetFromIED(false);
    }
    enableControls();
}

void cNotifyPage::OnOtherUpdate(View* sender, const Hint& hint)
{
    cUtilityRHSView::OnOtherUpdate(sender, hint);
    // The port pages have replaced the notification settings.
    if (hint.id() == keelson::HintPortSettingsChanged) {
        m_shared = nullptr;
        if (cUtilityMgrFrame* owner = frame())
            owner->forgetNotifySettings();
        m_loaded = false;
        m_ports.reset();
        if (isVisible())
            refresh();
    }
}

} // namespace zek::toolhall
