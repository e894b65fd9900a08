// Messages, questions, progress and the wait cursor, for code that must also run without a window.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

/// Everything here may be called from any thread. Programs show Qt windows (platform/ui/qt_prompts.h), tests script
/// the answers (support/sandbox.h), and tools, which install nothing, write to standard error.
namespace zek::prompts {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    QString caption; ///< empty: the program's name
    Icon icon = Icon::Warning;
    Buttons buttons = Buttons::Ok;
    QString details;                     ///< shown on request, behind "More..."
    bool canShowDetails = true;          ///< false: "More..." is there, but cannot be pressed
    std::optional<Answer> defaultAnswer; ///< the button that Enter presses; the first one when unset
};

/// The answer of a box that is closed without a choice.
Answer escapeAnswer(Buttons buttons);

Answer show(const Message& message);
void inform(const QString& text, const QString& caption = {});
void warn(const QString& text, const QString& caption = {});
void error(const QString& text, const QString& caption = {});
/// A Yes/No question; true for Yes.
bool confirm(const QString& text, const QString& caption = {});
/// Lets the user pick one of the options; nothing when cancelled.
std::optional<int> choose(const QString& caption, const QString& text, const QStringList& options, int initial = 0);
void beep();
/// Says it once in the process on standard error, and once more in a box when the program has windows by then: for a
/// state that holds whatever the user does next, found by code that runs both before and after the windows are up.
void tellOnce(const QString& text);

struct FileRequest {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString caption;
    QString initialPath;
    QString filter;           ///< "Templates (*.tpl);;All Files (*)"
    QString defaultExtension; ///< without its dot; added to a typed name that has none
};
/// A file or folder chooser; saving asks before it names an existing file. Empty when cancelled.
QString askPath(const FileRequest& request);

/// A progress window, shown for as long as the object lives.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setText(const QString&) {}
    virtual void setValue(qint64 /*done*/, qint64 /*total*/) {}
    virtual bool isCancelled() const { return false; }
};
std::unique_ptr<Progress> startProgress(const QString& caption, const QString& text, bool cancellable = false);

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    ~WaitCursor();
};

/// For as long as it lives, this thread's messages and progress windows are not shown and its questions are declined.
class Silence {
public:
    Silence();
    Silence(const Silence&) = delete;
    ~Silence();
};

/// For as long as it lives, this thread's messages are kept here instead of shown, and its questions are declined:
/// for a caller that makes what they say part of one message of its own.
class Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    ~Hold();

    const std::vector<Message>& messages() const { return m_messages; }
    void keep(const Message& message) { m_messages.push_back(message); }

private:
    std::vector<Message> m_messages;
    Hold* m_outer;
};

/// True while a `Silence` or a `Hold` keeps this thread's messages from the user.
bool isSilenced();

/// How prompts reach the user. This base class writes to standard error and declines every question.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Answer show(const Message& message);
    virtual std::optional<int> choose(const QString& caption, const QString& text, const QStringList& options,
                                      int initial);
    virtual QString askPath(const FileRequest& request);
    virtual std::unique_ptr<Progress> startProgress(const QString& caption, const QString& text, bool cancellable);
    virtual void setWaiting(bool /*waiting*/) {}
    virtual void beep() {}
};

/// Borrows the backend, or goes back to standard error for null. Gives the one that was installed before.
Backend* install(Backend* backend);
/// The backend in place; null while prompts go to standard error.
Backend* installed();

} // namespace zek::prompts
