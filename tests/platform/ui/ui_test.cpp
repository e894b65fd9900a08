#include "platform/core/wait.h"
#include "platform/ui/commands.h"
#include "platform/ui/document.h"
#include "platform/ui/form.h"
#include "platform/ui/printing.h"
#include "platform/ui/qt_prompts.h"
#include "support/sandbox.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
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

} // namespace
} // namespace zek::test
