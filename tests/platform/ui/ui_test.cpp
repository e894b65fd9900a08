#include "platform/core/prompts.h"
#include "platform/core/wait.h"
#include "platform/ui/commands.h"
#include "platform/ui/document.h"
#include "platform/ui/form.h"
#include "platform/ui/printing.h"
#include "platform/ui/qt_prompts.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

#include <gmock/gmock.h>

namespace zek::test {
namespace {

enum class Command { Copy = 1, Orphan };

TEST(Commands, TheFirstHandlerOnTheRouteDecides)
{
    QWidget window;
    CommandTarget view;
    CommandTarget frame;
    CommandTarget* activeView = &view;
    auto* router = new CommandRouter(&window, [&] { return std::vector{activeView, &frame}; });
    const CommandSpec table[] = {{Command::Copy, "&Copy"}, {Command::Orphan, "&Orphan"}};
    router->add(table);

    QStringList log;
    bool hasSelection = false;
    view.handleIf(
        Command::Copy, [&] { log << "view"; }, [&] { return hasSelection; });
    frame.handle(Command::Copy, [&] { log << "frame"; });

    router->updateActions();
    EXPECT_FALSE(router->action(Command::Orphan)->isEnabled());
    EXPECT_FALSE(router->run(Command::Copy));
    hasSelection = true;
    router->updateActions();
    router->action(Command::Copy)->trigger();
    activeView = nullptr;
    router->action(Command::Copy)->trigger();
    EXPECT_EQ(log, QStringList({"view", "frame"}));
}

struct ScriptedView : QWidget, View {
    void OnUpdate(View*, const Hint& hint) override { onHint(hint); }
    std::function<void(const Hint&)> onHint = [](const Hint&) { ADD_FAILURE() << "unexpected hint"; };
};

TEST(Document, AViewClosedDuringAHintIsSkippedAndOutlivesTheWait)
{
    Document document;
    ScriptedView sender;
    ScriptedView first;
    const QPointer second = new ScriptedView;
    for (ScriptedView* view : {&sender, &first, second.data()})
        document.AddView(view);

    first.onHint = [&](const Hint& hint) {
        EXPECT_EQ(*hint.payload<QString>(), "payload");
        EXPECT_EQ(hint.payload<int>(), nullptr);
        QTimer::singleShot(0, [&] { second->closeLater(); });
        pause(60ms);
        EXPECT_TRUE(second);
    };
    document.UpdateAllViews(&sender, {7, QString("payload")});

    QEventLoop loop;
    QObject::connect(second, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(document.views().size(), 2u);
}

TEST(Form, StopsAtTheFirstBadFieldAndStoresNothing)
{
    QLineEdit nameEdit, countEdit, ratioEdit;
    QString name = "old";
    int count = 3;
    double ratio = 1.0 / 3;
    Form form;
    form.bindText(&nameEdit, name);
    form.bindNumber(&countEdit, count, 1, 9);
    form.bindNumber(&ratioEdit, ratio);
    form.fill();
    EXPECT_FALSE(form.isModified());

    const QString shownRatio = ratioEdit.text();
    nameEdit.setText("new");
    countEdit.setText("10");
    ratioEdit.setText("x");
    EXPECT_TRUE(form.isModified());
    EXPECT_FALSE(form.commit());
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Please enter an integer between 1 and 9."});
    EXPECT_EQ(name, "old");

    countEdit.setText("9");
    ratioEdit.setText(shownRatio);
    EXPECT_TRUE(form.commit());
    EXPECT_EQ(std::tuple(name, count, ratio), std::tuple("new", 9, 1.0 / 3));
}

TEST(Form, LeavingAFieldChecksOnlyItAndOnceWhileItsComplaintIsShown)
{
    QLineEdit firstEdit, secondEdit;
    int first = 1;
    int second = 2;
    Form form;
    form.bindNumber(&firstEdit, first, 0, 5);
    form.bindNumber(&secondEdit, second, 0, 5);
    form.fill();
    firstEdit.setText("7");
    secondEdit.setText("8");

    // The box takes the focus, which must not start a second check of the same field.
    int nestedChecks = 0;
    sandbox().prompts.onMessage = [&](const prompts::Message&) {
        ++nestedChecks;
        EXPECT_TRUE(form.checkControl(&secondEdit));
    };
    EXPECT_FALSE(form.checkControl(&secondEdit));
    EXPECT_EQ(nestedChecks, 1);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Please enter an integer between 0 and 5."});
    EXPECT_EQ(std::tuple(first, second), std::tuple(1, 2));

    secondEdit.setText("4");
    EXPECT_TRUE(form.checkControl(&secondEdit));
    EXPECT_EQ(sandbox().prompts.messages.size(), 1u);
}

TEST(Printing, EachJobIsAFileOfItsOwn)
{
    ASSERT_TRUE(printing::isDefaultPrinterReady());
    for (const QString text : {"first", "second"}) {
        const auto printer = printing::defaultPrinter("../Same name");
        QPainter(printer.get()).drawText(1000, 1000, text);
    }
    ASSERT_EQ(sandbox().printouts().size(), 2);
    EXPECT_EQ(pdfText(sandbox().printouts()[1]).trimmed(), "second");
}

TEST(QtPrompts, AWorkerThreadAsksThroughARealBox)
{
    QtPrompts windows;
    prompts::Answer answer{};
    const std::unique_ptr<QThread> worker(QThread::create(
        [&] { answer = windows.show({.text = "Sure?", .buttons = prompts::Buttons::YesNo, .details = "the cause"}); }));

    QTimer user;
    user.callOnTimeout([] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "More...")
                    button->click();
            }
            EXPECT_TRUE(box->isVisible() && box->informativeText().contains("the cause"));
            box->button(QMessageBox::Yes)->click();
        }
    });
    user.start(10ms);
    worker->start();
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished(); }, 60s));
    EXPECT_EQ(answer, prompts::Answer::Yes);
}

/// An icon is drawn at the size and pixel ratio asked for, only then, and in the highlight's colour for a selected
/// row.
TEST(SuiteIcon, IsDrawnAtTheSizeAskedForAndHighlightedWhenSelected)
{
    EXPECT_TRUE(suiteIcon("no-such-icon").isNull());
    const QIcon icon = suiteIcon("print");
    ASSERT_FALSE(icon.isNull());
    for (const double ratio : {1.0, 2.0}) {
        const QPixmap pixmap = icon.pixmap(QSize(24, 24), ratio);
        EXPECT_EQ(pixmap.size(), QSize(24, 24) * ratio);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    }

    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage selected = icon.pixmap(QSize(32, 32), 1.0, QIcon::Selected).toImage();
    const QColor highlight = QApplication::palette().highlightedText().color();
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The same shape, all of it in the one colour.
            EXPECT_EQ(qAlpha(normal.pixel(x, y)), qAlpha(selected.pixel(x, y)));
            if (qAlpha(selected.pixel(x, y)) == 255) {
                ++drawn;
                EXPECT_EQ(QColor(selected.pixel(x, y)).rgb(), highlight.rgb());
            }
        }
    }
    EXPECT_GT(drawn, 32);
}

TEST(QtPrompts, ASavedNameWithDotsGetsTheDefaultExtensionAndAsksBeforeReplacingThatFile)
{
    QtPrompts windows;
    const QString folder = sandbox().path("Configs");
    ASSERT_TRUE(QDir().mkpath(folder));
    const prompts::FileRequest request{.kind = prompts::FileRequest::Kind::Save,
                                       .caption = "Save As",
                                       .initialPath = folder + "/2026-12-29_09.11.14",
                                       .filter = "Voran Config File (*.vrs)",
                                       .defaultExtension = "vrs"};
    // The user takes the proposed name, then says No to replacing the file meant, and then names another.
    QStringList typed;
    QStringList asked;
    bool typing = false;
    QTimer user;
    user.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                   dialog && !typed.isEmpty() && !typing) {
            // Accepted outside this visit, so that a box the dialog opens meanwhile is visited too.
            typing = true;
            QTimer::singleShot(0, dialog, [&typing, dialog, name = typed.takeFirst()] {
                typing = false;
                test::typeFileName(*dialog, name);
                static_cast<QDialog*>(dialog)->accept();
            });
        }
    });
    user.start(10ms);

    typed = {"2026-12-29_09.11.14"};
    EXPECT_EQ(windows.askPath(request), folder + "/2026-12-29_09.11.14.vrs");
    typed = {"Station.vrs"};
    EXPECT_EQ(windows.askPath(request), folder + "/Station.vrs");

    sandbox().write("Configs/2026-12-29_09.11.14.vrs", "kept");
    typed = {"2026-12-29_09.11.14", "Other"};
    EXPECT_EQ(windows.askPath(request), folder + "/Other.vrs");
    EXPECT_EQ(asked, QStringList{"2026-12-29_09.11.14.vrs already exists.\nDo you want to replace it?"});
    EXPECT_EQ(test::contentsOf(folder + "/2026-12-29_09.11.14.vrs"), "kept");
}

TEST(QtPrompts, DetailsThatCannotBeShownLeaveMoreDisabled)
{
    QtPrompts windows;
    std::optional<bool> moreEnabled;
    QTimer user;
    user.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "More...")
                    moreEnabled = button->isEnabled();
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
    user.start(10ms);
    windows.show({.text = "NULL Record pointer",
                  .caption = "Record Failure",
                  .icon = prompts::Icon::Error,
                  .details = "Record Failure:\nNULL Record pointer",
                  .canShowDetails = false});
    EXPECT_EQ(moreEnabled, false);
}

TEST(Application, ClosesUnansweredTheDialogsThatNobodyCouldSee)
{
    // As the script host runs without a display: offscreen, its prompts on standard error.
    prompts::Backend* scripted = prompts::install(nullptr);
    const auto restore = qScopeGuard([scripted] { prompts::install(scripted); });
    QDialog dialog;
    dialog.setWindowTitle("Options");
    // Stands in for the user only when the dialog is left open: the old way, it would wait for ever.
    QTimer::singleShot(30s, &dialog, &QDialog::accept);
    {
        // A server's call keeps what it says, for its client to tell.
        const prompts::Hold held;
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        ASSERT_EQ(held.messages().size(), 1);
        EXPECT_EQ(held.messages().front().text, "There is no screen to show \"Options\" on; it is closed unanswered.");
    }
    QMessageBox box(QMessageBox::Question, "Close", "Close it?", QMessageBox::NoButton);
    box.addButton("Go on", QMessageBox::AcceptRole);
    box.addButton("Wait", QMessageBox::ActionRole);
    QTimer::singleShot(30s, &box, [&box] { box.done(QDialog::Accepted); });
    EXPECT_NE(box.exec(), QDialog::Accepted) << "a box without an Esc button is closed too";

    // Where the program's own prompts answer for the user, dialogs are its own business.
    prompts::install(scripted);
    QDialog answered;
    QTimer::singleShot(0, &answered, &QDialog::accept);
    EXPECT_EQ(answered.exec(), QDialog::Accepted);
}

} // namespace
} // namespace zek::test
