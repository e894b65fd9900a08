#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "platform/core/prompts.h"
#include "support/other_user.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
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

// A program started before the folder was opened keeps its sockets there; one started since would not find it.
TEST(Files, AProgramThatPassesOverTheRuntimeFolderSaysSoOnce)
{
    const QString runtime = runtimeFolder();
    const QString fallback = qEnvironmentVariable("XDG_CACHE_HOME") + "/zek";
    ASSERT_EQ(runtime, qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zek");
    EXPECT_TRUE(sandbox().prompts.texts().isEmpty());
    setMode(runtime, 0777);
    {
        // A box kept back is shown the next time.
        const prompts::Silence quiet;
        EXPECT_EQ(runtimeFolder(), fallback);
    }
    EXPECT_TRUE(sandbox().prompts.texts().isEmpty());
    EXPECT_EQ(runtimeFolder(), fallback);
    EXPECT_EQ(runtimeFolder(), fallback);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{QString("%1 is open to other users; sockets and locks are kept in %2 instead, so programs of "
                                  "the suite that were started before this may not find those started since.")
                              .arg(runtime, fallback)});
    setMode(runtime, 0700);
    EXPECT_EQ(runtimeFolder(), runtime);
    EXPECT_EQ(sandbox().prompts.texts().size(), 1);
}

/// Lets the user write through the access list, as `setfacl -m u:USER:rwx,m::MASK` would: the group's bits of the
/// mode then show the mask.
void grantThroughAccessList(const QString& path, std::uint32_t user, std::uint16_t mask)
{
    constexpr std::uint32_t anyone = 0xFFFFFFFF;
    QByteArray list;
    const auto add = [&](std::uint32_t value, int width) {
        for (int byte = 0; byte < width; ++byte)
            list.append(char((value >> (8 * byte)) & 0xFF));
    };
    const auto entry = [&](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        add(tag, 2);
        add(permissions, 2);
        add(id, 4);
    };
    const mode_t mode = modeOf(path);
    add(2, 4);
    entry(0x01, (mode >> 6) & 7, anyone);
    entry(0x02, 7, user);
    entry(0x04, (mode >> 3) & 7, anyone);
    entry(0x10, mask, anyone);
    entry(0x20, mode & 7, anyone);
    ASSERT_EQ(::setxattr(QFile::encodeName(path), "system.posix_acl_access", list.constData(), list.size(), 0), 0)
        << qt_error_string(errno).toStdString();
}

/// A group with nobody listed in it, which is also no account's primary group, or -1.
gid_t groupOfNobody()
{
    std::vector<gid_t> primaries;
    ::setpwent();
    while (const passwd* account = ::getpwent())
        primaries.push_back(account->pw_gid);
    ::endpwent();
    gid_t found = gid_t(-1);
    ::setgrent();
    while (const group* entry = ::getgrent()) {
        if (found == gid_t(-1) && entry->gr_gid != 0 && !entry->gr_mem[0] &&
            std::ranges::find(primaries, entry->gr_gid) == primaries.end())
            found = entry->gr_gid;
    }
    ::endgrent();
    return found;
}

TEST(Files, AFolderIsClosedOnlyWhenNoOtherUserCanWriteItByAnyMeans)
{
    const QString parent = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtime = parent + "/zek";
    const QString fallback = qEnvironmentVariable("XDG_CACHE_HOME") + "/zek";
    ASSERT_EQ(runtimeFolder(), runtime);

    // A thread that acts in a group of its own choosing, as a user whose primary group that is; only the superuser
    // may take one. The thread's change is its own, as the system call changes only the caller.
    const auto inGroup = [](gid_t group, const std::function<void()>& step) {
        std::thread([&] {
            ASSERT_EQ(::syscall(SYS_setresgid, -1, group, -1), 0);
            step();
        }).join();
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        gid_t actingGroup; ///< -1 for the test's own
        QString fault;     ///< empty where the folder is the user's alone
    };
    const passwd* daemon = ::getpwnam("daemon");
    const gid_t sharedGroup = daemon ? daemon->pw_gid : gid_t(-1);
    const gid_t ownGroup = groupOfNobody();
    const group* shared = ::getgrgid(sharedGroup);
    std::vector<Case> cases = {
        {"another user may write through its access list", [&] { grantThroughAccessList(parent, OtherUser::id, 7); },
         gid_t(-1), parent + " is open to other users through its access list"},
        {"an access list whose mask takes writing away", [&] { grantThroughAccessList(parent, OtherUser::id, 5); },
         gid_t(-1), ""},
    };
    if (isAdministrator() && shared && ownGroup != gid_t(-1)) {
        cases.push_back({"open to a group that another account has as its primary group",
                         [&] {
                             ASSERT_EQ(::chown(QFile::encodeName(parent), -1, sharedGroup), 0);
                             setMode(parent, 0770);
                         },
                         sharedGroup,
                         QString("%1 is open to other users through its group %2").arg(parent, shared->gr_name)});
        cases.push_back({"open to a group that is the user's alone",
                         [&] {
                             ASSERT_EQ(::chown(QFile::encodeName(parent), -1, ownGroup), 0);
                             setMode(parent, 0770);
                         },
                         ownGroup, ""});
    }
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        ASSERT_EQ(::chown(QFile::encodeName(parent), -1, ::getegid()), 0);
        ::removexattr(QFile::encodeName(parent), "system.posix_acl_access");
        setMode(parent, 0700);
        tried.prepare();
        QString found;
        QString fault;
        const auto look = [&] {
            found = runtimeFolder();
            fault = othersCouldChange(parent);
        };
        if (tried.actingGroup == gid_t(-1))
            look();
        else
            inGroup(tried.actingGroup, look);
        EXPECT_EQ(fault, tried.fault);
        EXPECT_EQ(found, tried.fault.isEmpty() ? runtime : fallback);
    }
    ::removexattr(QFile::encodeName(parent), "system.posix_acl_access");
    ASSERT_EQ(::chown(QFile::encodeName(parent), -1, ::getegid()), 0);
    setMode(parent, 0700);
}

TEST(Files, NothingThatAnotherUserCouldChangeOrReplaceCountsAsTheUsersOwn)
{
    const QString scratch = sandbox().path();
    const QString file = touched(scratch + "/library.so");
    EXPECT_EQ(othersCouldChange(file), "") << "the sandbox lies in /tmp, which only its sticky bit closes";
    EXPECT_EQ(othersCouldChange("/usr/bin/env"), "");

    const QString open = scratch + "/open";
    ASSERT_TRUE(QDir().mkpath(open));
    const QString inOpen = touched(open + "/library.so");
    const QString link = scratch + "/link.so";
    ASSERT_TRUE(QFile::link(inOpen, link));
    const QString relativeLink = scratch + "/relative.so";
    ASSERT_TRUE(QFile::link("open/../open/library.so", relativeLink));
    setMode(open, 0777);
    for (const QString& path : {inOpen, link, relativeLink})
        EXPECT_EQ(othersCouldChange(path), open + " is open to other users") << path.toStdString();
    setMode(open, 0700);
    EXPECT_EQ(othersCouldChange(link), "");
    setMode(inOpen, 0666);
    EXPECT_EQ(othersCouldChange(relativeLink), inOpen + " is open to other users");
    setMode(inOpen, 0600);

    if (isAdministrator()) {
        giveAway(inOpen);
        EXPECT_EQ(othersCouldChange(link), inOpen + " is another user's");
        giveAway(link);
        EXPECT_EQ(othersCouldChange(link), link + " is another user's");
    }
    EXPECT_EQ(othersCouldChange(scratch + "/missing"), scratch + "/missing: " + qt_error_string(ENOENT));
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
