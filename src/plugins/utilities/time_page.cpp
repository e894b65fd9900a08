#include "plugins/utilities/time_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/controls/label.h"
#include "device_comms/link/answer_wait.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "plugins/utilities/manual_time_dlg.h"
#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/utility_frame.h"
#include "plugins/utilities/zone_offset_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <bit>
#include <cmath>
#include <utility>

namespace zek::toolhall {

namespace {

constexpr auto tickPeriod = std::chrono::milliseconds(500);
/// As long as the meters give a reading before they grey.
constexpr auto clockOverdueAfter = std::chrono::milliseconds(1500);
constexpr int clockHeight = 24;      // pixels: about 18 points
constexpr int quietClockHeight = 19; // about 14 points
constexpr const char* settingsGroup = "Manual Time Setting";
constexpr const char* displayGroup = "IED Time Display";

QButtonGroup* radioGroup(QWidget* owner, QLayout* layout, const QStringList& names, const QStringList& texts)
{
    auto* group = new QButtonGroup(owner);
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = named<QRadioButton>(names[index], texts[index]);
        group->addButton(button, index);
        layout->addWidget(button);
    }
    return group;
}

void check(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

} // namespace

cTimeControlView::cTimeControlView() : cUtilityRHSView(UtilityPage::Time)
{
    // How the recorder shows its time is sent at once, so only the signal's properties wait for a Save.
    keepThroughLostLink<linkwell::sTimeCoord>(
        "IRIG Time Signal Properties",
        {.mine = [this](bool unconfirmed) -> std::optional<linkwell::sTimeCoord> {
             if (!m_device)
                 return std::nullopt;
             form().store();
             storeSettings();
             if (!unconfirmed && !isModified())
                 return std::nullopt;
             return m_edits;
         },
         .fields = [this] { return m_edited.userFields(m_edits); },
         .recorder = [this]() -> std::optional<linkwell::sTimeCoord> { return m_device; },
         .putBack =
             [this](const linkwell::sTimeCoord& mine, const std::vector<bool>& fields) {
                 const std::int16_t showLocal = m_edits.showLocal;
                 const std::int16_t showDst = m_edits.showDst;
                 m_edits = m_edited.putBack(m_device.value_or(linkwell::sTimeCoord{}), mine, fields);
                 m_edits.showLocal = showLocal;
                 m_edits.showDst = showDst;
                 showSettings();
             },
         .same = &holdsUserFields<linkwell::sTimeCoord>});
    setObjectName("timePage");

    m_clock = named<keelson::CLabel>("clock");
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setMinimumWidth(m_clock->fontMetrics().averageCharWidth() * 40);
    m_sync = named<keelson::CLabel>("syncState");
    m_sync->SetFontBold(true);
    showClockLook(true);

    auto* displayBox = named<QGroupBox>("displayGroup", "IED Time is displayed as");
    auto* displayRows = new QVBoxLayout(displayBox);
    m_display = radioGroup(this, displayRows, {"displayUtc", "displayLocal", "displayLocalDst"},
                           {"UTC", "Local Time", "Local Time with DST"});
    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(m_clock, 1);
    clockRow->addWidget(m_sync);
    displayRows->addLayout(clockRow);

    auto* irigBox = named<QGroupBox>("irigGroup", "Incoming IRIG Time Signal Properties");
    auto* irigRows = new QVBoxLayout(irigBox);
    m_ieee1344 =
        radioGroup(this, irigRows, {"use1344", "ignore1344"}, {"Use IEEE 1344 If Present", "Do not use IEEE 1344"});
    auto* sourceBox = named<QGroupBox>("irigSourceGroup", "IRIG Source is:");
    auto* sourceRows = new QVBoxLayout(sourceBox);
    m_irigSource = radioGroup(this, sourceRows, {"irigUtc", "irigLocal", "irigLocalDst"},
                              {"UTC", "Local Time", "Local Time with DST"});
    irigRows->addWidget(sourceBox);

    auto* manualBox = named<QGroupBox>("manualGroup", "Manually Set IED Time (enabled when IRIG is not present)");
    auto* manualRow = new QHBoxLayout(manualBox);
    m_manual = named<QPushButton>("manualSet", "Manually Set IED Time");
    manualRow->addWidget(m_manual);
    manualRow->addStretch();

    auto* zoneBox = named<QGroupBox>("zoneGroup", "Recorder Time Zone Setting");
    auto* zoneRows = new QVBoxLayout(zoneBox);
    m_offset = named<cZoneOffsetBox>("utcOffset");
    m_offset->setMinimumWidth(m_offset->fontMetrics().horizontalAdvance("-12.75 hrs") + 40);
    // The recorder's own offset is sent back as it is, but none beyond the page's range: no clamped value either.
    form().check(m_offset, [this] {
        const float hours = m_edits.utcOffset;
        return hours >= cZoneOffsetBox::westmost && hours <= cZoneOffsetBox::eastmost
                   ? QString()
                   : format("Please enter a number between %g and %g.", cZoneOffsetBox::westmost,
                            cZoneOffsetBox::eastmost);
    });
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(m_offset);
    zoneRow->addStretch();
    zoneRows->addLayout(zoneRow);
    auto* note = named<QLabel>("zoneNote", "Offsets west of Greenwich are negative,\n"
                                           "offsets east of Greenwich are positive.");
    zoneRows->addWidget(note);

    auto* box = named<QGroupBox>("timeGroup", "Time");
    auto* grid = new QGridLayout(box);
    grid->addWidget(displayBox, 0, 0);
    grid->addWidget(irigBox, 0, 1);
    grid->addWidget(manualBox, 1, 0);
    grid->addWidget(zoneBox, 1, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(box);
    page->addStretch();

    connect(m_display, &QButtonGroup::idClicked, this, &cTimeControlView::requestDisplayMode);
    for (QButtonGroup* group : {m_irigSource, m_ieee1344})
        connect(group, &QButtonGroup::idClicked, this, [this] {
            if (m_initialUpdateDone && !m_filling)
                storeSettings();
        });
    connect(m_offset, &cZoneOffsetBox::hoursStepped, this, &cTimeControlView::onSpin);
    connect(m_manual, &QPushButton::clicked, this, [this] {
        cManualTimeDlg dialog(*this, deviceName(), this);
        dialog.exec();
    });
    m_clockTimer.setInterval(tickPeriod);
    connect(&m_clockTimer, &QTimer::timeout, this, &cTimeControlView::onTick);
    m_clockOverdue.setSingleShot(true);
    connect(&m_clockOverdue, &QTimer::timeout, this, [this] { showClockStale(true); });
    enableTimeControls(false);
}

cTimeControlView::TimeKind cTimeControlView::kindOf(std::int16_t local, std::int16_t dst)
{
    if (local == 0)
        return Utc;
    return dst != 0 ? LocalWithDst : Local;
}

void cTimeControlView::setKind(TimeKind kind, std::int16_t& local, std::int16_t& dst)
{
    local = kind == Local || kind == LocalWithDst;
    dst = kind == LocalWithDst;
}

QString cTimeControlView::clockText(std::int32_t seconds)
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC), "ddd yyyy MMM dd  HH:mm:ss");
}

void cTimeControlView::joinLink()
{
    createServices();
}

void cTimeControlView::leaveLink()
{
    keepForLostLink();
    m_clockTimer.stop();
    m_poll.leave();
    m_command.leave();
    m_read = false;
    m_device.reset();
    m_displayPending = false;
    m_keepEdits = false;
}

void cTimeControlView::OnInitialUpdate()
{
    m_initialUpdateDone = true;
    if (isVisible())
        refresh();
}

void cTimeControlView::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialUpdateDone)
        return;
    if (show) {
        refresh();
        return;
    }
    m_clockTimer.stop();
    const bool edited = m_read && isModified() && m_poll.isConnected();
    m_read = false;
    if (edited && askToSave() && !saveTimeSettings()) {
        // The save failed: the user's values stay, and the page comes back to the front with Save.
        m_keepEdits = true;
        comeBackToFront();
        return;
    }
    // What was not saved is dropped: the next showing reads the recorder.
    if (m_device) {
        m_edits = *m_device;
        m_edited.reset(m_edits);
    }
}

bool cTimeControlView::offerToSave()
{
    return !(m_read && isModified() && m_poll.isConnected() && askToSave() && !saveTimeSettings());
}

void cTimeControlView::OnClose()
{
    m_clockTimer.stop();
    if (!offerToSave()) {
        // The utility manager stays open with the user's values, and the clock goes on.
        refuseClose();
        if (isVisible() && !m_clockTimer.isActive())
            m_clockTimer.start();
        return;
    }
    m_read = false;
    cUtilityRHSView::OnClose();
}

bool cTimeControlView::askToSave()
{
    return prompts::show({.text = QString("You have changed Time Setting(s).  Would you like to save the changes to "
                                          "%1?")
                                      .arg(deviceName()),
                          .caption = "Time Settings have Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

bool cTimeControlView::createServices()
{
    if (m_poll.get())
        return true;
    if (!frame() || !isLinkConnected())
        return false;
    m_poll.join();
    m_command.join();
    return true;
}

void cTimeControlView::refresh()
{
    const QPointer<cTimeControlView> self(this);
    bool justRead = false;
    {
        const Busy busy(*this);
        EnableSave(false);
        bool ready = createServices() && m_poll.isConnected() && m_command.isConnected();
        if (ready) {
            enableTimeControls(true);
            if (!m_read) {
                ready = readTimeSettings();
                if (!self)
                    return;
                m_read = ready;
                justRead = ready;
            }
        }
        if (!ready) {
            m_poll.leave();
            m_command.leave();
            enableTimeControls(false);
            if (!isLinkConnected())
                showClockLook(false);
            return;
        }
        EnableSave(isModified());
    }
    if (justRead && offerKeptEdits() && !self)
        return;
    if (self && !m_clockTimer.isActive())
        m_clockTimer.start();
}

bool cTimeControlView::readTimeSettings()
{
    const auto poll = m_poll.get();
    if (!poll)
        return false;
    std::int32_t seconds = 0;
    bool synchronised = false;
    linkwell::sTimeCoord coord;
    linkwell::Result time = linkwell::result::Ok;
    linkwell::Result settings = linkwell::result::Ok;
    bool cancelled = false;
    {
        // Counted as the clock's later readings are; a Cancel leaves the page unread, with nothing to tell.
        linkwell::cAnswerWait wait(window(), "Reading the time from IED", "Getting Time",
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        time = poll->GetTime(seconds, synchronised);
        if (time == linkwell::result::Ok) {
            wait.setStage("Getting Time Settings");
            settings = poll->GetTimeCoord(coord);
        }
        cancelled = wait.isCancelled();
        wait.end();
    }
    if (time != linkwell::result::Ok) {
        showClockStale(true);
        if (!cancelled)
            prompts::show({.text = "Unable to retrieve time from IED",
                           .caption = "Reading the time from IED",
                           .icon = prompts::Icon::Error});
        return false;
    }
    if (settings != linkwell::result::Ok) {
        m_device.reset();
        return false;
    }
    m_device = coord;
    if (std::exchange(m_keepEdits, false)) {
        // The fields that the user changed before a failed save stay; every other field, and how the recorder shows
        // its time, are the recorder's.
        m_edited.refresh(m_edits, coord);
        m_edits.showLocal = coord.showLocal;
        m_edits.showDst = coord.showDst;
    } else {
        m_edits = coord;
        m_edited.reset(coord);
    }
    m_synchronised = synchronised;
    m_clock->setText(clockText(seconds));
    m_manual->setEnabled(!synchronised && m_poll.isConnected());
    m_sync->setText(synchronised ? "sync." : "no sync.");
    showSettings();
    return true;
}

void cTimeControlView::showSettings()
{
    m_filling = true;
    check(m_display, kindOf(m_edits.showLocal, m_edits.showDst));
    check(m_irigSource, kindOf(m_edits.hasLocal, m_edits.hasDst));
    check(m_ieee1344, m_edits.override1344 != 0 ? 0 : 1);
    m_offset->setHours(m_edits.utcOffset);
    m_filling = false;
}

void cTimeControlView::storeSettings()
{
    // Only a choice of the user's changes a field: the recorder's own words stay as they are while its choice shows.
    if (const int source = m_irigSource->checkedId(); source >= 0 && source != kindOf(m_edits.hasLocal, m_edits.hasDst))
        setKind(TimeKind(source), m_edits.hasLocal, m_edits.hasDst);
    if (const int ieee = m_ieee1344->checkedId(); ieee >= 0 && ieee != (m_edits.override1344 != 0 ? 0 : 1))
        m_edits.override1344 = ieee == 0 ? 1 : 0;
    EnableSave(isModified() && m_poll.isConnected());
}

bool cTimeControlView::isModified() const
{
    // A field that the user changed stays the user's through a save left in doubt, even when set back to the value
    // kept: the recorder may hold the value sent.
    return m_device && (!sameSignal(*m_device, m_edits) || m_edited.any());
}

bool cTimeControlView::sameSignal(const linkwell::sTimeCoord& one, const linkwell::sTimeCoord& other)
{
    // Byte for byte, so that an offset that is no number counts as unchanged.
    return std::bit_cast<std::uint32_t>(one.utcOffset) == std::bit_cast<std::uint32_t>(other.utcOffset) &&
           one.override1344 == other.override1344 && one.hasDst == other.hasDst && one.hasLocal == other.hasLocal &&
           one.showLocal == other.showLocal && one.showDst == other.showDst;
}

void cTimeControlView::enableTimeControls(bool on)
{
    for (QButtonGroup* group : {m_display, m_irigSource, m_ieee1344})
        for (QAbstractButton* button : group->buttons())
            button->setEnabled(on);
    m_offset->setEnabled(on);
    m_manual->setEnabled(on && !m_synchronised);
    if (!on)
        EnableSave(false);
}

void cTimeControlView::OnConnectionChanged(bool connected)
{
    enableTimeControls(connected);
    showClockLook(connected);
    if (connected)
        createServices();
}

void cTimeControlView::showClockStale(bool stale)
{
    if (stale == m_clockStale)
        return;
    m_clockStale = stale;
    if (!stale) {
        showClockLook(true);
        m_clock->setToolTip({});
        return;
    }
    // The last time read stays, greyed as the meters grey a value that is no longer read.
    m_clock->SetBkColor(palette().color(QPalette::Button))
        .SetTextColor(palette().color(QPalette::Disabled, QPalette::WindowText));
    m_clock->setToolTip("The IED has not answered: this is the last time it gave.");
}

void cTimeControlView::showClockLook(bool connected)
{
    m_clockStale = false;
    m_clock->setToolTip({});
    if (connected) {
        m_clock->SetFontBold(true).SetFontSize(clockHeight).SetTextColor(Qt::white).SetBkColor(Qt::black);
        return;
    }
    m_clock->SetText("no data received");
    m_clock->SetFontBold(false)
        .SetFontSize(quietClockHeight)
        .SetBkColor(palette().color(QPalette::Button))
        .SetTextColor(palette().color(QPalette::Disabled, QPalette::WindowText));
}

void cTimeControlView::onTick()
{
    if (m_tickRunning)
        return;
    const QPointer<cTimeControlView> self(this);
    m_tickRunning = true;
    const auto poll = m_poll.get();
    [&] {
        if (!poll || !poll->IsConnected())
            return;
        if (m_displayPending) {
            // The display mode goes before the clock is read again, and a recorder that keeps it waiting greys the
            // clock as a reading that is overdue does.
            m_clockOverdue.start(scaled(clockOverdueAfter));
            const DisplaySent sent = applyDisplayMode();
            if (!self)
                return;
            m_clockOverdue.stop();
            if (sent == DisplaySent::Cancelled) {
                showClockStale(true);
                m_clockTimer.stop();
            }
            if (sent != DisplaySent::Done)
                return;
        }
        std::int32_t seconds = 0;
        bool synchronised = false;
        linkwell::Result read = linkwell::result::Ok;
        bool cancelled = false;
        {
            // A recorder that stops answering leaves the clock standing: it greys as soon as a reading is overdue,
            // and a longer wait is counted in a window whose Cancel stops the clock until the page is shown again.
            m_clockOverdue.start(scaled(clockOverdueAfter));
            linkwell::cAnswerWait wait(window(), "Reading the time from IED", "Getting Time",
                                       linkwell::cAnswerWait::Shown::OnceNoticed);
            read = poll->GetTime(seconds, synchronised);
            cancelled = read != linkwell::result::Ok && wait.isCancelled();
            wait.end();
        }
        if (!self)
            return;
        m_clockOverdue.stop();
        if (cancelled) {
            showClockStale(true);
            m_clockTimer.stop();
            return;
        }
        if (read != linkwell::result::Ok)
            return;
        showClockStale(false);
        m_clock->setText(clockText(seconds));
        if (synchronised != m_synchronised)
            setSynchronised(synchronised);
        // Every control stores its edit at once, so the form can follow the edited copy without losing one.
        if (self && m_read)
            showSettings();
    }();
    if (!self)
        return;
    m_tickRunning = false;
    // A page left meanwhile has asked about its edits itself, and a lost link has taken them.
    if (std::exchange(m_saveRequested, false) && isVisible() && isModified()) {
        saveTimeSettings();
        if (!self)
            return;
    }
    if (std::exchange(m_shutDownRequested, false)) {
        m_clockTimer.stop();
        if (cUtilityMgrFrame* owner = frame())
            owner->IssueCloseCommand();
    }
}

void cTimeControlView::setSynchronised(bool synchronised)
{
    m_synchronised = synchronised;
    if (!synchronised) {
        m_manual->setEnabled(m_poll.isConnected());
        m_sync->setText("no sync.");
        return;
    }
    m_manual->setEnabled(false);
    // The label follows the clock's own flag, whether or not the settings can be read now.
    m_sync->setText("sync.");
    const QPointer<cTimeControlView> self(this);
    const auto poll = m_poll.get();
    linkwell::sTimeCoord coord;
    if (!poll || poll->GetTimeCoord(coord) != linkwell::result::Ok || !self)
        return;
    // The recorder's settings are shown wherever the user has not changed them; how it shows its time is no field.
    if (m_device) {
        coord.showLocal = m_device->showLocal;
        coord.showDst = m_device->showDst;
        m_device = coord;
    }
    m_edited.refresh(m_edits, coord);
    showSettings();
    EnableSave(isModified() && m_poll.isConnected());
}

void cTimeControlView::requestDisplayMode(int kind)
{
    if (!m_initialUpdateDone || m_filling || !m_device)
        return;
    if (kindOf(m_device->showLocal, m_device->showDst) == kind) {
        // The recorder shows its time so already; a change asked for just before, and not sent yet, is taken back.
        m_displayPending = false;
        m_edits.showLocal = m_device->showLocal;
        m_edits.showDst = m_device->showDst;
        return;
    }
    if (!m_command.get())
        createServices();
    const auto command = m_command.get();
    if (!command || !m_poll.isConnected()) {
        prompts::show({.text = "Unable to Connect to Device", .caption = "Time Utility", .icon = prompts::Icon::Error});
        showSettings();
        return;
    }
    if (command->RequestSecurityLevel(linkwell::eSecurityLevel::View) < linkwell::eSecurityLevel::View) {
        showSettings();
        return;
    }
    setKind(TimeKind(kind), m_edits.showLocal, m_edits.showDst);
    m_displayPending = true;
    // The clock that a cancelled reading stopped takes the choice with its next tick.
    if (!m_clockTimer.isActive())
        m_clockTimer.start();
}

cTimeControlView::DisplaySent cTimeControlView::applyDisplayMode()
{
    m_displayPending = false;
    const QPointer<cTimeControlView> self(this);
    const auto poll = m_poll.get();
    if (!poll || !m_device)
        return DisplaySent::Failed;
    const auto takeBack = [this] {
        m_edits.showLocal = m_device->showLocal;
        m_edits.showDst = m_device->showDst;
        showSettings();
    };
    // Only the display mode is the user's here. The rest goes as the recorder holds it now, read at once: the copy
    // kept of it may be out of date, as after a save that the recorder may or may not have taken.
    linkwell::sTimeCoord sent;
    bool readFailed = false;
    bool cancelled = false;
    const Status status = runSave(
        displayGroup, HoldMain::No,
        [&](const SaveWatch& watch) -> SaveStep {
            linkwell::sTimeCoord held;
            watch.setStage("Reading the settings from the IED");
            const linkwell::Result read = poll->GetTimeCoord(held);
            cancelled = watch.cancelled();
            if (read != linkwell::result::Ok) {
                readFailed = true;
                return {read, true};
            }
            if (!self)
                return {linkwell::result::Failed};
            m_device = held;
            sent = held;
            sent.showLocal = m_edits.showLocal;
            sent.showDst = m_edits.showDst;
            watch.setStage("Sending the settings to the IED");
            const linkwell::Result put = poll->SetTimeCoord(sent);
            cancelled = watch.cancelled();
            return {put};
        },
        // Refused, the mode shown goes back to the recorder's; left in doubt, the user's choice stays on the page and
        // is weighed against the recorder's next reading.
        [&takeBack](Status) { takeBack(); });
    if (!self)
        return DisplaySent::Failed;
    if (status != linkwell::result::Ok) {
        // Nothing was sent: the mode shown goes back to the recorder's.
        if (readFailed)
            takeBack();
        return cancelled ? DisplaySent::Cancelled : DisplaySent::Failed;
    }
    m_device = sent;
    // Read just now: every field that the user has not changed shows what the recorder holds; the user's own stay
    // theirs, even after a save in doubt.
    m_edited.refresh(m_edits, sent);
    showSettings();
    if (!isModified() && frame())
        frame()->CmdEnableSave(false);
    return DisplaySent::Done;
}

void cTimeControlView::onSpin(float hours)
{
    if (m_filling || !m_initialUpdateDone)
        return;
    m_edits.utcOffset = hours;
    EnableSave(isModified() && m_poll.isConnected());
}

void cTimeControlView::SaveToIED()
{
    // A Save chosen while the clock's read waits is carried out once that read ends, so that the window that counts
    // is the save's own, in its own words.
    if (m_tickRunning) {
        m_saveRequested = true;
        return;
    }
    saveTimeSettings();
}

bool cTimeControlView::saveTimeSettings()
{
    const QPointer<cTimeControlView> self(this);
    const QString device = deviceName();
    const auto command = m_command.get();
    if (!command || !command->IsConnected()) {
        prompts::show({.text = QString("Save IRIG Time Signal Properties failed because communication link with IED %1 "
                                       "does not exist")
                                   .arg(device),
                       .caption = "Save IRIG Time Signal Properties failed ...",
                       .icon = prompts::Icon::Error});
        return false;
    }
    storeSettings();
    if (!form().commit())
        return false; // the check has told the user; nothing is sent
    m_clockTimer.stop();
    linkwell::sTimeCoord sent;
    // The user's changes go over what the recorder holds now, never over the copy kept of it: another console may have
    // changed the rest since. How the recorder shows its time is sent at once, so it stays as it is.
    const Status status = runSave(
        "IRIG Time Signal Properties", HoldMain::Yes,
        [&]() -> SaveStep {
            linkwell::sTimeCoord recorder;
            if (const Status read = command->GetTimeCoord(recorder); read != linkwell::result::Ok || !self)
                return {read, true};
            m_device = recorder;
            sent = recorder;
            m_edited.layOver(sent, m_edits);
            sent.showLocal = recorder.showLocal;
            sent.showDst = recorder.showDst;
            return {command->SetTimeCoord(sent)};
        },
        [&device](Status) {
            prompts::show({.text = QString("Save IRIG Time Signal Properties to %1 failed.").arg(device),
                           .caption = "Save IRIG Time Signal Properties failed ...",
                           .icon = prompts::Icon::Error});
        });
    if (!self)
        return false;
    if (status != linkwell::result::Ok) {
        // The edits stay, with Save, and the recorder's copy is still what it holds as far as is known.
        m_edited.note(m_edits);
        if (self && isVisible())
            QTimer::singleShot(tickPeriod, this, [this] {
                if (isVisible() && !m_clockTimer.isActive())
                    m_clockTimer.start();
            });
        EnableSave(true);
        return false;
    }
    m_device = sent;
    showSaved();
    if (!self)
        return false;
    if (auto* document = dynamic_cast<keelson::cBridgedeckDocBase*>(GetDocument()))
        document->mSettingsSaved = true;
    EnableSave(false);
    linkwell::sTimeCoord coord;
    Status reread = linkwell::result::Ok;
    {
        const HoldMainWindow held(*this);
        reread = whileBusy([&] { return command->GetTimeCoord(coord); });
    }
    if (self)
        m_edited.reset(sent);
    if (reread == linkwell::result::Ok && self) {
        m_device = coord;
        m_edits = coord;
        m_edited.reset(coord);
        showSettings();
    }
    if (self && isVisible() && !m_clockTimer.isActive())
        m_clockTimer.start();
    return true;
}

bool cTimeControlView::ManualSetTime(const QDateTime& time)
{
    const auto command = m_command.get();
    // The fields are the recorder's UTC, whatever the host's zone and its daylight saving time.
    const QDateTime utc(time.date(), time.time(), Qt::UTC);
    // The clock is no value of the page's: whatever the answer, what the page keeps stays as it is.
    const Status status = runSave(
        settingsGroup, HoldMain::No,
        [&]() -> SaveStep {
            if (!command || !command->IsConnected())
                return {linkwell::result::NotConnected};
            return {command->SetTime(std::int32_t(utc.toSecsSinceEpoch()))};
        },
        [this](Status failed) { showSaveFailed(settingsGroup, failed); }, Sent::Other);
    if (isDestroyed() || status != linkwell::result::Ok)
        return false;
    showSaved(Sent::Other);
    return true;
}

} // namespace zek::toolhall
