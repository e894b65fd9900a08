// The dialog's rules, and its reading of the recorder.
#include "console/devices/ied_definition_dlg.h"

#include "console/devices/device_database.h"
#include "console/devices/device_folder_field.h"
#include "console/links/device_report.h"
#include "console/settings/folder_row.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/routes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zek::bridgedeck {

using namespace keelson;

namespace {

bool isR2(int model)
{
    return model == R2With18Channels || model == R2With36Channels;
}

bool isR3(int model)
{
    return model == R3With18Channels || model == R3With36Channels;
}

QString withoutLeadingBlanks(const QString& text)
{
    const auto first = std::ranges::find_if_not(text, [](QChar character) { return character.isSpace(); });
    return text.mid(first - text.begin());
}

} // namespace

cIEDDefinitionDlg::cIEDDefinitionDlg(cIEDDef& device, const QString& title, const LinkDisplay& display)
    : QDialog(display.parent), m_device(device), m_working(device), m_statusPane(display.statusPane)
{
    setWindowTitle(title);
    createLayout();
    if (m_working.name.isEmpty())
        m_working.generation = R3With36Channels;
    showDefinition();

    const cIEDDef::Folders defaults = device.GetDefaultDirNames().value_or(cIEDDef::Folders());
    m_recordsFolder->setFollowing(equalsIgnoreCase(device.recordsFolder, defaults.records));
    m_configsFolder->setFollowing(equalsIgnoreCase(device.configsFolder, defaults.configs));
    connectControls();
}

void cIEDDefinitionDlg::connectControls()
{
    connect(m_name, &QLineEdit::textEdited, this, &cIEDDefinitionDlg::OnNameEdited);
    connect(m_model, &QComboBox::activated, this, [this] {
        m_working.connectThrough = m_connectThrough->currentText();
        OnModelChanged();
    });
    connect(m_pmuModule, &QCheckBox::clicked, this, [this](bool checked) { m_working.hasPmuModule = checked; });
    connect(m_link, &QButtonGroup::idClicked, this, &cIEDDefinitionDlg::updateEnabling);
    connect(m_phoneNumber, &QLineEdit::textChanged, this, &cIEDDefinitionDlg::updateEnabling);
    connect(m_ipAddress, &QLineEdit::textChanged, this, &cIEDDefinitionDlg::updateEnabling);
    connect(m_getInformation, &QPushButton::clicked, this, &cIEDDefinitionDlg::OnGetInformation);
}

void cIEDDefinitionDlg::showDefinition()
{
    m_lastValidName = m_working.name;
    m_name->setText(m_working.name);
    m_serialNumber->setText(m_working.serialNumber);
    m_location->setText(m_working.location);
    m_comments->setText(m_working.comments);
    m_model->setCurrentIndex(m_working.generation - 1);
    if (cIEDDef::IsValidConnectionMode(m_working.linkType))
        m_link->button(m_working.linkType)->setChecked(true);
    m_phoneNumber->setText(m_working.phoneNumber);
    m_ipAddress->setText(m_working.ipAddress != 0 ? m_working.GetIPAddressText() : QString());
    m_recordsFolder->setText(m_working.recordsFolder);
    m_configsFolder->setText(m_working.configsFolder);
    OnModelChanged();
}

void cIEDDefinitionDlg::readControls()
{
    m_working.name = m_name->text().trimmed();
    m_working.serialNumber = m_serialNumber->text();
    m_working.location = m_location->text();
    m_working.comments = m_comments->text();
    if (selectedModel() != 0)
        m_working.generation = std::int16_t(selectedModel());
    m_working.hasPmuModule = m_pmuModule->isChecked();
    m_working.linkType = std::int16_t(m_link->checkedId());
    if (m_working.linkType == ModemLink)
        m_working.phoneNumber = m_phoneNumber->text();
    if (const auto address = typedAddress())
        m_working.ipAddress = *address;
    m_working.connectThrough = m_connectThrough->currentText();
    m_working.recordsFolder = m_recordsFolder->text().trimmed();
    m_working.configsFolder = m_configsFolder->text().trimmed();
}

std::optional<std::uint32_t> cIEDDefinitionDlg::typedAddress() const
{
    // Empty for a recorder reached by a serial line or a modem; otherwise four numbers, whole.
    const QString text = m_ipAddress->text().trimmed();
    return text.isEmpty() ? std::optional<std::uint32_t>(0) : net::parseAddress(text);
}

int cIEDDefinitionDlg::selectedModel() const
{
    return m_model->currentIndex() + 1;
}

void cIEDDefinitionDlg::OnModelChanged()
{
    const int model = selectedModel();
    if (model == CooperativeGroup)
        m_link->button(ConnectThroughLink)->setChecked(true);
    else if (isR2(model) && m_link->checkedId() == ConnectThroughLink)
        m_link->button(SerialLink)->setChecked(true);

    m_pmuModule->setEnabled(isR3(model));
    m_pmuModule->setChecked(isR3(model) && m_working.hasPmuModule);
    fillConnectThroughList();
    updateEnabling();
}

void cIEDDefinitionDlg::fillConnectThroughList()
{
    const bool networkWillDo = selectedModel() == CooperativeGroup;
    m_connectThrough->clear();
    for (const QString& name : deviceNames()) {
        cIEDDef other;
        if (equalsIgnoreCase(name, m_device.name) || !other.ReadFromRegistry(name) || !isR3(other.generation))
            continue;
        if (other.linkType != ConnectThroughLink && (networkWillDo || other.linkType != NetworkLink))
            m_connectThrough->addItem(name);
    }
    m_connectThrough->setCurrentIndex(m_connectThrough->findText(m_working.connectThrough, Qt::MatchFixedString));
}

void cIEDDefinitionDlg::updateEnabling()
{
    const bool single = selectedModel() != CooperativeGroup;
    for (const LinkType type : {SerialLink, ModemLink, NetworkLink})
        m_link->button(type)->setEnabled(single);
    m_link->button(ConnectThroughLink)->setEnabled(!isR2(selectedModel()));

    const int link = m_link->checkedId();
    m_phoneNumber->setEnabled(link == ModemLink);
    m_ipAddress->setEnabled(single);
    m_connectThrough->setEnabled(link == ConnectThroughLink);
    m_configsFolder->parentWidget()->setEnabled(single);

    const bool canDial = link == SerialLink || link == ConnectThroughLink ||
                         (link == ModemLink && !m_phoneNumber->text().isEmpty()) ||
                         (link == NetworkLink && !m_ipAddress->text().isEmpty());
    m_getInformation->setEnabled(single && canDial);
}

void cIEDDefinitionDlg::OnNameEdited()
{
    const QString typed = m_name->text();
    const QString name = withoutLeadingBlanks(typed);
    if (name.isEmpty()) {
        m_lastValidName = typed;
        return;
    }
    if (cIEDDef::IsValidIEDName(name)) {
        m_lastValidName = name;
        followName(name.trimmed());
    } else {
        prompts::beep();
    }

    if (typed != m_lastValidName) {
        const int caret = m_name->cursorPosition() - int(typed.size() - m_lastValidName.size());
        m_name->setText(m_lastValidName);
        m_name->setCursorPosition(std::max(caret, 0));
    }
}

void cIEDDefinitionDlg::followName(const QString& name)
{
    m_working.name = name;
    if (const auto defaults = m_working.GetDefaultDirNames()) {
        m_recordsFolder->follow(defaults->records);
        m_configsFolder->follow(defaults->configs);
    }
}

void cIEDDefinitionDlg::OnGetInformation()
{
    readControls();
    // The wait box belongs to the dialog, and its Cancel must stay alive.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto setReading = [&](bool reading) {
        m_reading = reading;
        for (QWidget* control : controls)
            control->setDisabled(reading);
    };
    setReading(true);
    const auto report = DeviceReport::read(m_working, {this, m_statusPane});
    setReading(false);
    if (m_statusPane)
        m_statusPane->setText("Not Connected");
    if (!report)
        return;

    adoptReportedName(report->unit.unitId.trimmed());
    report->applyTo(m_working);
    showDefinition();
}

void cIEDDefinitionDlg::adoptReportedName(const QString& name)
{
    if (name.isEmpty() || equalsIgnoreCase(name, m_working.name))
        return;
    if (m_working.ReadFromRegistry(name))
        showDefinition();
    m_recordsFolder->setFollowing(true);
    m_configsFolder->setFollowing(true);
    if (cIEDDef::IsValidIEDName(name)) {
        m_name->setText(name);
        followName(name);
    }
    readControls();
}

void cIEDDefinitionDlg::accept()
{
    readControls();
    if (!cIEDDef::IsValidIEDName(m_working.name)) {
        prompts::warn("Invalid IEDName entry: IED Name must\n- be non-empty\n- begin with a letter\n"
                      "- contain only Letters, digits, hyphens or spaces.");
        m_name->setFocus();
        return;
    }
    if (!typedAddress()) {
        prompts::warn("Invalid IP Address entry: an IP Address must be four numbers from 0 to 255, such as "
                      "192.168.0.10.");
        m_ipAddress->setFocus();
        return;
    }
    if (!createFolders() || !mayTakeName())
        return;
    m_device = m_working;
    QDialog::accept();
}

void cIEDDefinitionDlg::reject()
{
    if (!m_reading)
        QDialog::reject();
}

bool cIEDDefinitionDlg::createFolders() const
{
    const auto create = [](const QString& folder, const char* kind, const char* caption) {
        const bool created = createFolder(folder);
        if (!created)
            prompts::warn(format("Bridgedeck is unable to create the\nspecified %s directory for this IED", kind),
                          caption);
        return created;
    };
    return create(m_working.recordsFolder, "records", "Creating Records directory") &&
           create(m_working.configsFolder, "settings", "Creating Settings directory");
}

bool cIEDDefinitionDlg::mayTakeName() const
{
    if (equalsIgnoreCase(m_working.name, m_device.name) || !m_working.Exist())
        return true;
    return prompts::show(
               {.text = format("This IED entry '%s' already exists.  Do you wish to overwrite the existing entry?",
                               m_working.name),
                .caption = "IED already exists...",
                .icon = prompts::Icon::Question,
                .buttons = prompts::Buttons::YesNo,
                .defaultAnswer = prompts::Answer::No}) == prompts::Answer::Yes;
}

} // namespace zek::bridgedeck
