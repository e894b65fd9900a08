// Installs the whole build into a scratch prefix, and runs what was installed.
#include "installation.h"
#include "platform/core/automation/automation.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/wait.h"
#include "support/records/device_records.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace zek::test {
namespace {

using testing::IsEmpty;

bool isSkifferListening()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, sandbox().skifferPort);
    return socket.waitForConnected();
}

TEST(Installation, TheProgramsFindEachOtherFromAnyPrefix)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    const auto automate = [&](const QStringList& call) {
        return runProgram(prefix + "/bin/zek-automate", call).output;
    };

    EXPECT_EQ(automate({"ZEK.Calcbay.MathRMS", "getTrueRMS", "3,-3,3,-3", "0", "4", "4"}), "0\n3\n");
    // The installed user guide stands in for a manual that is not installed; without a display, nobody sees it.
    const ProgramResult unseen = runProgram(prefix + "/bin/zek-automate", {"ZOZevor", "1", "no such manual.pdf"});
    EXPECT_EQ(unseen.exitCode, 1);
    EXPECT_EQ(unseen.output, "");
    EXPECT_TRUE(unseen.errors.contains("There is no display to show the manual ") &&
                unseen.errors.contains("/user-guide.md on."))
        << unseen.errors.toStdString();
    // Without the user guide, the manual is said to be missing, and the call fails.
    ASSERT_TRUE(QFile::remove(prefix + "/share/help/C/zek-suite/user-guide.md"));
    const ProgramResult missing = runProgram(prefix + "/bin/zek-automate", {"ZOZevor", "1", "no such manual.pdf"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.output, "");
    EXPECT_TRUE(missing.errors.contains("user-guide.md cannot be found.")) << missing.errors.toStdString();

    const QString record = asWrittenByDevice(faultRecord()).save(sandbox().path("fault.vrr"));
    EXPECT_EQ(automate({"Sarvex.Document", "Add", record, "Fault"}), "0\n");

    // A new user's first record goes into the empty database that the installation carries.
    const QString database = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             "/zek/Quorra View/Database/QuorraViewData.mdb";
    const QString relay = asWrittenByDevice(faultRecord({orsel::Product::Kdrv})).save(sandbox().path("line.kqr"));
    EXPECT_EQ(automate({"ZEK.Ledra.cLedra", "AddRecord", database, relay, "0", "0"}), "1\n\n");

    ASSERT_TRUE(startDetached(prefix + "/bin/bridgedeck"));
    EXPECT_TRUE(waitUntil(isSkifferListening, 60s));
}

TEST(Installation, AProgramWithoutADisplaySaysSoInOneLineAndEnds)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    sandbox().setEnv("QT_QPA_PLATFORM", {});
    const bool qtHasWayland =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms").entryList({"*wayland*"}).isEmpty();
    struct Case {
        const char* x;
        const char* wayland;
        QString reason;
    };
    // Nothing listens on the X server port of display 77 of the loopback address, nor on the Wayland socket.
    const Case cases[] = {
        {"", "", "needs a display, and neither DISPLAY nor WAYLAND_DISPLAY names one."},
        {"127.0.0.1:77", "", "needs a display, and none answers at DISPLAY 127.0.0.1:77."},
        {"", "wayland-77",
         qtHasWayland ? "needs a display, and none answers at WAYLAND_DISPLAY wayland-77."
                      : "needs a display: WAYLAND_DISPLAY names wayland-77, but Qt's wayland platform plugin is not "
                        "installed."},
    };
    for (const Case& conditions : cases) {
        sandbox().setEnv("DISPLAY", conditions.x);
        sandbox().setEnv("WAYLAND_DISPLAY", conditions.wayland);
        for (const char* program : {"Sarvex", "Bridgedeck"}) {
            const ProgramResult run = runProgram(prefix + "/bin/" + QString(program).toLower());
            EXPECT_EQ(run.exitCode, 1) << program << " on \"" << conditions.x << conditions.wayland << '"';
            EXPECT_EQ(run.errors, QStringLiteral("%1 %2\n").arg(program, conditions.reason));
        }
    }
}

TEST(Package, FoldersAndFilesHaveDebiansModesWhateverTheUmask)
{
    // As a hardened account packs the build: all that it makes is its own alone unless given a mode.
    const mode_t before = ::umask(077);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    const QString folder = sandbox().path("package");
    // Neither the libraries' dependencies nor stripping change a mode, and both take time.
    const ProgramResult packed = runProgram(QStandardPaths::findExecutable("cpack"),
                                            {"--config", programFolder() + "/../CPackConfig.cmake", "-B", folder, "-D",
                                             "CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF", "-D", "CPACK_STRIP_FILES=OFF"});
    ASSERT_EQ(packed.exitCode, 0) << packed.output.toStdString() << packed.errors.toStdString();
    const QStringList packages = QDir(folder).entryList({"*.deb"});
    ASSERT_EQ(packages.size(), 1);
    // Anyone may read the package itself, as apt's own user must.
    struct stat package {};
    ASSERT_EQ(::stat(QFile::encodeName(folder + '/' + packages[0]).constData(), &package), 0);
    EXPECT_EQ(package.st_mode & 07777, 0644);
    const ProgramResult listed =
        runProgram(QStandardPaths::findExecutable("dpkg-deb"), {"--contents", folder + '/' + packages[0]});
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();

    QStringList wrong;
    for (const QString& line : listed.output.split('\n', Qt::SkipEmptyParts)) {
        const QString mode = line.section(' ', 0, 0);
        if (!QStringList{"drwxr-xr-x", "-rw-r--r--", "-rwxr-xr-x", "lrwxrwxrwx"}.contains(mode) ||
            line.section(' ', 1, 1, QString::SectionSkipEmpty) != "root/root")
            wrong << line;
    }
    EXPECT_THAT(wrong, IsEmpty());
    // The programs stay programs.
    EXPECT_TRUE(listed.output.contains(QRegularExpression("\\n-rwxr-xr-x .* ./usr/lib/zek-suite/bin/Sarvex\\n")))
        << listed.output.toStdString();
}

} // namespace
} // namespace zek::test
