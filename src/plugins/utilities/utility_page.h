// The base of every settings page of the utility manager: its form, its part in the frame's commands, and the
// steps of showing, saving and cancelling that every page takes alike.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/link/unanswered_watch.h"
#include "platform/ui/form.h"
#include "plugins/utilities/kept_edits.h"
#include "plugins/utilities/page_settings.h"
#include "plugins/utilities/utility_tabs.h"

#include <QPointer>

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
        m_forgets.push_back([this, &settings] {
            keepThroughLostLink(settings);
            settings.forget();
        });
        m_keeps.push_back([this, &settings] { keepThroughLostLink(settings); });
        m_offers.push_back([this, &settings, group] { return offerKeptEdits(settings, group); });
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

    /// After a read of the recorder: what the user had typed or saved when the link was lost is set beside what the
    /// recorder holds now, and the user chooses. True when the user's values are back in the form, with Save.
    template <typename Block>
    bool offerKeptEdits(cPageSettings<Block>& settings, const QString& group)
    {
        const std::optional<KeptEdits> kept = cKeptEdits::take(deviceName(), m_page);
        const Block* mine = kept ? std::any_cast<Block>(&kept->edits) : nullptr;
        if (!mine || !settings.recorder())
            return false;
        if (!askForKeptEdits(group, kept->unconfirmed, *settings.recorder() == *mine))
            return false;
        settings.edits() = *mine;
        settings.noteEdited();
        settings.keepEdits();
        m_form.fill();
        EnableSave(true);
        return true;
    }
    /// Every block that the page tracks; a page calls it once a read has filled it whole, so that the user sees the
    /// recorder's values beside the question. True when any values came back.
    bool offerKeptEdits()
    {
        bool back = false;
        for (const auto& offer : m_offers)
            back = offer() || back;
        return back;
    }

    /// After a send that failed: when a request went unanswered on the way, tells the user that the recorder may
    /// have taken it, and the edits are kept, through the lost link that follows, to be checked against the recorder
    /// after the next connect. False for a failure of another kind, which the page reports in its own words.
    bool reportUnanswered(const linkwell::UnansweredWatch& watch, const QString& group);

    /// Checks the form, in order, and sends it. After a failure the user's values stay in the form and Save stays
    /// enabled; after success the recorder's settings are shown again. True when the recorder took them.
    template <typename Block>
    bool save(cPageSettings<Block>& settings, const QString& group, const typename cPageSettings<Block>::Send& send,
              const typename cPageSettings<Block>::Read& read)
    {
        if (!m_form.commit())
            return false;
        Status status = linkwell::result::Ok;
        const linkwell::UnansweredWatch watch;
        {
            const Busy busy(*this);
            status = settings.save(send, read);
        }
        if (isDestroyed())
            return false;
        if (status != linkwell::result::Ok) {
            if (!reportUnanswered(watch, group))
                showSaveFailed(group, status);
            EnableSave(true);
            return false;
        }
        m_form.fill();
        EnableSave(false);
        showSaved();
        return true;
    }

    /// The edits give way to the recorder's settings, read again; when that read fails, to the last ones read.
    template <typename Block>
    void restore(cPageSettings<Block>& settings, const typename cPageSettings<Block>::Read& read)
    {
        {
            const Busy busy(*this);
            if (settings.reread(read) != linkwell::result::Ok)
                settings.cancel();
        }
        if (isDestroyed())
            return;
        m_form.fill();
        EnableSave(false);
    }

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
    /// The confirmation after a successful save, for a page that sends in its own words.
    void showSaved();
    /// `showSaved`, then tells the document that the recorder's settings changed. False when the page was destroyed
    /// while the confirmation showed.
    bool confirmSaved();
    /// The current device's name, for messages.
    static QString deviceName();

    /// Runs the checks of a field that the focus leaves; a page with filters of its own passes the rest on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSaveFailed(const QString& group, Status status);

    template <typename Block>
    void keepThroughLostLink(cPageSettings<Block>& settings)
    {
        const bool unconfirmed = std::exchange(m_unconfirmed, false);
        // A page that the user closed, past its save question, keeps nothing.
        if (m_closed || !settings.isLoaded() || !(unconfirmed || settings.isModified() || settings.keepsEdits()))
            return;
        // What is typed but not yet taken into the block counts too.
        m_form.store();
        cKeptEdits::keep(deviceName(), m_page, {settings.edits(), unconfirmed});
    }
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
};

} // namespace zek::toolhall
