#include "viewer/shell/frame/status_bar_prompts.h"

#include "viewer/shell/frame/progress_bar.h"

#include <QCoreApplication>
#include <QThread>

namespace zek::sarvex {
namespace {

class StatusBarProgress : public prompts::Progress {
public:
    explicit StatusBarProgress(const QString& text) : m_bar(text, sizePercent, allSteps) {}

    void setText(const QString& text) override { m_bar.SetText(text); }
    void setValue(qint64 done, qint64 total) override
    {
        m_bar.SetPos(total > 0 ? int(std::clamp(double(done) / double(total), 0.0, 1.0) * allSteps) : 0);
    }

private:
    static constexpr int sizePercent = 50;
    static constexpr int allSteps = 1000;

    CProgressBar m_bar;
};

} // namespace

std::unique_ptr<prompts::Progress> StatusBarPrompts::startProgress(const QString& caption, const QString& text,
                                                                   bool cancellable)
{
    if (caption.isEmpty() && !cancellable && QThread::currentThread() == qApp->thread())
        return std::make_unique<StatusBarProgress>(text);
    return QtPrompts::startProgress(caption, text, cancellable);
}

} // namespace zek::sarvex
