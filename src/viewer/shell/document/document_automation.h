// The automation object "Sarvex.Document", through which other programs hand records to the viewer.
#pragma once

#include "platform/core/automation/automation.h"
#include "platform/core/prompts.h"

#include <vector>

namespace zek::sarvex {

class CMainFrame;
class CSarvexDoc;

/// Every method answers 0, or -1 for a failure. It also carries the messages of the auto-run server.
class DocumentAutomation : public automation::Object {
public:
    /// What a second start of the program sends: unlike `ActivateGraph`, it never closes the viewer.
    static constexpr const char* showWindowMessage = "ZEK_SHOW_GRAPH";
    /// Takes the arguments of `Add`, and also shows the record's views, whether or not it was open before.
    static constexpr const char* addAndShowMethod = "ZEK_ADD_AND_SHOW";
    /// Takes the arguments of `Add` and a flag for showing the views, and answers at once: the record opens once the
    /// viewer is free, so that a second start does not wait for the boxes that opening it may show.
    static constexpr const char* openLaterMethod = "ZEK_OPEN_LATER";
    /// Answers `screenName()` of the viewer, so that a second start hands its files only to one that the user sees.
    static constexpr const char* screenMethod = "ZEK_SCREEN";

    /// The display that this process shows its windows on, with the window system's name: two viewers with the same
    /// one are seen by the same user.
    static QString screenName();

    /// A client has asked for the main window, or it is on a screen that somebody sees: the user has it now, and it
    /// stays when its clients let go. Never so for a viewer that nobody sees, whatever it was asked.
    bool isTheUsers() const;
    /// What the viewer said where nobody saw it before any client called, as it started: the next call tells it.
    void tellNextCall(std::vector<prompts::Message> said) { m_untold = std::move(said); }

    DocumentAutomation(CSarvexDoc& document, CMainFrame& frame);

    /// Queues a record for auto mode.
    short AddRecord(const QString& path);
    /// Shows the main window; in auto mode it closes the viewer instead.
    short ActivateGraph();
    short CloseSarvex();
    short SetHelpFile(const QString& path);

protected:
    /// Where nobody sees the viewer, nobody could read a box either: what a call would say is kept, and a call that
    /// fails throws it, so that the client gets the reason and a script's status tells of the failure.
    automation::Reply dispatch(const QVariant& method, const QVariantList& inputs) override;

private:
    short addAndShow(const QString& path, const QString& showName);
    void addMessage(int dispid, const QString& name, std::function<void()> act);

    CMainFrame& m_frame;
    bool m_shownOnRequest = false;
    std::vector<prompts::Message> m_untold;
};

} // namespace zek::sarvex
