// The help server as the programs call it: the suite's manuals in its own window, others on the desktop.
#include "help_server/manual_window.h"
#include "platform/core/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/wait.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

namespace zek {
namespace {

using test::sandbox;

short showHelp(const QString& manual)
{
    return automation::create("ZOZevor")->invoke(1, {manual}).result.value<short>();
}

/// The widest picture of the document shown, in pixels; 0 when it shows none.
int widestPicture(const QTextBrowser& browser)
{
    int widest = 0;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QVariant image =
                    browser.document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                widest = std::max(widest, image.value<QImage>().width());
            }
        }
    }
    return widest;
}

ManualWindow* manualWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* manual = qobject_cast<ManualWindow*>(window); manual && manual->isVisible())
            return manual;
    }
    return nullptr;
}

TEST(HelpServer, ShowsTheSuitesManualsInItsOwnWindowAndFollowsTheirLinks)
{
    // No manual of that name is installed: the user guide stands in for it.
    EXPECT_EQ(showHelp("voran manual2.pdf"), 0);
    ManualWindow* window = manualWindow();
    ASSERT_NE(window, nullptr);
    QTextBrowser& browser = window->browser();
    EXPECT_TRUE(browser.source().path().endsWith("/user-guide.md"));
    EXPECT_TRUE(window->windowTitle().startsWith("User Manual - ")) << window->windowTitle().toStdString();
    EXPECT_FALSE(browser.toPlainText().contains("](")) << "the Markdown is shown rendered";
    const int widest = widestPicture(browser);
    EXPECT_GT(widest, 0) << "the screenshots are found";
    EXPECT_LT(widest, window->width()) << "and fit the window";

    emit browser.anchorClicked(QUrl("#the-record-database"));
    EXPECT_GT(browser.verticalScrollBar()->value(), 0) << "a link to a heading of the same guide scrolls to it";
    emit browser.anchorClicked(QUrl("impedance-view.md#reading-the-plot"));
    EXPECT_TRUE(browser.source().path().endsWith("/impedance-view.md"));
    EXPECT_GT(browser.verticalScrollBar()->value(), 0) << "and one to a heading of another guide opens it there";
    emit browser.anchorClicked(QUrl("https://example.invalid/relay"));
    EXPECT_TRUE(waitUntil([] { return sandbox().opened().contains("https://example.invalid/relay"); }, 10s));
    browser.backward();
    EXPECT_TRUE(browser.source().path().endsWith("/user-guide.md"));

    // A second request reuses the window.
    EXPECT_EQ(showHelp("recorder-links.md"), 0);
    EXPECT_EQ(manualWindow(), window);
    EXPECT_TRUE(browser.source().path().endsWith("/recorder-links.md"));
    window->close();

    // Closed, the window is made again on the next request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(manualWindow(), nullptr);
    EXPECT_EQ(showHelp("recorder-links.md"), 0);
    ASSERT_NE(manualWindow(), nullptr);
    EXPECT_TRUE(manualWindow()->browser().source().path().endsWith("/recorder-links.md"));
    manualWindow()->close();
}

TEST(HelpServer, SaysSoWhenAManualCannotBeRead)
{
    // The superuser reads every file, and so checks this one as another user would, in a folder open to all.
    const bool asSuperuser = ::geteuid() == 0;
    const QTemporaryDir open("/tmp/zek-locked-XXXXXX");
    QFile::setPermissions(open.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString manual = asSuperuser ? open.filePath("locked.md") : sandbox().path("locked.md");
    ASSERT_TRUE(replaceFile(manual, "# Locked\n"));
    QFile::setPermissions(manual, QFile::WriteOwner);
    // Loaded first: the checkout may be closed to others.
    const auto server = automation::create("ZOZevor");
    constexpr int nobody = 65534;
    if (asSuperuser) {
        ::setfsgid(nobody);
        ::setfsuid(nobody);
    }
    const auto shown = server->invoke(1, {manual}).result.value<short>();
    if (asSuperuser) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(manualWindow(), nullptr) << "no empty window stands for it";
    ASSERT_EQ(sandbox().prompts.texts().size(), 1);
    EXPECT_TRUE(
        sandbox().prompts.texts().front().startsWith(QStringLiteral("The manual %1 cannot be read").arg(manual)));
}

TEST(HelpServer, HandsOtherManualsToTheDesktopAndSaysWhenItCannotOpenThem)
{
    const QString manual = sandbox().write("manual.pdf", "%PDF-1.4");
    EXPECT_EQ(showHelp(manual), 0);
    EXPECT_TRUE(waitUntil([&] { return sandbox().opened().contains(manual); }, 10s));
    EXPECT_TRUE(sandbox().prompts.texts().isEmpty());

    // As xdg-open ends when no program on the desktop takes the file.
    const QString refusing = sandbox().write("refusing-opener", "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(refusing, QFile::ReadOwner | QFile::ExeOwner);
    sandbox().setEnv("ZEK_OPENER", refusing.toUtf8());
    EXPECT_EQ(showHelp(manual), -1);
    sandbox().setEnv("ZEK_OPENER", sandbox().path("no such opener").toUtf8());
    EXPECT_EQ(showHelp(manual), -1);
    EXPECT_EQ(
        sandbox().prompts.texts(),
        QStringList(
            2, QStringLiteral("The manual %1 cannot be shown: the desktop has no program that opens it.").arg(manual)));
}

TEST(HelpServer, FailsWhereNobodySeesTheManual)
{
    // As the script host runs without a display: offscreen, with its prompts on standard error.
    prompts::Backend* scripted = prompts::install(nullptr);
    const auto restore = qScopeGuard([scripted] { prompts::install(scripted); });
    for (const QString& manual : {QString("user-guide.md"), sandbox().write("manual.pdf", "%PDF-1.4")}) {
        try {
            showHelp(manual);
            ADD_FAILURE() << manual.toStdString() << " counts as shown";
        } catch (const automation::Error& error) {
            EXPECT_TRUE(error.text().startsWith("There is no display to show the manual ")) << error.what();
        }
    }
    EXPECT_EQ(manualWindow(), nullptr);
    EXPECT_TRUE(sandbox().opened().isEmpty());
}

TEST(HelpServer, AMissingManualNamedByItsPathIsMissing)
{
    const QString missing = sandbox().path("manuals/gone.pdf");
    EXPECT_EQ(showHelp(missing), -1);
    EXPECT_EQ(manualWindow(), nullptr) << "no user guide stands in for it";
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{QStringLiteral("The manual %1 cannot be found.").arg(missing)});

    const test::ProgramResult unseen = test::runProgram("automate", {"ZOZevor", "ShowHelp", missing});
    EXPECT_EQ(unseen.exitCode, 1);
    EXPECT_EQ(unseen.errors, QStringLiteral("zek-automate: The manual %1 cannot be found.\n").arg(missing));
}

} // namespace
} // namespace zek
