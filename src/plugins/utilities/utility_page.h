// The base of every settings page of the utility manager: its form, its part in the frame's commands, and the
// steps of showing, saving and cancelling that every page takes alike.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "platform/ui/form.h"
#include "plugins/utilities/kept_edits.h"
#include "plugins/utilities/page_settings.h"
#include "plugins/utilities/utility_tabs.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace zek::toolhall {

class cUtilityMgrFrame;

class cUtilityRHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    UtilityPage page() const { return m_page; }
    /// The fields whose controls the page does not hold: none, unless the program is at fault.
    QStringList unplacedFields() const { return m_form.unplacedControls(*this); }

    /// The frame's commands reach the active page through these; each does nothing here.
    virtual void SaveToIED() {}
    /// The hidden Cancel (Esc).
    virtual void CancelChanges() {}
    /// The bar's Cancel: the edits give way to what the recorder holds.
    virtual void RestoreFromIED() {}
    virtual void OnConnectionChanged(bool /*connected*/) {}

    void OnShowWindow(bool show) override;
    /// Every page's close ends here, after its own save question.
    void OnClose() override;
    /// The page's own save question, asked when it holds unsaved edits and its link is live; Yes saves them. False
    /// when a save that the user asked for failed.
    virtual bool offerToSave() { return true; }
    /// Whether the page's last close stopped because a save that the user asked for failed; asking clears it.
    bool takeCloseRefused() { return std::exchange(m_closeRefused, false); }

protected:
    /// While it lives, the main window takes no input, so that a save runs alone; it takes input again as the scope
    /// ends, on every way out and before anything is told. One held inside another leaves the window to the outer.
    class HoldMainWindow {
    public:
        explicit HoldMainWindow(QWidget& page);
        ~HoldMainWindow();
        HoldMainWindow(const HoldMainWindow&) = delete;
        HoldMainWindow& operator=(const HoldMainWindow&) = delete;

    private:
        QPointer<QWidget> m_main;
    };

    class SaveWait;
    /// Follows a save from before it is sent until the user is told: a request of it went unanswered, or the user
    /// stopped waiting for the recorder. Either way the recorder may have taken it.
    class SaveWatch {
    public:
        bool inDoubt() const { return m_unanswered.seen() || cancelled(); }
        /// Known from the Cancel on, also to the save's own steps while its wait still lives.
        bool cancelled() const { return m_cancelled || (m_wait && m_wait->isCancelled()); }
        void noteCancelled() { m_cancelled = true; }
        /// What the save's window says it waits on from now, such as the read that comes before the send.
        void setStage(const QString& stage) const
        {
            if (m_wait)
                m_wait->setStage(stage);
        }

    private:
        friend class SaveWait;
        linkwell::UnansweredWatch m_unanswered;
        linkwell::cAnswerWait* m_wait = nullptr;
        bool m_cancelled = false;
    };

    /// While it lives, a save that keeps the user waiting longer than the line's own pauses shows the window that
    /// counts the wait; its Cancel ends the save without taking the link for lost, and the watch learns of it. The
    /// window goes with the scope, before anything is told.
    class SaveWait {
    public:
        SaveWait(const cUtilityRHSView& page, SaveWatch& watch, const QString& group);
        ~SaveWait();
        SaveWait(const SaveWait&) = delete;
        SaveWait& operator=(const SaveWait&) = delete;

    private:
        SaveWatch& m_watch;
        linkwell::cAnswerWait m_wait;
    };

    /// Whether a request carried the page's own values, which are kept when it is left in doubt, or something else
    /// (the recorder's clock), which leaves them as they are.
    enum class Sent { PageValues, Other };

    void OnLinkChanged(bool joined) override;
    /// Drops the page's services while it is still whole: ending one may wait for the recorder.
    void OnDestroy() override;

    explicit cUtilityRHSView(UtilityPage page);

    // Each reaches the frame only while this page is the active tab.
    void EnableSave(bool on);
    void EnableCancel(bool on);
    void EnableGetFromIED(bool on);
    bool isActiveTab() const;
    cUtilityMgrFrame* frame() const;

    Form& form() { return m_form; }
    /// The control's checks also run when the focus leaves it, and on Enter in a text field.
    void checkOnLeave(QWidget* control);

    /// Binds the page's form to its block: edits enable Save, and a disconnect leaves the block unread and
    /// unmodified. What the user had typed, or saved without an answer, is kept through the lost link and offered
    /// again once the recorder has been read (`offerKeptEdits`).
    template <typename Block>
    void track(cPageSettings<Block>& settings, const QString& group)
    {
        connect(&m_form, &Form::modified, this, [this, &settings] {
            settings.noteEdited();
            EnableSave(settings.isModified() && isLinkConnected());
        });
        m_forgets.push_back([&settings] { settings.forget(); });
        keepThroughLostLink<Block>(group, {.mine = [this, &settings](bool unconfirmed) -> std::optional<Block> {
                                               if (!settings.isLoaded() ||
                                                   !(unconfirmed || settings.isModified() || settings.keepsEdits()))
                                                   return std::nullopt;
                                               // What is typed but not yet taken into the block counts too.
                                               m_form.store();
                                               return settings.edits();
                                           },
                                           .fields = [&settings] { return settings.userFields(); },
                                           .recorder = [&settings] { return settings.recorder(); },
                                           .putBack =
                                               [this, &settings](const Block& mine, const std::vector<bool>& fields) {
                                                   settings.putBack(mine, fields);
                                                   m_form.fill();
                                               },
                                           .same = &holdsUserFields<Block>});
    }

    /// How a page's values outlive the lost link that closes it.
    template <typename Block>
    struct Keeping {
        /// The user's values, or nothing when the page holds none of them: the recorder was not read, or nothing
        /// was changed and no save was left unanswered (`unconfirmed`).
        std::function<std::optional<Block>(bool unconfirmed)> mine;
        /// Which fields of `mine` the user changed, asked just after it; only they come back. Nothing for a page
        /// whose values are not a block of fields.
        std::function<std::vector<bool>()> fields;
        /// What the recorder holds, once read on this link.
        std::function<std::optional<Block>()> recorder;
        /// The user's fields back on the page, over what the recorder holds now; Save is then enabled.
        std::function<void(const Block& mine, const std::vector<bool>& fields)> putBack;
        /// Whether the recorder holds the user's values in the user's fields.
        std::function<bool(const Block& recorder, const Block& mine, const std::vector<bool>& fields)> same =
            [](const Block& recorder, const Block& mine, const std::vector<bool>&) { return recorder == mine; };
    };

    /// A page that holds its own copy of its settings says here how they are kept through a lost link; after the
    /// next read, `offerKeptEdits` sets them beside what the recorder holds and the user chooses. They live in memory
    /// only, for as long as the program runs.
    template <typename Block>
    void keepThroughLostLink(const QString& group, Keeping<Block> ways)
    {
        m_keeps.push_back([this, mine = ways.mine, fields = ways.fields] {
            if (m_closed || m_keptThisLoss)
                return;
            const bool unconfirmed = m_unconfirmed;
            if (std::optional<Block> values = mine(unconfirmed)) {
                m_keptThisLoss = true;
                m_unconfirmed = false;
                cKeptEdits::keep(currentDevice(), m_page,
                                 {std::move(*values), fields ? fields() : std::vector<bool>{}, unconfirmed});
            }
        });
        m_offers.push_back([this, group, ways] {
            std::optional<KeptEdits> kept = cKeptEdits::take(currentDevice(), m_page);
            const Block* mine = kept ? std::any_cast<Block>(&kept->edits) : nullptr;
            if (!mine)
                return false;
            const std::optional<Block> theirs = ways.recorder();
            if (!theirs) {
                // Not read yet: the values wait for a read that works.
                cKeptEdits::keep(currentDevice(), m_page, std::move(*kept));
                return false;
            }
            if (!askForKeptEdits(group, kept->unconfirmed, ways.same(*theirs, *mine, kept->fields)) || isDestroyed())
                return false;
            ways.putBack(*mine, kept->fields);
            EnableSave(isLinkConnected());
            return true;
        });
    }

    /// The page is shown: reads the recorder once for this showing and fills the form. Gives false when the read
    /// failed; the page then disables its controls.
    template <typename Block>
    bool refresh(cPageSettings<Block>& settings, const typename cPageSettings<Block>::Read& read)
    {
        const Busy busy(*this);
        EnableSave(false);
        const std::optional<Status> status = settings.show(read);
        if (!status || isDestroyed())
            return settings.isLoaded();
        if (*status == linkwell::result::Ok)
            m_form.fill();
        return *status == linkwell::result::Ok;
    }

    /// Keeps the user's values as the link goes; the base does it when the page hears of the lost link, and a page
    /// that forgets the recorder's values as it leaves the link calls it first.
    void keepForLostLink();
    /// Every block that the page tracks; a page calls it once a read has filled it whole, so that the user sees the
    /// recorder's values beside the question. True when any values came back.
    bool offerKeptEdits()
    {
        bool back = false;
        for (const auto& offer : m_offers)
            back = offer() || back;
        return back;
    }

    /// After a send that failed: when a request went unanswered on the way, or the user cancelled the wait, tells the
    /// user that the recorder may have taken it. The edits are kept, through the lost link that follows or from now
    /// on a link that still serves, to be checked against the recorder at the page's next read. False for a failure
    /// of another kind, which the page reports in its own words.
    bool reportUnanswered(const SaveWatch& watch, const QString& group, Sent sent = Sent::PageValues);
    /// A save stopped at its read of the recorder, before anything was sent: tells the user so, unless the user
    /// stopped the wait. The edits stay, with Save.
    void reportReadBeforeSaveFailed(const SaveWatch& watch, const QString& group);

    /// What the step of a save gave: the recorder's status, and whether it stopped at the read before the send.
    struct SaveStep {
        Status status = linkwell::result::Ok;
        bool readFailed = false;
    };
    /// Whether the main window waits while the recorder takes a save.
    enum class HoldMain { Yes, No };
    /// Every send to the recorder from a page: `step` reads the block, lays the user's fields over it and sends that
    /// (`cPageSettings::save`, or `cEditedFields::layOver` for a page that keeps its block itself), busy and under
    /// the save's wait; a send that is no block of settings, such as the clock, only sends. A failure is then told:
    /// nothing sent when the read failed, the doubt when a request went unanswered or the wait was cancelled (what
    /// was `sent` says what is kept for the next read), else `failed` tells it in the page's own words. Gives the
    /// step's status; check `isDestroyed()` before touching the page.
    Status runSave(const QString& group, HoldMain hold, const std::function<SaveStep()>& step,
                   const std::function<void(Status)>& failed, Sent sent = Sent::PageValues)
    {
        return runSave(
            group, hold, [&step](SaveWatch&) { return step(); }, failed, sent);
    }
    /// The same, for a step that asks the watch whether the user cancelled, or notes on it a Cancel of its own
    /// transfer, which may come after the recorder has what was sent.
    Status runSave(const QString& group, HoldMain hold, const std::function<SaveStep(SaveWatch&)>& step,
                   const std::function<void(Status)>& failed, Sent sent = Sent::PageValues);

    /// On leaving or closing a page with edits: Yes saves (`save`), No discards. False when a save was asked for
    /// and failed.
    bool askToSave(const QString& group, const std::function<bool()>& save);

    /// A save that the user asked for on closing failed: the page stays, with the user's values, and so does the
    /// utility manager. The page's close then returns without the base's.
    void refuseClose() { m_closeRefused = true; }
    /// A save that the user asked for on leaving the page failed: the page comes back to the front, where its values
    /// wait with Save.
    void comeBackToFront();

    /// Takes out of the field, as it is typed, the characters that the recorder could not keep, and tells the user
    /// with the page's own words, followed by the characters not taken.
    static void refuseUnheld(QLineEdit* field, const std::function<bool(QChar)>& canHold, const QString& message,
                             const QString& caption);
    /// Whether the recorder's text fields keep the character as it stands: Western European text only, since any
    /// other character would reach the recorder as '?'.
    static bool isRecorderCharacter(QChar character);

    /// Whether the console holds the current device's connection.
    static bool isLinkConnected();
    /// The recorder took a send of the page's values: a save left in doubt before it, and the values kept from it,
    /// are no longer to be told or offered.
    void noteTaken();
    /// The confirmation after a successful save, for a page that sends in its own words. The recorder now holds what
    /// was sent: values kept from a save left in doubt are no longer to be told.
    void showSaved(Sent sent = Sent::PageValues);
    /// `showSaved`, then tells the document that the recorder's settings changed. False when the page was destroyed
    /// while the confirmation showed.
    bool confirmSaved();
    /// A save failed: the save's failure message, which names its likely cause.
    void showSaveFailed(const QString& group, Status status);
    /// The current device's name, for messages.
    static QString deviceName();
    /// The current device's definition, which says what its kept values belong to.
    static keelson::cIEDDef currentDevice();

    /// Runs the checks of a field that the focus leaves; a page with filters of its own passes the rest on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the user wants the values kept through the lost link back; says nothing when the recorder holds them
    /// and no save of them was left unanswered.
    static bool askForKeptEdits(const QString& group, bool unconfirmed, bool held);

    UtilityPage m_page;
    Form m_form;
    std::vector<std::function<void()>> m_forgets;
    std::vector<std::function<void()>> m_keeps;
    std::vector<std::function<bool()>> m_offers;
    bool m_closeRefused = false;
    /// A save went unanswered since the page last read or sent its settings.
    bool m_unconfirmed = false;
    bool m_closed = false;
    /// The page's values have been kept since the link was lost; the clean-up's later steps keep nothing over them.
    bool m_keptThisLoss = false;
};

} // namespace zek::toolhall
