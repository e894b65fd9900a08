#include "plugins/utilities/coop_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "platform/core/prompts.h"
#include "platform/core/wait.h"
#include "plugins/utilities/coop_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::toolhall {

namespace {

constexpr std::uint32_t memberBits[] = {keelson::Member2InUse, keelson::Member3InUse, keelson::Member4InUse};
constexpr auto settlingTime = std::chrono::milliseconds(3000);

QLineEdit* statusField(const QString& name)
{
    auto* field = named<QLineEdit>(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("updating 4 ...  ") + 16);
    return field;
}

int sortedIndexOf(const QComboBox* list, const QString& text)
{
    return list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

void addSorted(QComboBox* list, const QString& text)
{
    if (text.isEmpty() || sortedIndexOf(list, text) >= 0)
        return;
    int position = 0;
    while (position < list->count() && QString::compare(list->itemText(position), text, Qt::CaseInsensitive) < 0)
        ++position;
    list->insertItem(position, text);
}

/// What a unit's status says after a request: `inDoubt` when it may have been carried out without a word.
QString statusAfter(UnitReply reply, const char* done, const char* failed, const char* inDoubt)
{
    if (reply == UnitReply::Accepted)
        return done;
    if (reply == UnitReply::NotSent)
        return "not sent";
    return isInDoubt(reply) ? inDoubt : failed;
}

} // namespace

cCoopView::cCoopView() : cUtilityRHSView(UtilityPage::Cooperative)
{
    setObjectName("coopPage");
    auto* box = named<QGroupBox>("coopGroup", "Cooperative Mode Setup");
    auto* grid = new QGridLayout(box);
    m_enable = named<QCheckBox>("enableCoop", "Enable Cooperative Mode");
    grid->addWidget(m_enable, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Status"), 0, 3, Qt::AlignCenter);

    auto* master = named<QCheckBox>("member1", "Member 1:");
    master->setChecked(true);
    master->setEnabled(false);
    m_master = named<QComboBox>("masterList");
    m_master->setEnabled(false);
    m_masterStatus = statusField("member1Status");
    auto* masterName = new QHBoxLayout;
    masterName->addWidget(m_master, 1);
    auto* masterLabel = named<QLabel>("masterLabel", "(Master)");
    masterLabel->setEnabled(false);
    masterName->addWidget(masterLabel);
    grid->addWidget(master, 1, 0);
    grid->addLayout(masterName, 1, 1);
    grid->addWidget(m_masterStatus, 1, 3);

    for (int index = 0; index < 3; ++index) {
        Member& member = m_members[index];
        const int number = index + 2;
        member.box = named<QCheckBox>(QString("member%1").arg(number), QString("Member %1:").arg(number));
        member.list = named<QComboBox>(QString("member%1List").arg(number));
        member.list->setMinimumContentsLength(24);
        member.check = named<QPushButton>(QString("member%1Check").arg(number), "Check:");
        member.status = statusField(QString("member%1Status").arg(number));
        grid->addWidget(member.box, number, 0);
        grid->addWidget(member.list, number, 1);
        grid->addWidget(member.check, number, 2);
        grid->addWidget(member.status, number, 3);
        connect(member.box, &QCheckBox::clicked, this, [this, index] { onMemberBox(index); });
        connect(member.list, &QComboBox::activated, this, [this, index] { onMemberList(index); });
        connect(member.check, &QPushButton::clicked, this, [this, number] { OnCheckMember(number); });
    }
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(box);
    page->addStretch();
    connect(m_enable, &QCheckBox::clicked, this, &cCoopView::OnEnableCoop);
}

keelson::cIEDDef cCoopView::groupDefinition() const
{
    const keelson::cPlugInDocument* document = GetDocument();
    keelson::cIEDDef definition = document ? document->GetcIEDDef() : keelson::cIEDDef();
    if (const auto active = keelson::cIEDDef::GetActiveIED())
        definition.ReadFromRegistry(*active);
    return definition;
}

void cCoopView::OnInitialUpdate()
{
    m_loading = true;
    m_modified = false;
    for (Member& member : m_members) {
        member.unchanged = true;
        member.clear = false;
    }
    const keelson::cIEDDef group = groupDefinition();
    m_master->clear();
    for (Member& member : m_members)
        member.list->clear();
    QStringList names;
    keelson::cIEDDef::GetDevicesFromRegistry(names);
    for (const QString& name : names) {
        keelson::cIEDDef device;
        if (!device.ReadFromRegistry(name) ||
            (device.generation != keelson::R3With18Channels && device.generation != keelson::R3With36Channels))
            continue;
        addSorted(m_master, name);
        if (device.linkType != keelson::SerialLink && device.linkType != keelson::ModemLink && name != group.name)
            for (Member& member : m_members)
                addSorted(member.list, name);
    }
    setStatus(0, "connected");
    m_enable->setChecked(group.cooperativeFlags & keelson::CooperativeEnabled);
    for (int index = 0; index < 3; ++index) {
        Member& member = m_members[index];
        member.box->setChecked(group.cooperativeFlags & memberBits[index]);
        setStatus(index + 1, member.box->isChecked() ? "<unknown>" : "not connected");
        member.check->setEnabled(member.box->isChecked());
    }
    m_master->setCurrentIndex(sortedIndexOf(m_master, group.connectThrough));
    for (int index = 0; index < 3; ++index) {
        Member& member = m_members[index];
        const std::uint32_t address = group.memberAddresses[index];
        QString name;
        for (const QString& each : names) {
            keelson::cIEDDef device;
            if (address != 0 && device.ReadFromRegistry(each) && device.GetIPAddress() == address) {
                name = each;
                break;
            }
        }
        if (!name.isEmpty() && sortedIndexOf(member.list, name) >= 0) {
            member.list->setCurrentIndex(sortedIndexOf(member.list, name));
            continue;
        }
        // A member that no known recorder has the address of is shown by its address.
        const QString text = FormatIPAddress(address);
        for (Member& each : m_members)
            addSorted(each.list, text);
        member.list->setCurrentIndex(text.isEmpty() ? -1 : sortedIndexOf(member.list, text));
    }
    OnEnableCoop();
    m_loading = false;
    EnableSave(false);
}

void cCoopView::setStatus(int unit, const QString& text)
{
    (unit == 0 ? m_masterStatus : m_members[unit - 1].status)->setText(text);
}

void cCoopView::OnEnableCoop()
{
    const bool on = m_enable->isChecked();
    for (int index = 0; index < 3; ++index) {
        Member& member = m_members[index];
        member.box->setEnabled(on);
        member.list->setEnabled(on && member.box->isChecked());
    }
    if (m_loading)
        return;
    markModified();
    for (Member& member : m_members) {
        member.check->setEnabled(false);
        member.unchanged = !member.box->isChecked();
        if (on)
            member.clear = true;
    }
}

void cCoopView::onMemberBox(int index)
{
    Member& member = m_members[index];
    member.list->setEnabled(member.box->isChecked());
    if (m_loading)
        return;
    markModified();
    member.check->setEnabled(false);
    member.unchanged = false;
    member.clear = true;
}

void cCoopView::onMemberList(int index)
{
    Member& member = m_members[index];
    markModified();
    member.check->setEnabled(false);
    member.clear = true;
    member.unchanged = false;
}

void cCoopView::markModified()
{
    m_modified = true;
    EnableSave(true);
}

void cCoopView::OnCheckMember(int number)
{
    const int index = number - 2;
    setStatus(number - 1, "checking ...");
    const QPointer<cCoopView> self(this);
    const keelson::cIEDDef group = groupDefinition();
    const CoopStatus status = whileBusy([&] { return GetCoopStatus(FormatIPAddress(group.memberAddresses[index])); });
    if (!self)
        return;
    const auto& words = status.words;
    if (!words) {
        // A unit that keeps the check waiting is there: what its state is was not read.
        setStatus(number - 1,
                  isInDoubt(status.reply) || status.reply == UnitReply::NotSent ? "not read" : "not connected");
        return;
    }
    // Members 2, 3 and 4 answer in the last, middle and first word.
    const std::int16_t word = std::int16_t((*words)[2 - index]);
    if (word >= 1 && word <= 3)
        setStatus(number - 1, "not connected");
    else if (word == 4)
        setStatus(number - 1, "connected");
    else if (word != 5)
        setStatus(number - 1, "<unknown>");
    if (std::ranges::find(*words, 5) != words->end()) {
        setStatus(number - 1, "incompatible");
        prompts::show({.text = QString("Member %1 is reporting an incompatible firmware version.").arg(number),
                       .icon = prompts::Icon::Warning});
    }
}

std::optional<std::uint32_t> cCoopView::selectedAddress(const Member& member) const
{
    const QString text = member.list->currentIndex() >= 0 ? member.list->currentText() : QString();
    if (text.isEmpty())
        return std::nullopt;
    if (text.front().isDigit())
        return ParseIPAddress(text);
    keelson::cIEDDef device;
    return device.ReadFromRegistry(text) ? device.GetIPAddress() : 0;
}

bool cCoopView::ValidateMembers()
{
    const std::uint32_t master = groupDefinition().GetIPAddress();
    for (const Member& member : m_members) {
        if (!member.box->isChecked())
            continue;
        // A member that is in use needs a recorder.
        const auto address = selectedAddress(member);
        if (!address || !IsSameNetwork(master, *address))
            return false;
    }
    return true;
}

void cCoopView::SaveToIED()
{
    ApplyConfiguration();
}

bool cCoopView::ApplyConfiguration()
{
    if (m_enable->isChecked() && !ValidateMembers()) {
        prompts::show({.text = "Invalid configuration. All members must be on the same network as Member 1.",
                       .icon = prompts::Icon::Warning});
        return false;
    }
    // Unlike a page's Save, this sends no block that a recorder holds: the group is the console's own definition,
    // sent whole to each unit, and no request reads it back from one. Nor is it one send with one answer: each
    // unit's exchange goes on its own socket, and its result is told in that unit's status while the apply goes on
    // with the next. So it keeps its own hold on the main window. Each unit's wait is counted in its own window,
    // and its Cancel ends the apply: what was still to be sent is not.
    const QPointer<cCoopView> self(this);
    m_applyCancelled = false;
    {
        const HoldMainWindow held(*this);
        const Busy busy(*this);
        m_modified = false;
        EnableSave(false);
        EnableGetFromIED(false);
        const keelson::cIEDDef before = groupDefinition();
        ClearOldMembers(before);
        // A Cancel while the units that left were cleared keeps the group as it was stored.
        if (self && !m_applyCancelled) {
            StoreMembers();
            UpdateMembers();
        }
    }
    if (!self)
        return true;
    if (m_applyCancelled) {
        m_modified = true;
        EnableSave(true);
    }
    for (Member& member : m_members)
        member.check->setEnabled(m_enable->isChecked() && (member.box->isChecked() || member.check->isEnabled()));
    return true;
}

void cCoopView::ClearOldMembers(const keelson::cIEDDef& before)
{
    const QPointer<cCoopView> self(this);
    for (int index = 0; index < 3 && self && !m_applyCancelled; ++index) {
        if (!m_members[index].clear)
            continue;
        // A member that had no recorder has nothing to clear, and keeps its state.
        const std::uint32_t address = before.memberAddresses[index];
        if (address == 0)
            continue;
        setStatus(index + 1, "clearing ...");
        const UnitReply cleared = SendCoopConfig(FormatIPAddress(address), clearingRequest());
        if (!self)
            return;
        setStatus(index + 1, statusAfter(cleared, "cleared", "not cleared", "clear in doubt"));
        noteCancel(cleared);
    }
}

void cCoopView::noteCancel(UnitReply reply)
{
    m_applyCancelled = m_applyCancelled || reply == UnitReply::Cancelled || reply == UnitReply::NotSent;
}

void cCoopView::StoreMembers()
{
    auto* document = dynamic_cast<keelson::cBridgedeckDocBase*>(GetDocument());
    keelson::cIEDDef definition = document ? document->GetcIEDDef() : groupDefinition();
    std::uint32_t flags = definition.cooperativeFlags & ~(keelson::CooperativeEnabled | keelson::Member2InUse |
                                                          keelson::Member3InUse | keelson::Member4InUse);
    if (m_enable->isChecked())
        flags |= keelson::CooperativeEnabled;
    for (int index = 0; index < 3; ++index) {
        if (m_members[index].box->isChecked())
            flags |= memberBits[index];
        definition.memberAddresses[index] = selectedAddress(m_members[index]).value_or(0);
    }
    definition.cooperativeFlags = flags;
    definition.WriteToRegistry();
    if (document)
        document->mCurrentIED.ReadFromRegistry(definition.name);
}

void cCoopView::UpdateMembers()
{
    const QPointer<cCoopView> self(this);
    const keelson::cIEDDef group = groupDefinition();
    keelson::cIEDDef master;
    master.ReadFromRegistry(group.connectThrough);
    std::array<CoopUnit, 4> units{CoopUnit{true, group.GetIPAddress()}};
    for (int index = 0; index < 3; ++index)
        units[index + 1] = {m_members[index].box->isChecked(), group.memberAddresses[index]};
    const bool coopOn = m_enable->isChecked();

    if (master.linkType != keelson::NetworkLink) {
        for (int index = 0; index < 3 && self && !m_applyCancelled; ++index) {
            if (units[index + 1].address == 0 || m_members[index].unchanged)
                continue;
            setStatus(0, QString("updating %1 ...").arg(index + 2));
            const QString host = GetMasterRouteAddress(master, FormatIPAddress(units[index + 1].address));
            const UnitReply routed =
                SendMemberRoute(host, routeRequest(units[index + 1].enabled, units[index + 1].address));
            if (!self)
                return;
            noteCancel(routed);
        }
    }
    if (!self)
        return;
    if (m_applyCancelled) {
        setStatus(0, "not sent");
        return;
    }
    setStatus(0, "updating ...");
    const UnitReply masterReply =
        SendCoopConfig(FormatIPAddress(group.GetIPAddress()), configRequest(coopOn, units, 0));
    if (!self)
        return;
    setStatus(0, statusAfter(masterReply, "checking ...", "update failed", "update in doubt"));
    noteCancel(masterReply);
    const bool masterUpdated = masterReply == UnitReply::Accepted;

    std::array<bool, 3> updated{};
    for (int index = 0; index < 3 && self && !m_applyCancelled; ++index) {
        if (units[index + 1].address == 0 || (!units[index + 1].enabled && m_members[index].unchanged))
            continue;
        setStatus(index + 1, "updating ...");
        const UnitReply reply =
            SendCoopConfig(FormatIPAddress(units[index + 1].address), configRequest(coopOn, units, index + 1));
        updated[index] = reply == UnitReply::Accepted;
        if (!self)
            return;
        setStatus(index + 1, statusAfter(reply, "checking ...", "update failed", "update in doubt"));
        noteCancel(reply);
    }
    if (!self)
        return;
    // The units take a moment to settle into the group. The window is kept painted meanwhile; the main window stays
    // disabled and the page busy, so no other command starts.
    pause(settlingTime);
    if (!self)
        return;
    if (masterUpdated)
        setStatus(0, "connected");
    for (int index = 0; index < 3 && self; ++index) {
        if (updated[index])
            OnCheckMember(index + 2);
    }
    // After a Cancel, what was not sent is sent by the next apply.
    if (!self || m_applyCancelled)
        return;
    for (Member& member : m_members) {
        member.unchanged = true;
        member.clear = false;
    }
}

bool cCoopView::offerToSave()
{
    return !(m_modified &&
             prompts::show(
                 {.text = QString("You have changed Cooperative Mode Settings.  Would you like to save the changes "
                                  "to %1?")
                              .arg(deviceName()),
                  .caption = "Cooperative Mode Settings have Changed ...",
                  .icon = prompts::Icon::Question,
                  .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes &&
             !ApplyConfiguration());
}

void cCoopView::OnClose()
{
    if (!offerToSave()) {
        // The choices stay, and so does the utility manager, until they are put right or given up.
        refuseClose();
        return;
    }
    cUtilityRHSView::OnClose();
}

} // namespace zek::toolhall
