#include "platform/ui/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <atomic>

namespace zek {
namespace {

using prompts::Answer;

bool isGuiThread()
{
    return QThread::currentThread() == qApp->thread();
}

template <typename Function>
auto onGuiThread(Function function)
{
    decltype(function()) result{};
    QMetaObject::invokeMethod(
        qApp, [&] { result = function(); }, isGuiThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    return result;
}

/// Does not wait when called from another thread.
template <typename Function>
void postToGuiThread(Function function)
{
    QMetaObject::invokeMethod(qApp, function);
}

QString captionOrProgramName(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

/// Runs a dialog with the ordinary cursor, and reads its result unless its parent has destroyed it meanwhile.
template <typename Dialog, typename Read>
auto runDialog(Dialog* dialog, Read read) -> std::optional<decltype(read(0))>
{
    const QPointer guard(dialog);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int code = dialog->exec();
    QApplication::restoreOverrideCursor();
    if (!guard)
        return std::nullopt;
    const std::unique_ptr<Dialog> owner(dialog);
    return read(code);
}

constexpr std::pair<Answer, QMessageBox::StandardButton> buttonsOfAnswers[] = {
    {Answer::Ok, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No}, {Answer::Retry, QMessageBox::Retry},
};

QMessageBox::StandardButton buttonOf(Answer answer)
{
    return std::ranges::find_if(buttonsOfAnswers, [&](const auto& entry) { return entry.first == answer; })->second;
}

std::vector<Answer> answersOf(prompts::Buttons buttons)
{
    switch (buttons) {
    case prompts::Buttons::Ok:
        break;
    case prompts::Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case prompts::Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case prompts::Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case prompts::Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

QMessageBox::Icon iconOf(prompts::Icon icon)
{
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                           QMessageBox::Critical, QMessageBox::Question};
    return icons[int(icon)];
}

void addDetails(QMessageBox* box, const QString& details, bool canShow)
{
    QPushButton* more = box->addButton("More...", QMessageBox::HelpRole);
    more->disconnect(); // any button of a message box would close it
    more->setEnabled(canShow);
    QObject::connect(more, &QPushButton::clicked, box, [=] {
        const bool unfold = box->informativeText().isEmpty();
        box->setInformativeText(unfold ? details.toHtmlEscaped().replace('\n', "<br>").prepend("<p>") : QString());
        more->setText(unfold ? "Less..." : "More...");
    });
}

/// A box is as wide as its text, and the window manager cuts a longer caption short.
void fitCaption(QMessageBox* box)
{
    // The title bar's buttons and margins, and a title font somewhat wider than the box's.
    constexpr int titleBarExtra = 160;
    constexpr double titleFontWidth = 1.15;
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid)
        return;
    const int width = int(box->fontMetrics().horizontalAdvance(box->windowTitle()) * titleFontWidth) + titleBarExtra;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

Answer showBox(const prompts::Message& message)
{
    const std::vector<Answer> answers = answersOf(message.buttons);
    const Answer escape = prompts::escapeAnswer(message.buttons);

    auto* box =
        new QMessageBox(iconOf(message.icon), captionOrProgramName(message.caption), message.text, {}, dialogParent());
    box->setTextFormat(Qt::PlainText);
    for (const Answer answer : answers)
        box->addButton(buttonOf(answer));
    box->setDefaultButton(buttonOf(message.defaultAnswer.value_or(answers.front())));
    box->setEscapeButton(buttonOf(escape));
    if (!message.details.isEmpty())
        addDetails(box, message.details, message.canShowDetails);
    fitCaption(box);

    const auto chosen = std::ranges::find(answers, runDialog(box, [](int code) { return code; }).value_or(0), buttonOf);
    return chosen == answers.end() ? escape : *chosen;
}

class ProgressWindow : public prompts::Progress {
public:
    ProgressWindow(const QString& caption, const QString& text, bool cancellable)
    {
        post([=](State& state) {
            auto* dialog = new QProgressDialog(text, cancellable ? "Cancel" : QString(), 0, 0, dialogParent());
            dialog->setWindowTitle(captionOrProgramName(caption));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setAutoReset(false);
            dialog->setMinimumWidth(360);
            if (cancellable)
                QObject::connect(dialog, &QProgressDialog::canceled, [&state] { state.cancelled = true; });
            dialog->show();
            state.dialog = dialog;
        });
        refresh();
    }

    ~ProgressWindow() override
    {
        post([](State& state) { delete state.dialog; });
    }

    void setText(const QString& text) override
    {
        post([text](State& state) {
            if (state.dialog)
                state.dialog->setLabelText(text);
        });
        refresh();
    }

    void setValue(qint64 done, qint64 total) override
    {
        if (m_sinceRefresh.elapsed() < refreshIntervalMs)
            return;
        const int steps = total > 0 ? int(std::clamp(double(done) / double(total), 0.0, 1.0) * allSteps) : 0;
        post([steps](State& state) {
            if (state.dialog && !state.cancelled) {
                state.dialog->setMaximum(allSteps);
                state.dialog->setValue(steps);
            }
        });
        refresh();
    }

    bool isCancelled() const override { return m_state->cancelled; }

private:
    static constexpr int refreshIntervalMs = 40;
    static constexpr int allSteps = 1000;

    struct State {
        QPointer<QProgressDialog> dialog;
        std::atomic<bool> cancelled = false;
    };

    template <typename Function>
    void post(Function function)
    {
        postToGuiThread([state = m_state, function] { function(*state); });
    }

    void refresh()
    {
        m_sinceRefresh.start();
        if (isGuiThread())
            QApplication::processEvents();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
    QElapsedTimer m_sinceRefresh;
};

/// Whether the filter takes the file's name as it stands. A dot in a name ("2026-12-29_09.11.14") makes no
/// extension of it unless the filter says so.
bool filterTakes(const QString& filter, const QString& path)
{
    QStringList patterns;
    for (const QString& entry : filter.split(";;", Qt::SkipEmptyParts)) {
        const qsizetype open = entry.lastIndexOf('(');
        const qsizetype close = entry.lastIndexOf(')');
        const QString list = open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : entry;
        patterns += list.split(' ', Qt::SkipEmptyParts);
    }
    return patterns.isEmpty() || QDir::match(patterns, QFileInfo(path).fileName());
}

} // namespace

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

Answer QtPrompts::show(const prompts::Message& message)
{
    return onGuiThread([&] { return showBox(message); });
}

std::optional<int> QtPrompts::choose(const QString& caption, const QString& text, const QStringList& options,
                                     int initial)
{
    const int index = onGuiThread([&] {
        auto* dialog = new QInputDialog(dialogParent());
        dialog->setWindowTitle(captionOrProgramName(caption));
        dialog->setLabelText(text);
        dialog->setOption(QInputDialog::UseListViewForComboBoxItems);
        dialog->setComboBoxItems(options);
        dialog->setTextValue(options.value(initial));
        const auto chosen = [&](int code) {
            return code == QDialog::Accepted ? int(options.indexOf(dialog->textValue())) : -1;
        };
        return runDialog(dialog, chosen).value_or(-1);
    });
    return index >= 0 ? std::optional(index) : std::nullopt;
}

QString QtPrompts::askPath(const prompts::FileRequest& request)
{
    using Kind = prompts::FileRequest::Kind;
    const auto ask = [](const prompts::FileRequest& request) {
        auto* dialog = new QFileDialog(dialogParent(), request.caption, request.initialPath, request.filter);
        dialog->setDefaultSuffix(request.defaultExtension);
        if (request.kind == Kind::Save) {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
        } else {
            dialog->setFileMode(request.kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly, request.kind == Kind::Folder);
        }
        const auto chosen = [&](int code) {
            return code == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        };
        return runDialog(dialog, chosen).value_or(QString());
    };
    const bool extends = request.kind == Kind::Save && !request.defaultExtension.isEmpty();
    return onGuiThread([&] {
        prompts::FileRequest again = request;
        for (;;) {
            QString path = ask(again);
            if (path.isEmpty() || !extends || filterTakes(request.filter, path))
                return path;
            // The dialog took the name for one with an extension, and asked nothing of the file that is meant.
            path += '.' + request.defaultExtension;
            if (!QFileInfo::exists(path) ||
                showBox({.text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName()),
                         .caption = request.caption,
                         .icon = prompts::Icon::Warning,
                         .buttons = prompts::Buttons::YesNo,
                         .defaultAnswer = prompts::Answer::No}) == Answer::Yes)
                return path;
            again.initialPath = path;
        }
    });
}

std::unique_ptr<prompts::Progress> QtPrompts::startProgress(const QString& caption, const QString& text,
                                                            bool cancellable)
{
    return std::make_unique<ProgressWindow>(caption, text, cancellable);
}

void QtPrompts::setWaiting(bool waiting)
{
    postToGuiThread([waiting] {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void QtPrompts::beep()
{
    postToGuiThread([] { QApplication::beep(); });
}

} // namespace zek
