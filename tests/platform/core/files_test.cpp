#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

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

TEST(Files, TheRuntimeFolderIsNoneThatAnotherUserCouldReachOrReplace)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zek";
    const QString fallback = qEnvironmentVariable("XDG_CACHE_HOME") + "/zek";
    const auto privateOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const auto openToAll = privateOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                           QFile::WriteOther | QFile::ExeOther;

    // Open to others, it is closed.
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, openToAll);
    EXPECT_EQ(runtimeFolder(), runtime);
    EXPECT_EQ(QFile::permissions(runtime), privateOnly);

    // A link is no folder of the user's, wherever it leads, and what it leads to is left as it is.
    const QString elsewhere = sandbox().path("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    QFile::setPermissions(elsewhere, openToAll);
    ASSERT_TRUE(QDir(runtime).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, runtime));
    EXPECT_EQ(runtimeFolder(), fallback);
    EXPECT_EQ(QFile::permissions(elsewhere), openToAll);

    if (isAdministrator()) {
        ASSERT_TRUE(QFile::remove(runtime));
        ASSERT_TRUE(QDir().mkdir(runtime));
        ASSERT_EQ(test::runProgram("/usr/bin/chown", {"65534", runtime}).exitCode, 0);
        EXPECT_EQ(runtimeFolder(), fallback);
    }

    // Where neither will do, nothing can be made in it.
    ASSERT_TRUE(QDir(fallback).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, fallback));
    EXPECT_FALSE(QDir().mkpath(runtimeFolder()));
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/zek"));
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
    ASSERT_TRUE(second.notifyPrimary({"a\nb", "c"}));
    EXPECT_TRUE(waitUntil([&] { return received == QStringList({"a\nb", "c"}); }, 30s));
}

} // namespace
} // namespace zek::test
