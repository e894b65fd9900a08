#include "platform/core/prompts.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace zek::prompts {
namespace {

std::atomic<Backend*> current = nullptr;
std::atomic<int> waitCursors = 0;
thread_local int silences = 0;
thread_local Hold* holding = nullptr;

class SilentBackend : public Backend {
public:
    Answer show(const Message& message) override { return escapeAnswer(message.buttons); }
};

Backend& backend()
{
    static Backend standardError;
    static SilentBackend silent;
    if (silences > 0)
        return silent;
    Backend* backend = current;
    return backend ? *backend : standardError;
}

} // namespace

Answer escapeAnswer(Buttons buttons)
{
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

Answer Backend::show(const Message& message)
{
    QString line = message.caption.isEmpty() ? message.text : message.caption + ": " + message.text;
    if (!message.details.isEmpty())
        line += '\n' + message.details;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    return escapeAnswer(message.buttons);
}

std::optional<int> Backend::choose(const QString& caption, const QString& text, const QStringList&, int)
{
    show({text, caption});
    return std::nullopt;
}

QString Backend::askPath(const FileRequest&)
{
    return {};
}

std::unique_ptr<Progress> Backend::startProgress(const QString&, const QString&, bool)
{
    return std::make_unique<Progress>();
}

Silence::Silence()
{
    ++silences;
}

Silence::~Silence()
{
    --silences;
}

Hold::Hold() : m_outer(holding)
{
    holding = this;
}

Hold::~Hold()
{
    holding = m_outer;
}

bool isSilenced()
{
    return silences > 0 || holding != nullptr;
}

Backend* install(Backend* backend)
{
    return current.exchange(backend);
}

Backend* installed()
{
    return current;
}

Answer show(const Message& message)
{
    if (holding) {
        holding->keep(message);
        return escapeAnswer(message.buttons);
    }
    return backend().show(message);
}

void inform(const QString& text, const QString& caption)
{
    show({text, caption, Icon::Information});
}

void warn(const QString& text, const QString& caption)
{
    show({text, caption, Icon::Warning});
}

void error(const QString& text, const QString& caption)
{
    show({text, caption, Icon::Error});
}

bool confirm(const QString& text, const QString& caption)
{
    return show({text, caption, Icon::Question, Buttons::YesNo}) == Answer::Yes;
}

std::optional<int> choose(const QString& caption, const QString& text, const QStringList& options, int initial)
{
    return backend().choose(caption, text, options, initial);
}

void beep()
{
    backend().beep();
}

void tellOnce(const QString& text)
{
    static std::mutex mutex;
    static std::set<std::pair<QString, bool>> told;
    bool toStandardError = false;
    bool inBox = false;
    {
        const std::lock_guard lock(mutex);
        toStandardError = told.insert({text, false}).second;
        // A box that a Silence or a Hold keeps back is shown the next time.
        inBox = current != nullptr && !isSilenced() && told.insert({text, true}).second;
    }
    if (toStandardError)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    if (inBox)
        warn(text);
}

QString askPath(const FileRequest& request)
{
    return backend().askPath(request);
}

std::unique_ptr<Progress> startProgress(const QString& caption, const QString& text, bool cancellable)
{
    return backend().startProgress(caption, text, cancellable);
}

WaitCursor::WaitCursor()
{
    if (waitCursors++ == 0)
        backend().setWaiting(true);
}

WaitCursor::~WaitCursor()
{
    if (--waitCursors == 0)
        backend().setWaiting(false);
}

} // namespace zek::prompts
