#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zek::test {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFile)
{
    const QString path = sandbox().write("a.txt", "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit fullDisk{100, before.rlim_max};

    // One size fails while it is written, the other only when the buffer is flushed.
    for (const int size : {1'000'000, 200}) {
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const Status status = replaceFile(path, QByteArray(size, 'x'));
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(status);
        EXPECT_EQ(contentsOf(path), "old");
        EXPECT_EQ(QDir(sandbox().path()).entryList(QDir::Files), QStringList{"a.txt"});
    }
}

TEST(Files, CopyAndMoveReplaceOnlyWhenAsked)
{
    const QString a = sandbox().write("a", "A");
    const QString b = sandbox().write("b", "B");
    EXPECT_FALSE(copyFile(a, b));
    EXPECT_FALSE(moveFile(a, b));
    EXPECT_TRUE(copyFile(a, a, Overwrite::Yes));
    EXPECT_EQ(contentsOf(a) + contentsOf(b), "AB");

    EXPECT_TRUE(moveFile(a, b, Overwrite::Yes));
    EXPECT_EQ(contentsOf(a) + contentsOf(b), "A");
}

TEST(Files, Names)
{
    const QString data = sandbox().write("v1.2/Fault.DAT", "");
    EXPECT_EQ(findCompanion(sandbox().path("v1.2/Fault.cfg"), ".dat"), data);
    EXPECT_EQ(withExtension("v1.2/Fault", ".csv"), "v1.2/Fault.csv");
    for (const char* name : {"", "..", "a/b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(isBareFileName(name)) << name;
        EXPECT_TRUE(isBareFileName(toBareFileName(name))) << name;
    }
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0) << path.toStdString();
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path), &status);
    return status.st_mode & 07777;
}

QString touched(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

/// Made as another user would have made it: by that user where the test runs as root, else as the test's own.
void giveAway(const QString& path)
{
    if (isAdministrator()) {
        ASSERT_EQ(test::runProgram("/usr/bin/chown", {"-h", "65534", path}).exitCode, 0);
    }
}

TEST(Files, TheRuntimeFolderIsNoneThatAnotherUserCouldReachOrReplace)
{
    const QString parent = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtime = parent + "/zek";
    const QString fallback = qEnvironmentVariable("XDG_CACHE_HOME") + "/zek";
    ASSERT_EQ(runtimeFolder(), runtime);
    EXPECT_EQ(modeOf(runtime), 0700u);

    // Each is passed over, and left as it is: what another user could have put in it, read or held open stays
    // theirs. The fallback is taken instead.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        mode_t runtimeMode;
    };
    const Case cases[] = {
        {"open to all", [&] { setMode(runtime, 0777); }, 0777},
        {"open to read", [&] { setMode(runtime, 0755); }, 0755},
        {"open to its group", [&] { setMode(runtime, 0770); }, 0770},
        {"a link to a folder open to all",
         [&] {
             const QString elsewhere = sandbox().path("elsewhere");
             ASSERT_TRUE(QDir().mkpath(elsewhere));
             setMode(elsewhere, 0777);
             ASSERT_TRUE(QDir(runtime).removeRecursively());
             ASSERT_TRUE(QFile::link(elsewhere, runtime));
         },
         0777},
        {"closed again, after another user left a socket's name in it",
         [&] {
             setMode(runtime, 0777);
             giveAway(touched(runtime + "/sarvex.document@offscreen.lock"));
             setMode(runtime, isAdministrator() ? 0700 : 0750);
         },
         isAdministrator() ? 0700u : 0750u},
        {"with another user's note deep inside",
         [&] {
             ASSERT_TRUE(QDir().mkpath(runtime + "/dial-up"));
             giveAway(touched(runtime + "/dial-up/ZEK_SERIAL.link"));
             if (!isAdministrator())
                 setMode(runtime, 0701);
         },
         isAdministrator() ? 0700u : 0701u},
        {"in a runtime folder that others may write in", [&] { setMode(parent, 0777); }, 0700},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        QDir(runtime).removeRecursively();
        QFile::remove(runtime);
        setMode(parent, 0700);
        ASSERT_TRUE(QDir().mkpath(runtime));
        setMode(runtime, 0700);
        tried.prepare();
        EXPECT_EQ(runtimeFolder(), fallback);
        EXPECT_EQ(modeOf(QFileInfo(runtime).canonicalFilePath()), tried.runtimeMode);
    }
    setMode(parent, 0700);

    if (isAdministrator()) {
        ASSERT_TRUE(QDir(runtime).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(runtime));
        giveAway(runtime);
        EXPECT_EQ(runtimeFolder(), fallback);
    }

    // Where neither will do, nothing can be made in it, and a program can say why.
    EXPECT_EQ(runtimeFolderFault(), "");
    ASSERT_TRUE(QDir(runtime).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(runtime));
    setMode(runtime, 0777);
    setMode(fallback, 0777);
    EXPECT_FALSE(QDir().mkpath(runtimeFolder()));
    EXPECT_EQ(modeOf(fallback), 0777u);
    EXPECT_EQ(runtimeFolderFault(),
              QString("There is no folder of the user's own for sockets and locks: %1 is open to other users; %2 is "
                      "open to other users. Remove what is there to have it made anew.")
                  .arg(runtime, fallback));
}

// As the console and Skiffer do to their notes, beside a program that is looking for its folder.
TEST(Files, TheRuntimeFolderStaysWhileFilesInItAreReplaced)
{
    const QString runtime = runtimeFolder();
    ASSERT_EQ(runtime, qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zek");
    std::atomic<bool> done = false;
    std::thread writer([&] {
        const QByteArray note = QFile::encodeName(runtime + "/note");
        while (!done) {
            QByteArray partial = note + ".XXXXXX";
            const int descriptor = ::mkstemp(partial.data());
            ::close(descriptor);
            ::rename(partial.constData(), note.constData());
        }
    });
    int elsewhere = 0;
    for (int look = 0; look < 2000; ++look)
        elsewhere += runtimeFolder() != runtime;
    done = true;
    writer.join();
    EXPECT_EQ(elsewhere, 0);
}

TEST(Desktop, APathIsOneArgumentWhateverItHolds)
{
    const QString path = sandbox().write("a b;$(c).txt", "");
    EXPECT_FALSE(openWithDesktop(sandbox().path("missing")));
    ASSERT_TRUE(openWithDesktop(path));
    EXPECT_TRUE(waitUntil([&] { return sandbox().opened() == QStringList{path}; }, 30s));
}

TEST(SingleInstance, ASecondStartHandsOverItsArguments)
{
    SingleInstance first("Program");
    const SingleInstance second("Program");
    ASSERT_TRUE(first.isPrimary());
    ASSERT_FALSE(second.isPrimary());

    QStringList received;
    QObject::connect(&first, &SingleInstance::anotherStarted, [&](const QStringList& given) { received = given; });
    ASSERT_EQ(second.notifyPrimary({"a\nb", "c"}), "");
    EXPECT_TRUE(waitUntil([&] { return received == QStringList({"a\nb", "c"}); }, 30s));

    // One that holds the name and does not listen, as one hung at its start.
    const NamedLock hung("Hung.instance", 0ms);
    ASSERT_TRUE(hung.isHeld());
    EXPECT_EQ(SingleInstance("Hung").notifyPrimary(), "it does not answer");
}

} // namespace
} // namespace zek::test
