#include "plugins/utilities/identification_page.h"

#include "console_framework/core/ied_def.h"
#include "platform/core/prompts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zek::toolhall {

namespace {

constexpr const char* group = "Unit Identification";
constexpr int textLength = 20; // and a zero on the wire
constexpr int firstPmuSettingsVersion = 201;

QLabel* boldLabel(const QString& name, const QString& text)
{
    auto* label = named<QLabel>(name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

cIEDIdentificationView::cIEDIdentificationView() : cUtilityRHSView(UtilityPage::Identification)
{
    setObjectName("identificationPage");
    keelson::sUnitIdent& edits = m_settings.edits();

    m_model = boldLabel("model", {});
    m_serialNumber = boldLabel("serialNumber", {});
    m_unitId = form().bindText(named<QLineEdit>("unitId"), edits.unitId, textLength);
    m_firmware = boldLabel("firmwareVersion", {});
    m_settingsVersion = boldLabel("settingsVersion", "Unknown");
    m_commVersion = boldLabel("commVersion", "Unknown");
    m_frequency = boldLabel("frequency", "XX");
    m_stationName = form().bindText(named<QLineEdit>("stationName"), edits.stationName, textLength);
    m_stationNumber = form().bindText(named<QLineEdit>("stationNumber"), edits.stationNumber, textLength);
    m_location = form().bindText(named<QLineEdit>("location"), edits.location, textLength);
    m_pmuCaption = named<QLabel>("pmuCaption");
    m_pmuVersion = boldLabel("pmuVersion", {});

    // Room for the longest text the recorder keeps, no wider.
    for (QLineEdit* edit : {m_unitId, m_stationName, m_stationNumber, m_location})
        edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * (textLength + 8));

    auto* frequency = new QHBoxLayout;
    frequency->addWidget(m_frequency);
    frequency->addWidget(new QLabel("Hz"));
    frequency->addStretch();

    auto* box = named<QGroupBox>("identificationGroup", group);
    auto* fields = new QFormLayout(box);
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    fields->addRow("Model:", m_model);
    fields->addRow("Serial Number:", m_serialNumber);
    fields->addRow("Unit ID:", m_unitId);
    fields->addRow("IED Firmware Version:", m_firmware);
    fields->addRow("Required Settings Version:", m_settingsVersion);
    fields->addRow("Communication Version:", m_commVersion);
    fields->addRow("System Frequency:", frequency);
    fields->addRow("Station Name:", m_stationName);
    fields->addRow("Station Number:", m_stationNumber);
    fields->addRow("Location:", m_location);

    auto* pmu = named<QGroupBox>("pmuGroup", "PMU");
    auto* pmuRow = new QHBoxLayout(pmu);
    pmuRow->addWidget(m_pmuCaption);
    pmuRow->addWidget(m_pmuVersion);
    pmuRow->addStretch();
    fields->addRow(pmu);

    auto* page = new QVBoxLayout(this);
    page->addWidget(box);
    page->addStretch();

    connect(m_unitId, &QLineEdit::textEdited, this, &cIEDIdentificationView::onUnitIdEdited);
    for (QLineEdit* edit : {m_stationName, m_stationNumber, m_location})
        connect(edit, &QLineEdit::textEdited, this, [edit] {
            refuseUnheld(edit, &isRecorderCharacter,
                         "A station's name, number and location can hold only Western European text: the recorder "
                         "could not keep any other character as it was typed.",
                         "Unit Identification");
        });
    connect(&form(), &Form::modified, this, [this] {
        EnableCancel(m_settings.isModified());
        EnableGetFromIED(m_settings.isModified());
    });
    track(m_settings, group);
    enableEdits(false);
}

cPageSettings<keelson::sUnitIdent>::Read cIEDIdentificationView::read()
{
    return [this](keelson::sUnitIdent& unit) -> Status {
        const auto service = m_service.get();
        if (!service || !service->IsConnected())
            return linkwell::result::NotConnected;
        return service->GetUnitID(unit, linkwell::AccessCheck::Skip);
    };
}

void cIEDIdentificationView::OnInitialUpdate()
{
    refresh();
    m_initialUpdateDone = true;
}

void cIEDIdentificationView::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialUpdateDone)
        return;
    if (show) {
        refresh();
        return;
    }
    m_settings.hide();
    if (!m_settings.isModified() || !m_service.isConnected())
        return;
    if (!askToSave())
        cancelIdentification();
    else if (!saveIdentification())
        comeBackToFront();
}

bool cIEDIdentificationView::offerToSave()
{
    return !(m_initialUpdateDone && m_settings.isModified() && m_service.isConnected() && askToSave() &&
             !saveIdentification());
}

void cIEDIdentificationView::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    cUtilityRHSView::OnClose();
}

bool cIEDIdentificationView::askToSave()
{
    form().commit();
    const QString device = deviceName();
    return prompts::show({.text = QString("You have changed Unit Identification.  Would you like to save the changes "
                                          "to %1?")
                                      .arg(device),
                          .caption = "Unit Identification has Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cIEDIdentificationView::refresh()
{
    if (!m_service.get() && frame() && isLinkConnected())
        m_service.join();
    if (!m_service.isConnected() || !cUtilityRHSView::refresh(m_settings, read())) {
        enableEdits(false);
        showDeviceTexts();
        return;
    }
    enableEdits(true);
    // A recorder without a unit ID is offered the device's name, as an edit that Save sends.
    if (!m_initialUpdateDone && m_settings.edits().unitId.isEmpty() && keelson::cIEDDef::IsValidIEDName(deviceName())) {
        prompts::show({.text = "Inserting your IED name as the Unit ID field", .caption = group});
        m_unitId->setText(deviceName().left(textLength));
        form().commit();
        m_settings.noteEdited();
    }
    m_firmware->setText(m_settings.edits().firmwareVersion);
    showDeviceTexts();
    showPmuVersion();
    showCommands();
    if (offerKeptEdits())
        showCommands();
}

void cIEDIdentificationView::showCommands()
{
    // The frame takes a page's commands only while it is the active tab, so they are given again on each showing.
    const bool modified = m_settings.isModified() && m_service.isConnected();
    EnableSave(modified);
    EnableCancel(modified);
    EnableGetFromIED(modified);
}

void cIEDIdentificationView::showDeviceTexts()
{
    keelson::cPlugInDocument* document = GetDocument();
    const keelson::sIED_Identification* identification = document ? document->GetIED_Identification() : nullptr;
    if (identification) {
        m_model->setText(QString("%1%2").arg(identification->modelNumber).arg(identification->modelSuffix));
        m_serialNumber->setText(identification->serialNumber);
        m_settingsVersion->setText(QString::number(identification->requiredSettingsVersion));
        if (identification->commVersion != 0)
            m_commVersion->setText(QString::number(identification->commVersion));
    } else if (m_settings.isLoaded()) {
        m_settingsVersion->setText("1");
    }
    if (m_settings.isLoaded() && m_settings.edits().systemFrequency != 0)
        m_frequency->setText(QString::number(m_settings.edits().systemFrequency));
}

void cIEDIdentificationView::showPmuVersion()
{
    const auto service = m_service.get();
    if (!service || !service->IsConnected())
        return;
    linkwell::sICPmuModuleInfo info{};
    if (m_settingsVersion->text().toInt() >= firstPmuSettingsVersion)
        service->GetPMUInfo(info); // a failed read leaves the module "Not Installed"
    const bool installed = info.installed == 1;
    m_pmuVersion->setText(installed ? QString("v%1.%2").arg(info.majorVersion).arg(info.minorVersion)
                                    : QString("Not Installed"));
    m_pmuCaption->setText(installed ? "Version :" : "");
}

void cIEDIdentificationView::enableEdits(bool on)
{
    for (QLineEdit* edit : {m_unitId, m_stationName, m_stationNumber, m_location})
        edit->setEnabled(on);
    if (!on) {
        EnableSave(false);
        EnableCancel(false);
        EnableGetFromIED(false);
    }
}

void cIEDIdentificationView::OnConnectionChanged(bool connected)
{
    if (!connected)
        m_service.leave();
    enableEdits(connected && m_settings.isLoaded());
}

void cIEDIdentificationView::onUnitIdEdited(const QString& text)
{
    const QString trimmed = QString(text).remove(QRegularExpression("^ +"));
    if (trimmed.isEmpty())
        return;
    const int caret = m_unitId->cursorPosition();
    if (keelson::cIEDDef::IsValidIEDName(trimmed)) {
        const int removed = int(text.size() - trimmed.size());
        if (removed > 0) {
            m_unitId->setText(trimmed);
            m_unitId->setCursorPosition(std::max(0, caret - removed));
        }
        return;
    }
    prompts::beep();
    QString kept = text;
    if (caret > 0)
        kept.remove(caret - 1, 1);
    m_unitId->setText(kept);
    m_unitId->setCursorPosition(std::max(0, caret - 1));
}

bool cIEDIdentificationView::saveIdentification()
{
    if (!m_service.get())
        return false;
    if (!m_service.isConnected()) {
        prompts::show({.text = QString("Unable to Save: communication link to %1 does not exist.").arg(deviceName()),
                       .caption = QString("Save Identification to %1...").arg(deviceName()),
                       .icon = prompts::Icon::Error});
        return false;
    }
    const auto send = [this](const keelson::sUnitIdent& unit) -> Status {
        const auto service = m_service.get();
        return service ? service->SetUnitID(unit) : Status(linkwell::result::NotConnected);
    };
    if (!form().commit())
        return false;
    const Status status = runSave(
        group, HoldMain::Yes,
        [&] {
            return SaveStep{m_settings.save(send, read()), m_settings.readFailed()};
        },
        [this](Status) {
            prompts::show(
                {.text = "Fail to save IED Identification to IED, possible cause:  communication to IED failed.",
                 .caption = QString("Save Identification to %1...").arg(deviceName()),
                 .icon = prompts::Icon::Error});
        });
    if (isDestroyed())
        return false;
    if (status != linkwell::result::Ok) {
        // The edits stay, and the recorder's copy is still what it held as far as is known.
        EnableSave(true);
        EnableCancel(true);
        EnableGetFromIED(true);
        return false;
    }
    form().fill();
    m_firmware->setText(m_settings.edits().firmwareVersion);
    EnableSave(false);
    if (!confirmSaved())
        return false;
    EnableCancel(false);
    EnableGetFromIED(false);
    return true;
}

void cIEDIdentificationView::cancelIdentification()
{
    const Status status = whileBusy([this] { return m_settings.reread(read()); });
    if (isDestroyed())
        return;
    if (status != linkwell::result::Ok) {
        // The edits give way all the same, to the values last read: they are not to be asked about again.
        m_settings.cancel();
        form().fill();
        EnableSave(false);
        prompts::show({.text = "Query failure, possible cause:  no connection to IED",
                       .caption = QString("Querying for IED Identification %1...").arg(deviceName()),
                       .icon = prompts::Icon::Error});
        return;
    }
    form().fill();
    m_firmware->setText(m_settings.edits().firmwareVersion);
    EnableSave(false);
    EnableCancel(false);
    EnableGetFromIED(false);
}

void cIEDIdentificationView::SaveToIED()
{
    saveIdentification();
}

void cIEDIdentificationView::CancelChanges()
{
    cancelIdentification();
}

void cIEDIdentificationView::RestoreFromIED()
{
    cancelIdentification();
}

} // namespace zek::toolhall
