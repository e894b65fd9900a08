#include "plugins/utilities/utility_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/dialogs/delay_dlg.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace zek::toolhall {

cUtilityRHSView::cUtilityRHSView(UtilityPage page) : m_page(page)
{
    // A check that fails says which page it belongs to.
    m_form.setCaption(pageTitle(page));
}

void cUtilityRHSView::OnShowWindow(bool show)
{
    if (!show)
        return;
    // The page is whole by its first showing: a field it does not hold is a fault of the program.
    for (const QString& name : unplacedFields())
        qCritical("%s: the control %s of a field is not on the page", qPrintable(pageTitle(m_page)), qPrintable(name));
    if (cUtilityMgrFrame* owner = frame())
        owner->OnActivateTab(this);
}

void cUtilityRHSView::OnDestroy()
{
    // A page that the lost link closes keeps what the user had typed.
    if (!isLinkConnected())
        keepForLostLink();
    leaveLink();
}

void cUtilityRHSView::OnClose()
{
    // Closed by the user, past the page's save question; the lost link's clean-up closes pages without one.
    m_closed = isLinkConnected();
    // Settings sent from a page may have changed what the recorder says of itself: read it again.
    auto* document = dynamic_cast<keelson::cBridgedeckDocBase*>(GetDocument());
    if (document && std::exchange(document->mSettingsSaved, false))
        document->GetIED_Identification();
}

cUtilityMgrFrame* cUtilityRHSView::frame() const
{
    return qobject_cast<cUtilityMgrFrame*>(GetParentFrame());
}

bool cUtilityRHSView::isActiveTab() const
{
    const cUtilityMgrFrame* owner = frame();
    return owner && owner->activePage() == this;
}

void cUtilityRHSView::EnableSave(bool on)
{
    if (isActiveTab())
        frame()->CmdEnableSave(on);
}

void cUtilityRHSView::EnableCancel(bool on)
{
    if (isActiveTab())
        frame()->CmdEnableCancel(on);
}

void cUtilityRHSView::EnableGetFromIED(bool on)
{
    if (isActiveTab())
        frame()->CmdEnableGetFromIED(on);
}

void cUtilityRHSView::OnLinkChanged(bool joined)
{
    if (joined) {
        m_keptThisLoss = false;
    } else {
        keepForLostLink();
        for (const auto& forget : m_forgets)
            forget();
    }
    OnConnectionChanged(joined);
}

void cUtilityRHSView::keepForLostLink()
{
    for (const auto& keep : m_keeps)
        keep();
}

void cUtilityRHSView::checkOnLeave(QWidget* control)
{
    control->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { m_form.checkControl(edit); });
}

bool cUtilityRHSView::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving for another window of the program (a message box) is no leaving of the field.
    if (event->type() == QEvent::FocusOut && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_form.checkControl(control);
    }
    return keelson::cDeviceView::eventFilter(watched, event);
}

bool cUtilityRHSView::askToSave(const QString& group, const std::function<bool()>& save)
{
    prompts::Message question{.text = changedText(group),
                              .caption = changedCaption(group, deviceName()),
                              .icon = prompts::Icon::Question,
                              .buttons = prompts::Buttons::YesNo};
    if (prompts::show(question) != prompts::Answer::Yes)
        return true;
    return save();
}

void cUtilityRHSView::refuseUnheld(QLineEdit* field, const std::function<bool(QChar)>& canHold, const QString& message,
                                   const QString& caption)
{
    const QString typed = field->text();
    QString kept;
    QString refused;
    int cursor = field->cursorPosition();
    for (qsizetype at = 0; at < typed.size(); ++at) {
        if (canHold(typed[at])) {
            kept += typed[at];
            continue;
        }
        if (!refused.contains(typed[at]) && typed[at].isPrint())
            refused += typed[at];
        if (at < field->cursorPosition())
            --cursor;
    }
    if (kept == typed)
        return;
    field->setText(kept);
    field->setCursorPosition(std::max(cursor, 0));
    prompts::show({.text = message + (refused.isEmpty() ? QString() : QString("\n\nNot taken: %1").arg(refused)),
                   .caption = caption,
                   .icon = prompts::Icon::Warning});
    field->setFocus();
}

bool cUtilityRHSView::isRecorderCharacter(QChar character)
{
    return fitsAnsi(QStringView(&character, 1));
}

cUtilityRHSView::HoldMainWindow::HoldMainWindow(QWidget& page)
{
    if (QWidget* main = page.window(); main && main->isEnabled()) {
        m_main = main;
        main->setEnabled(false);
    }
}

cUtilityRHSView::HoldMainWindow::~HoldMainWindow()
{
    if (m_main)
        m_main->setEnabled(true);
}

cUtilityRHSView::SaveWait::SaveWait(const cUtilityRHSView& page, SaveWatch& watch, const QString& group)
    : m_watch(watch), m_wait(page.window(), format("Save %s to %s", group, deviceName()),
                             "Sending the settings to the IED", linkwell::cAnswerWait::Shown::OnceNoticed)
{
    m_watch.m_wait = &m_wait;
}

cUtilityRHSView::SaveWait::~SaveWait()
{
    m_watch.m_wait = nullptr;
    if (m_wait.isCancelled())
        m_watch.noteCancelled();
    m_wait.end();
}

void cUtilityRHSView::comeBackToFront()
{
    if (cUtilityMgrFrame* owner = frame(); owner && owner->tabView())
        owner->tabView()->bringBack(this);
}

bool cUtilityRHSView::isLinkConnected()
{
    const keelson::cPlugInDocument* document = GetDocument();
    return document && document->IsConnected();
}

QString cUtilityRHSView::deviceName()
{
    const keelson::cPlugInDocument* document = GetDocument();
    return document ? document->GetCurrentIED() : QString();
}

keelson::cIEDDef cUtilityRHSView::currentDevice()
{
    const keelson::cPlugInDocument* document = GetDocument();
    return document ? document->GetcIEDDef() : keelson::cIEDDef();
}

void cUtilityRHSView::noteTaken()
{
    m_unconfirmed = false;
    cKeptEdits::take(currentDevice(), m_page);
}

void cUtilityRHSView::showSaved(Sent sent)
{
    if (sent == Sent::PageValues)
        noteTaken();
    // One to two seconds: until the clock has passed the next whole second.
    const keelson::cDelayDlg wait(savedCaption, savedText, window());
    const auto now = std::chrono::system_clock::now();
    const auto end = std::chrono::time_point_cast<std::chrono::seconds>(now) + 2s;
    pause(std::chrono::duration_cast<Milliseconds>(end - now));
}

bool cUtilityRHSView::confirmSaved()
{
    showSaved();
    if (isDestroyed())
        return false;
    if (auto* document = dynamic_cast<keelson::cBridgedeckDocBase*>(GetDocument()))
        document->mSettingsSaved = true;
    return true;
}

bool cUtilityRHSView::reportUnanswered(const SaveWatch& watch, const QString& group, Sent sent)
{
    if (!watch.inDoubt())
        return false;
    // A Cancel leaves the link serving; a link lost meanwhile is told as every unanswered request is.
    const bool cancelled = watch.cancelled() && isLinkConnected();
    if (sent == Sent::PageValues) {
        m_unconfirmed = true;
        if (m_keptThisLoss) {
            // The lost link's clean-up may have run while the request was still out, and kept the values as unsaved
            // ones.
            if (std::optional<KeptEdits> kept = cKeptEdits::take(currentDevice(), m_page)) {
                kept->unconfirmed = true;
                cKeptEdits::keep(currentDevice(), m_page, std::move(*kept));
            }
            m_unconfirmed = false;
        } else if (cancelled) {
            // No lost link will keep them: they are kept now, for the page's next read, and a later loss keeps the
            // page's values again, still as a save left in doubt.
            keepForLostLink();
            m_keptThisLoss = false;
            m_unconfirmed = true;
        }
    }
    prompts::show({.text = cancelled ? cancelledText : unconfirmedText,
                   .caption = unconfirmedCaption(group, deviceName()),
                   .icon = prompts::Icon::Warning});
    return true;
}

Status cUtilityRHSView::runSave(const QString& group, HoldMain hold, const std::function<SaveStep(SaveWatch&)>& step,
                                const std::function<void(Status)>& failed, Sent sent)
{
    SaveStep result;
    SaveWatch watch;
    {
        std::optional<HoldMainWindow> held;
        if (hold == HoldMain::Yes)
            held.emplace(*this);
        const SaveWait wait(*this, watch, group);
        result = whileBusy([&] { return step(watch); });
    }
    if (isDestroyed() || result.status == linkwell::result::Ok)
        return result.status;
    if (result.readFailed)
        reportReadBeforeSaveFailed(watch, group);
    else if (!reportUnanswered(watch, group, sent))
        failed(result.status);
    return result.status;
}

void cUtilityRHSView::reportReadBeforeSaveFailed(const SaveWatch& watch, const QString& group)
{
    if (watch.cancelled() && isLinkConnected())
        return;
    prompts::show({.text = readBeforeSaveFailedText,
                   .caption = saveFailedCaption(group, deviceName()),
                   .icon = prompts::Icon::Error});
}

bool cUtilityRHSView::askForKeptEdits(const QString& group, bool unconfirmed, bool held)
{
    const QString caption = keptEditsCaption(group, deviceName());
    if (held) {
        if (unconfirmed)
            prompts::show({.text = unconfirmedTakenText, .caption = caption, .icon = prompts::Icon::Information});
        return false;
    }
    return prompts::show({.text = unconfirmed ? unconfirmedNotTakenText : unsavedDifferText,
                          .caption = caption,
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cUtilityRHSView::showSaveFailed(const QString& group, Status status)
{
    prompts::show({.text = saveFailedText(status),
                   .caption = saveFailedCaption(group, deviceName()),
                   .icon = prompts::Icon::Error});
}

} // namespace zek::toolhall
