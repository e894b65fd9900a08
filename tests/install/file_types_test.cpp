// The installed file types: what the desktop takes each kind of record for, which decides that the viewer opens it.
#include "installation.h"
#include "support/sandbox.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

constexpr char recordType[] = "application/x-zek-record";
constexpr char comtradeType[] = "application/x-comtrade-configuration";

struct Fixture {
    const char* name;
    QByteArray contents;
    const char* type;
};

/// The desktop's own answer, from a database that holds the system's types and the installed ones.
QString fileType(const QString& path)
{
    return runProgram(QStandardPaths::findExecutable("xdg-mime"), {"query", "filetype", path}).output.trimmed();
}

TEST(FileTypes, EveryKindOfRecordIsKnownByItsNameAndACommonNameByItsContents)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    const ProgramResult database =
        runProgram(QStandardPaths::findExecutable("update-mime-database"), {prefix + "/share/mime"});
    ASSERT_EQ(database.exitCode, 0) << database.errors.toStdString();
    sandbox().setEnv("XDG_DATA_DIRS", (prefix + "/share:/usr/local/share:/usr/share").toUtf8());
    // The desktops that ask the shared database; without one, xdg-mime asks file(1), which knows no installed type.
    sandbox().setEnv("XDG_CURRENT_DESKTOP", "GNOME");

    const QByteArray lines1991 = "Substation A,Recorder 7\n40,8A,32D\n1,IA,A,,A,1.0,0,0,-32767,32767\n";
    const QByteArray lines1999 = "Substation A,Recorder 7,1999\n12,6A,6D\n";
    QByteArray crlf1991 = lines1991;
    QByteArray crlf1999 = lines1999;
    crlf1991.replace("\n", "\r\n");
    crlf1999.replace("\n", "\r\n");
    const Fixture fixtures[] = {
        {"fault.vrr", "VORAN", recordType},
        {"FAULT.VRR", "VORAN", recordType},
        {"continuous.vrc", "VORAN", recordType},
        {"line.kqr", "KDRV", recordType},
        {"transformer.sqr", "SDRV", recordType},
        {"feeder.gqr", "GDRV", recordType},
        {"bus.hqr", "HDRV", recordType},
        {"lf1991.cfg", lines1991, comtradeType},
        {"crlf1991.cfg", crlf1991, comtradeType},
        {"lf1999.cfg", lines1999, comtradeType},
        {"crlf1999.CFG", crlf1999, comtradeType},
        {"revision2000.cfg", "Substation A,Recorder 7,2000\n6,3A,3D\n", comtradeType},
        // What the reader takes too: small letters, blanks, a comma that ends the counts.
        {"lower1991.cfg", "Substation A,Recorder 7\n6,3a,3d\n", comtradeType},
        {"blanks1999.cfg", "Substation A,Recorder 7,1999\r\n6, 3A, 3D\r\n", comtradeType},
        {"comma1991.cfg", "Substation A,Recorder 7\n6,3A,3D,\n", comtradeType},
        {"trailing1991.cfg", "Substation A,Recorder 7\n4,3A,1D  \n", comtradeType},
        {"tab1991.cfg", "Substation A,Recorder 7\r\n4,3A,1D\t\r\n", comtradeType},
        {"comma1991crlf.cfg", "Substation A,Recorder 7\r\n4,3A,1D,\r\n", comtradeType},
        {"wide1991.cfg", "Substation A,Recorder 7\n1216,1024A,192D\n", comtradeType},
        // Written by a spreadsheet, which ends each line with the commas of the widest.
        {"padded1991.cfg", "Substation A,Recorder 7\r\n4,3A,1D,,,,,,,,,,\r\n1,IA,A,,A,1.0,0,0,-32767,32767,1,1,P\r\n",
         comtradeType},
        {"padded2013.cfg", "Substation A,Recorder 7,2013\n4,3A,1D,,,,,,,,,,\n", comtradeType},
        {"spaced1991.cfg", "Substation A,Recorder 7\n4,3A,1D, \n", comtradeType},
        // A serial line's settings hold counts of a sort, which more fields follow: no record.
        {"ser.cfg", "[line]\nterminator=0D,0A,0D,0A\nspeed=9600\n", "text/plain"},
        {"hex.cfg", "bytes=7,0A,1D,2F\n", "text/plain"},
        // Nor is one whose second line ends as a count would, but does not start with the count of all channels.
        {"lf.cfg", "Serial line\nterminator=0A,0D\n", "text/plain"},
        {"crlfcr.cfg", "Serial line\r\nterminator=0D,0A,0D\r\n", "text/plain"},
        {"port.cfg", "[port]\neol=0A,0D\n", "text/plain"},
        {"keys.cfg", "[keys]\nkeys=1A,2B,3D\n", "text/plain"},
        {"window.cfg", "[General]\nWindow=1A,2D\n", "text/plain"},
        {"settings.cfg", "[network]\naddress=10.0.0.7\nmode=DHCP\n", "text/plain"},
        {"notes.cfg", "Bay A, feeder D\nRelay 3A, trip 5D\n", "text/plain"},
        {"report.cfg", "[report]\nyears=1998,1999\nformat=A4\n", "text/plain"},
        {"years", "Audits,1998,1999\n", "text/plain"},
    };
    for (const Fixture& fixture : fixtures)
        EXPECT_EQ(fileType(sandbox().write(fixture.name, fixture.contents)).toStdString(), fixture.type)
            << fixture.name;

    // A station and a device may each have a name of 64 characters, which puts the first line's end far in.
    for (const char* revision : {"", "1991", "1997", "1999", "2013"}) {
        for (const int nameLength : {0, 1, 29, 60, 64}) {
            for (const char* lineEnd : {"\n", "\r\n"}) {
                QByteArray lines = QByteArray(nameLength, 'S') + ',' + QByteArray(nameLength, 'D');
                if (*revision)
                    lines += QByteArray(",") + revision;
                lines += QByteArray(lineEnd) + "24,16A,8D" + lineEnd + "1,IA,A,,A,1.0,0,0,-32767,32767" + lineEnd;
                const QString name =
                    QStringLiteral("r%1-%2-%3.cfg").arg(revision).arg(nameLength).arg(int(lineEnd[1] != 0));
                EXPECT_EQ(fileType(sandbox().write(name, lines)).toStdString(), comtradeType) << lines.toStdString();
            }
        }
    }
    // A serial line's settings whose second line starts with a number and a comma, as a record's does.
    for (const char* nearMiss :
         {"[port]\n1,fast\neol=0A,0D\n", "# modem list\n1,COM1\nkeys=2A,3D\n", "[ports]\n3,ttyS0\nterm=1A,0D\n",
          "2,9600\nmap=4A,4D,1999\n", "[port]\n1,fast\neol=0A,0D", "[ports]\r\n3,ttyS0\r\nterm=1A,0D\r\n"})
        EXPECT_EQ(fileType(sandbox().write("line.cfg", nearMiss)), "text/plain") << nearMiss;
}

} // namespace
} // namespace zek::test
