// The form and its list of definitions.
#include "console/devices/select_ied_child.h"

#include "console/bridgedeck_frame.h"
#include "console/commands.h"
#include "console/devices/device_database.h"
#include "console/devices/ied_definition_dlg.h"
#include "console/main_menu/main_menu_frame.h"
#include "console/main_menu/main_menu_lhs_view.h"
#include "console/main_menu/mm_command.h"
#include "console/splash_wnd.h"
#include "console/system_doc.h"
#include "device_comms/link/comm_base.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zek::bridgedeck {

using keelson::cIEDDef;

namespace {

constexpr int controlHeight = 32;
constexpr int spacing = 10;

QPushButton* makeButton(const QString& name, const QString& icon, const QString& text)
{
    auto* button = named<QPushButton>(name, suiteIcon(icon), text);
    button->setMinimumHeight(controlHeight);
    return button;
}

QLayout* makeHeading()
{
    constexpr int iconSize = 48;
    constexpr double titleScale = 1.7;
    auto* icon = new QLabel;
    icon->setPixmap(suiteIcon("console-application").pixmap(iconSize));

    auto* title = new QLabel(productTitle);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * titleScale);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    auto* advice = new QLabel("Select an IED and connect, then open a manager on the left.");
    advice->setForegroundRole(QPalette::PlaceholderText);
    advice->setWordWrap(true);

    auto* heading = new QGridLayout;
    heading->setHorizontalSpacing(spacing + spacing / 2);
    heading->setVerticalSpacing(0);
    heading->addWidget(icon, 0, 0, 2, 1);
    heading->addWidget(title, 0, 1);
    heading->addWidget(advice, 1, 1);
    heading->setColumnStretch(1, 1);
    return heading;
}

} // namespace

cSelectIEDChild::Busy::Busy(cSelectIEDChild& form)
    : m_form(&form), m_focus(QApplication::focusWidget()), m_busy(std::in_place, form)
{
    form.updateControls();
}

cSelectIEDChild::Busy::~Busy()
{
    m_busy.reset();
    if (!m_form)
        return;
    m_form->updateControls();
    if (m_focus && m_focus->isVisible())
        m_focus->setFocus();
    if (!m_form->isBusy() && m_form->m_waitingNotice)
        keelson::postConsoleNotice(*std::exchange(m_form->m_waitingNotice, std::nullopt));
}

cSelectIEDChild::cSelectIEDChild()
    : m_devices(named<QComboBox>("devices")), m_add(makeButton("add", "console-add", "Add &New")),
      m_edit(makeButton("edit", "console-edit", "&Edit")), m_delete(makeButton("delete", "console-delete", "&Delete")),
      m_connect(makeButton("connect", "console-connect", "&Connect"))
{
    createLayout();
    // A recorder that has gone quiet is a lost link too, whichever service's request found it out.
    linkwell::cCommBase::SetUnansweredHandler([] { keelson::postConsoleNotice(keelson::ConsoleNotice::LinkLost); });
    constexpr auto retryPeriod = 100ms;
    m_lostLinkRetry.setSingleShot(true);
    m_lostLinkRetry.setInterval(retryPeriod);
    connect(&m_lostLinkRetry, &QTimer::timeout, this, [this] { OnConsoleNotice(keelson::ConsoleNotice::LinkLost); });
    connect(m_devices, &QComboBox::activated, this, &cSelectIEDChild::OnSelectDevice);
    connect(m_add, &QPushButton::clicked, this, &cSelectIEDChild::OnAddNew);
    connect(m_edit, &QPushButton::clicked, this, &cSelectIEDChild::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &cSelectIEDChild::OnDelete);
    connect(m_connect, &QPushButton::clicked, this, [this] {
        if (IsDeviceConnected())
            disconnectDevice();
        else
            connectDevice();
    });
}

void cSelectIEDChild::createLayout()
{
    constexpr int widestCard = 560;
    constexpr int margin = 16;
    constexpr int connectWidth = 124;
    m_devices->setMinimumHeight(controlHeight);
    m_devices->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_connect->setMinimumWidth(connectWidth);

    auto* group = named<QGroupBox>("selectIed", "Select IED");
    auto* controls = new QGridLayout(group);
    controls->setContentsMargins(margin, margin, margin, margin);
    controls->setSpacing(spacing);
    controls->addWidget(m_devices, 0, 0, 1, 3);
    controls->addWidget(m_connect, 0, 3);
    controls->addWidget(m_add, 1, 0);
    controls->addWidget(m_edit, 1, 1);
    controls->addWidget(m_delete, 1, 2);

    auto* card = new QWidget;
    card->setMaximumWidth(widestCard);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins({});
    rows->addStretch(2);
    rows->addLayout(makeHeading());
    rows->addSpacing(margin);
    rows->addWidget(group);
    rows->addStretch(3);

    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(card, 1);
    layout->addStretch();
}

cMainMenuFrame& cSelectIEDChild::frame() const
{
    return cMainMenuFrame::of(*this);
}

LinkDisplay cSelectIEDChild::linkDisplay()
{
    return {window(), frame().mainWindow().connectionPane()};
}

void cSelectIEDChild::OnInitialUpdate()
{
    // First, so that it cannot cover the conversion's question.
    CSplashWnd::HideSplash();
    if (convertOldDatabase()) {
        fillList(cIEDDef::GetActiveIED().value_or(QString()));
    } else {
        showCurrentDevice();
        updateControls();
    }
    (m_def.name.isEmpty() ? m_add : m_connect)->setFocus();
}

void cSelectIEDChild::fillList(const QString& name, int place)
{
    m_devices->clear();
    for (const QString& each : deviceNames())
        m_devices->addItem(suiteIcon("console-device"), each);
    if (const int found = m_devices->findText(name, Qt::MatchFixedString); found >= 0)
        place = found;
    m_devices->setCurrentIndex(place < m_devices->count() ? place : 0);
    OnSelectDevice();
}

void cSelectIEDChild::OnSelectDevice()
{
    const Busy busy(*this);
    // A damaged definition still gets its name, so that it can be edited or deleted; it inherits nothing from the
    // device chosen before.
    m_def = cIEDDef();
    m_def.name = m_devices->currentText();
    if (!m_def.name.isEmpty()) {
        m_def.ReadFromRegistry(m_def.name);
        cIEDDef::SetActiveIED(m_def.name);
    }
    cSystemDoc& document = cSystemDoc::get();
    document.mActiveIED = m_def;
    document.SetCurrentDevice();

    showCurrentDevice();
    frame().mainWindow().SetConnectionText("Not Connected");
    frame().managerTree().RefreshTree(false);
}

void cSelectIEDChild::showCurrentDevice()
{
    frame().mainWindow().SetStatusText(m_def.name.isEmpty() ? "No IED Selected"
                                                            : format("Current IED:  %s", m_def.name));
}

void cSelectIEDChild::OnAddNew()
{
    cIEDDef device;
    if (cIEDDefinitionDlg(device, "Add New IED ...", linkDisplay()).exec() != QDialog::Accepted)
        return;
    if (storeDevice(device, {}))
        fillList(device.name);
    else
        prompts::inform(format("Unable to add the new IED definition of '%s' to registry", device.name),
                        "Add IED definition");
}

void cSelectIEDChild::OnEdit()
{
    if (m_def.name.isEmpty()) {
        prompts::warn("No IED is selected for editing.");
        return;
    }
    cIEDDef device = m_def;
    if (cIEDDefinitionDlg(device, "Edit IED ...", linkDisplay()).exec() != QDialog::Accepted)
        return;
    if (storeDevice(device, m_def.name))
        fillList(device.name);
    else
        prompts::error("Unable to write IED definition to registry", "Edit IED definition");
}

void cSelectIEDChild::OnDelete()
{
    const prompts::Message question{.text =
                                        format("Are you sure you want to remove '%s' from the IED list?", m_def.name),
                                    .caption = "Confirm Delete IED...",
                                    .icon = prompts::Icon::Question,
                                    .buttons = prompts::Buttons::OkCancel,
                                    .defaultAnswer = prompts::Answer::Cancel};
    if (prompts::show(question) == prompts::Answer::Ok && cIEDDef::DeleteFromRegistry(m_def.name))
        fillList({}, m_devices->currentIndex());
}

void cSelectIEDChild::updateControls()
{
    const bool idle = !isBusy();
    const bool connected = IsDeviceConnected();
    const bool hasDevice = !m_def.name.isEmpty();
    m_devices->setEnabled(idle && !connected);
    m_add->setEnabled(idle && !connected);
    m_edit->setEnabled(idle && !connected && hasDevice);
    m_delete->setEnabled(idle && !connected && hasDevice);
    m_connect->setEnabled(idle && hasDevice);
    m_connect->setText(connected ? "Dis&connect" : "&Connect");
    m_connect->setIcon(suiteIcon(connected ? "console-disconnect" : "console-connect"));

    frame().managerTree().setEnabled(idle);
    frame().mainWindow().router().scheduleUpdate();
}

} // namespace zek::bridgedeck
