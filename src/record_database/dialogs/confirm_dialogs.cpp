#include "record_database/dialogs/confirm_dialogs.h"

#include "platform/core/prompts.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>

namespace zek::ledra {
namespace {

struct ButtonSpec {
    const char* text;
    const char* name;
    Answer answer;
};

constexpr ButtonSpec buttons[] = {
    {"&Yes", "yes", Answer::Yes},
    {"Yes To &All", "yesToAll", Answer::YesToAll},
    {"&No", "no", Answer::No},
    {"N&o To All", "noToAll", Answer::NoToAll},
    {"Cancel", "cancel", Answer::Cancel},
};

/// Without windows nobody can answer: the question is told, and answered No, so that a batch skips the record and
/// goes on with the next, as it would never do on a Cancel.
Answer askInText(const QString& caption, const QString& text)
{
    const auto answer = prompts::show(
        {.text = text, .caption = caption, .icon = prompts::Icon::Question, .buttons = prompts::Buttons::YesNo});
    return answer == prompts::Answer::Yes ? Answer::Yes : Answer::No;
}

/// Runs the question on the GUI thread, also when a worker asks, which waits meanwhile.
Answer askOnGuiThread(cConfirmDlg::Kind kind, const QString& caption, const QString& text)
{
    if (!canShowWindows())
        return askInText(caption, text);
    const auto run = [&] {
        cConfirmDlg dialog(kind, caption, text, dialogParent());
        return dialog.ask();
    };
    auto* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return run();
    Answer answer = Answer::None;
    QMetaObject::invokeMethod(
        application, [&] { answer = run(); }, Qt::BlockingQueuedConnection);
    return answer;
}

class DialogQuestions : public Questions {
public:
    Answer askOverwrite(const QString& caption, const QString& text) override
    {
        return ledra::askOverwrite(caption, text);
    }
    Answer askDeleteOriginal(const QString& caption, const QString& text) override
    {
        return ledra::askDeleteOriginal(caption, text);
    }
};

} // namespace

cConfirmDlg::cConfirmDlg(Kind kind, const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(kind == Kind::Overwrite ? "cOverwriteDlg" : "cDeleteOriginalDlg");
    setWindowTitle(caption.isEmpty() ? QString("Confirm") : caption);

    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* message = new QLabel(text);
    message->setObjectName("text");
    message->setWordWrap(true);
    message->setMinimumWidth(380);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(message, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const ButtonSpec& spec : buttons) {
        if (spec.answer == Answer::Cancel && kind == Kind::DeleteOriginal)
            continue;
        auto* button = new QPushButton(spec.text);
        button->setObjectName(spec.name);
        button->setAutoDefault(false);
        // Both questions would destroy something on Yes: a stored record and its file, or the user's own file. That
        // takes a click; Enter keeps what is there.
        if (spec.answer == Answer::No)
            button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, answer = spec.answer] { this->answer(answer); });
        row->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(row);
}

Answer cConfirmDlg::ask()
{
    m_answer = Answer::None;
    exec();
    return m_answer;
}

void cConfirmDlg::answer(Answer given)
{
    m_answer = given;
    accept();
}

void cConfirmDlg::reject()
{
    m_answer = m_kind == Kind::Overwrite ? Answer::Cancel : Answer::No;
    QDialog::reject();
}

bool canShowWindows()
{
    return Application::canShowWindows();
}

Answer askOverwrite(const QString& caption, const QString& text)
{
    return askOnGuiThread(cConfirmDlg::Kind::Overwrite, caption, text);
}

Answer askDeleteOriginal(const QString& caption, const QString& text)
{
    return askOnGuiThread(cConfirmDlg::Kind::DeleteOriginal, caption, text);
}

Questions& dialogQuestions()
{
    static DialogQuestions questions;
    return questions;
}

} // namespace zek::ledra
