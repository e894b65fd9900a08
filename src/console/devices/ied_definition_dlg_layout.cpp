// The dialog's controls and their places.
#include "console/devices/ied_definition_dlg.h"

#include "console/devices/device_folder_field.h"
#include "console/settings/folder_row.h"
#include "console_framework/ui/controls/edit_phone_number.h"
#include "console_framework/ui/dialogs/ok_cancel_buttons.h"
#include "platform/ui/commands.h"
#include "platform/ui/form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace zek::bridgedeck {

using namespace keelson;

namespace {

constexpr int maxNameLength = 20;

QLineEdit* textField(const QString& name, int maximumLength)
{
    auto* field = named<QLineEdit>(name);
    field->setMaxLength(maximumLength);
    return field;
}

QLineEdit* addressField(const QString& name)
{
    static const QRegularExpression fourOctets(R"((25[0-5]|2[0-4]\d|1?\d?\d)(\.(?1)){3})");
    auto* field = named<QLineEdit>(name);
    field->setValidator(new QRegularExpressionValidator(fourOctets, field));
    field->setPlaceholderText("0.0.0.0");
    return field;
}

} // namespace

void cIEDDefinitionDlg::createLayout()
{
    constexpr int margin = 16;
    constexpr int width = 600;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    // Nothing in it would use more room, so the window keeps its size, as the console's other dialogs do.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* identity = createIdentityGroup();
    identity->setMinimumWidth(width - 2 * margin);
    layout->addWidget(identity);
    layout->addWidget(createLinkGroup());
    layout->addWidget(createFolderGroup());
    layout->addStretch();

    layout->addWidget(keelson::okCancelButtons(this));
}

QWidget* cIEDDefinitionDlg::createIdentityGroup()
{
    m_name = textField("name", maxNameLength);
    m_serialNumber = textField("serialNumber", sIEDDef::maxSerialNumberLength);
    m_location = textField("location", sIEDDef::maxLocationLength);
    m_comments = textField("comments", sIEDDef::maxCommentsLength);
    m_model = named<QComboBox>("model");
    m_model->addItems({"VORAN R2 - 18 Channels", "VORAN R2 - 36 Channels", "VORAN R3 - 18 Channels",
                       "VORAN R3 - 36 Channels", "VORAN R3 - Cooperative Mode"});
    m_pmuModule = named<QCheckBox>("pmuModule");

    auto* group = new QGroupBox("IED Definition");
    auto* rows = new QFormLayout(group);
    rows->addRow("IED Name:", m_name);
    rows->addRow("IED Serial Number:", m_serialNumber);
    rows->addRow("Location:", m_location);
    rows->addRow("Comments:", m_comments);
    rows->addRow("Model:", m_model);
    rows->addRow("PMU Module:", m_pmuModule);
    return group;
}

QWidget* cIEDDefinitionDlg::createLinkGroup()
{
    m_phoneNumber = named<cEditPhoneNumber>("phoneNumber");
    m_phoneNumber->setMaxLength(sIEDDef::maxPhoneNumberLength);
    m_ipAddress = addressField("ipAddress");
    m_connectThrough = named<QComboBox>("connectThrough");
    m_getInformation = named<QPushButton>("getInformation", suiteIcon("console-read"), "&Get Information From IED");
    m_getInformation->setAutoDefault(false);

    auto* group = new QGroupBox("Communication");
    auto* grid = new QGridLayout(group);
    m_link = new QButtonGroup(this);
    // A link type's number is also its row.
    const auto addLink = [&](LinkType type, const char* name, const char* text) {
        auto* choice = named<QRadioButton>(name, text);
        m_link->addButton(choice, type);
        grid->addWidget(choice, type, 0);
    };
    addLink(SerialLink, "serialLink", "Direct Serial Link");
    addLink(ModemLink, "modemLink", "Modem Link");
    addLink(NetworkLink, "networkLink", "Network Link");
    addLink(ConnectThroughLink, "connectThroughLink", "Connect Through IED:");

    grid->addWidget(new QLabel("Phone Number:"), ModemLink, 1);
    grid->addWidget(m_phoneNumber, ModemLink, 2);
    grid->addWidget(new QLabel("IP Address:"), NetworkLink, 1);
    grid->addWidget(m_ipAddress, NetworkLink, 2);
    grid->addWidget(m_connectThrough, ConnectThroughLink, 1, 1, 2);
    grid->addWidget(m_getInformation, grid->rowCount(), 1, 1, 2, Qt::AlignRight);
    grid->setRowMinimumHeight(SerialLink, m_phoneNumber->sizeHint().height());
    return group;
}

QWidget* cIEDDefinitionDlg::createFolderGroup()
{
    constexpr char browserTitle[] = "Choose Settings Directory:";
    m_recordsFolder = named<DeviceFolderField>("recordsFolder");
    m_configsFolder = named<DeviceFolderField>("configsFolder");

    auto* group = new QGroupBox("Folders");
    auto* rows = new QFormLayout(group);
    rows->addRow("Recordings Folder:", folderRow(m_recordsFolder, browserTitle));
    rows->addRow("Configs Folder:", folderRow(m_configsFolder, browserTitle));
    return group;
}

} // namespace zek::bridgedeck
