#include "platform/core/automation/automation.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/comtrade/code_page.h"
#include "record_summary/glimmet_dlg.h"
#include "support/modal_visitor.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include <cmath>

#include <gmock/gmock.h>

namespace zek::glimmet {
namespace {

using test::control;
using test::sandbox;

class Glimmet : public testing::Test {
protected:
    static test::RecordBuilder record(orsel::Product product = orsel::Product::Voran)
    {
        auto builder = test::faultRecord({product});
        builder.time = {.seconds = 1218733953, .microseconds = 250'000};
        builder.ident.unitId.clear();
        builder.events.clear();
        return builder;
    }

    int display(const QString& path, int modal = 0) { return server->invoke(1, {path, "", modal}).result.toInt(); }
    void display(const test::RecordBuilder& builder) { EXPECT_EQ(display(builder.save(sandbox().path("a.vrr"))), 0); }

    static QList<cGlimmetDlg*> windows()
    {
        QList<cGlimmetDlg*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<cGlimmetDlg*>(widget))
                found.append(dialog);
        }
        return found;
    }
    static QString shown(const char* field) { return control<QLabel>(*windows().first(), field).text(); }
    static QTreeWidget& events() { return control<QTreeWidget>(*windows().first(), "events"); }
    static QString copied()
    {
        control<QPushButton>(*windows().first(), "copy").click();
        return QApplication::clipboard()->text();
    }

    const std::unique_ptr<automation::Object> server = automation::create("ZEK.Glimmet.cGlimmet");
};

TEST_F(Glimmet, ShowsAndCopiesTimesAndEvents)
{
    auto builder = record();
    display(builder);
    EXPECT_EQ(shown("recordName"), "a.vrr");
    EXPECT_EQ(shown("triggerTime"), "2008-Aug-14 17:12:33 .250");
    EXPECT_EQ(shown("startTime"), "2008-Aug-14 17:12:33 .050");
    EXPECT_EQ(shown("recordType") + shown("unitId"), "faultunspecified");
    EXPECT_EQ(events().topLevelItem(0)->text(0), "No event in this record.");

    builder.addEvent(0, "Trip");
    builder.addEvent(1, "Open");
    builder.addEvent(0, "Alarm");
    display(builder);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(events().headerItem()->text(0), "Events: 3");
    EXPECT_EQ(shown("triggerEvent"), "2008-Aug-14 17:12:33 .250 - Trip");
    EXPECT_THAT(copied().toStdString(),
                testing::AllOf(testing::StartsWith("Record Name:   a.vrr\nTrigger Time:  2008"),
                               testing::HasSubstr("\n\nTrigger Event: \n\t2008-Aug-14 17:12:33 .250 - Trip\n"
                                                  "\t2008-Aug-14 17:12:33 .250 - Alarm\n\t\nEvent List: 3 events\n"
                                                  "\t01: 2008-Aug-14 17:12:33 .250 - Trip\n\t02: ")));
}

TEST_F(Glimmet, NamesTheActiveGroupFromSettingsVersionSixOn)
{
    auto builder = record(orsel::Product::Kdrv);
    builder.header.settingGroup = 3;
    for (const int version : {6, 5}) {
        builder.settings = format("[ID]\r\nSETTINGS_VERS=%d\r\n[SETGRPNAMES]\r\nSG3=Winter\r\n", version).toLatin1();
        display(builder);
        EXPECT_EQ(control<QLabel>(*windows().first(), "activeGroup").isVisible(), version == 6);
        EXPECT_EQ(copied().contains("Active Group:  3 [Winter]\n"), version == 6);
    }
}

TEST_F(Glimmet, AnUnreadableRecordClearsTheWindowAndAnEmptyFileShowsNone)
{
    EXPECT_EQ(display(sandbox().write("empty.vrr", ""), 1), 0);
    EXPECT_TRUE(windows().isEmpty());

    display(record());
    QByteArray damaged = test::contentsOf(sandbox().path("a.vrr"));
    damaged[900] = char(~damaged[900]);
    EXPECT_EQ(display(sandbox().write("b.vrr", damaged)), 0);
    EXPECT_EQ(shown("recordName") + shown("triggerTime") + shown("serialNumber"), "");
    EXPECT_EQ(events().topLevelItemCount(), 0);
}

/// A recorder whose 16-bit microsecond counter wraps: its rate times the samples, and the summary says so.
TEST_F(Glimmet, SaysWhereTheStampsOfAComtradeRecordLeaveItsRate)
{
    constexpr int count = 600;
    QByteArray wrapping;
    QByteArray even;
    for (int index = 0; index < count; ++index) {
        const int stamp = int(std::lround(index * 1e6 / 4800));
        wrapping += format("%d,%d,%d\r\n", index + 1, stamp % 65536, index % 5).toLatin1();
        even += format("%d,%d,%d\r\n", index + 1, stamp, index % 5).toLatin1();
    }
    const QString configuration = "Bay 4,Relay 9,1999\r\n1,1A,0D\r\n1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n50\r\n1\r\n"
                                  "4800,600\r\n14/08/2008,17:12:33.050000\r\n14/08/2008,17:12:33.100000\r\n"
                                  "ASCII\r\n1\r\n";
    sandbox().write("wraps.dat", wrapping);
    sandbox().write("even.dat", even);
    EXPECT_EQ(display(sandbox().write("wraps.cfg", configuration.toLatin1())), 0);
    EXPECT_EQ(shown("triggerTime"), "2008-Aug-14 17:12:33 .100");
    EXPECT_EQ(shown("startTime"), "2008-Aug-14 17:12:33 .050");
    // The last sample lies at 17:12:33.174792, which rounds to the millisecond as the other times do.
    EXPECT_EQ(shown("stopTime"), "2008-Aug-14 17:12:33 .175");
    EXPECT_EQ(shown("product") + shown("serialNumber"), "COMTRADEBay 4_Relay 9");
    EXPECT_EQ(shown("timeAxis"), "The times follow the sampling rates: from sample 316 on, the time stamps differ "
                                 "from them by up to 315 samples (0.065536 s).");
    EXPECT_TRUE(control<QLabel>(*windows().first(), "timeAxis").isVisible());
    EXPECT_THAT(copied().toStdString(), testing::HasSubstr("\nTime Axis:     The times follow the sampling rates"));

    EXPECT_EQ(display(sandbox().write("even.cfg", configuration.toLatin1())), 0);
    EXPECT_EQ(shown("timeAxis"), "");
    EXPECT_FALSE(control<QLabel>(*windows().first(), "timeAxis").isVisible());
    EXPECT_EQ(shown("codePage"), "UTF-8");

    // A station named in the code page that the user chose.
    brevet::chooseCodePage("Windows-1251");
    sandbox().write("named.dat", even);
    EXPECT_EQ(display(sandbox().write("named.cfg", "\xD1\xE5\xE2\xE5\xF0" + configuration.mid(5).toLatin1())), 0);
    EXPECT_EQ(shown("stationName"), u"\u0421\u0435\u0432\u0435\u0440");
    EXPECT_EQ(shown("codePage"), "Windows-1251");
    EXPECT_THAT(copied().toStdString(), testing::HasSubstr("\nCode Page:     Windows-1251"));
    brevet::chooseCodePage("Windows-1252");
}

/// A writer that puts the month first, across midnight: only that order puts the trigger inside the record.
TEST_F(Glimmet, SaysHowDatesThatReadEitherWayWereRead)
{
    QByteArray data;
    for (int index = 0; index < 600; ++index)
        data += format("%d,%d,%d\r\n", index + 1, int(std::lround(index * 1e6 / 2400)), index % 5).toLatin1();
    sandbox().write("crossing.dat", data);
    const QString configuration = "Bay 4,Relay 9,1999\r\n1,1A,0D\r\n1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n50\r\n1\r\n"
                                  "2400,600\r\n04/11/2014,23:59:59.900000\r\n04/12/2014,00:00:00.100000\r\n"
                                  "ASCII\r\n1\r\n";
    EXPECT_EQ(display(sandbox().write("crossing.cfg", configuration.toLatin1())), 0);
    EXPECT_EQ(shown("startTime"), "2014-Apr-11 23:59:59 .900");
    EXPECT_EQ(shown("triggerTime"), "2014-Apr-12 00:00:00 .100");
    EXPECT_EQ(shown("dates"), "The dates read either way; they are read month first, the one order that puts the "
                              "trigger inside the record.");
    EXPECT_TRUE(control<QLabel>(*windows().first(), "dates").isVisible());
    EXPECT_THAT(copied().toStdString(), testing::HasSubstr("\nDates:         The dates read either way"));
}

/// The last of 950 samples at 1 kHz from 17:30:48.384 lies at 17:30:49.333, where the sum falls just below it.
TEST_F(Glimmet, TheStopTimeIsRoundedBeforeItsDigitsAreCut)
{
    QByteArray data;
    for (int index = 0; index < 950; ++index)
        data += format("%d,%d,0\r\n", index + 1, index * 1000).toLatin1();
    sandbox().write("stop.dat", data);
    EXPECT_EQ(display(sandbox().write("stop.cfg", "S,1,1999\r\n1,1A,0D\r\n1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n50\r\n1\r\n"
                                                  "1000,950\r\n14/08/2008,17:30:48.384000\r\n"
                                                  "14/08/2008,17:30:48.500000\r\nASCII\r\n1\r\n")),
              0);
    EXPECT_EQ(shown("startTime"), "2008-Aug-14 17:30:48 .384");
    EXPECT_EQ(shown("stopTime"), "2008-Aug-14 17:30:49 .333");
}

TEST_F(Glimmet, ShowsNoSummaryWhereNobodySeesIt)
{
    const QString path = record().save(sandbox().path("a.vrr"));
    prompts::Backend* scripted = prompts::install(nullptr);
    const auto restore = qScopeGuard([scripted] { prompts::install(scripted); });
    for (const int modal : {1, 0})
        EXPECT_THROW(display(path, modal), automation::Error) << modal;
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(Glimmet, PrintsEveryEventOnceFromTheModalWindow)
{
    auto builder = record();
    for (int i = 1; i <= 100; ++i)
        builder.addEvent(i, format("Event<%d>", i));
    const test::ModalVisitor user([](QDialog& dialog) {
        control<QPushButton>(dialog, "print").click();
        control<QPushButton>(dialog, "close").click();
    });
    EXPECT_EQ(display(builder.save(sandbox().path("a.vrr")), 1), 1);

    ASSERT_EQ(sandbox().printouts().size(), 1);
    const QString text = test::pdfText(sandbox().printouts()[0]).replace('\t', ' ');
    EXPECT_GE(text.count('\f'), 2);
    EXPECT_TRUE(text.simplified().contains("100 events"));
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(text.count(format("Event<%d>", i)), 1) << i;
}

} // namespace
} // namespace zek::glimmet
