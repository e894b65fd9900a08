#include "error_handler/bridgedeck_mishap.h"
#include "error_handler/error_log.h"
#include "platform/core/bytes.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "support/sandbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace zek::mishap {
namespace {

using test::sandbox;
using Header = std::array<std::int32_t, 7>;

constexpr int headerSize = 28;
constexpr int entrySize = 262;

QString logPath(const char* name = "BRIDGEDECKErrorLog.wlh")
{
    return joinPath(documentsFolder(), name);
}

Header header(const QString& path = logPath())
{
    const QByteArray bytes = test::contentsOf(path);
    Header fields;
    ByteReader(bytes).readInto(std::span(fields));
    return fields;
}

QString textInSlot(int slot)
{
    return test::contentsOf(logPath()).mid(headerSize + slot * entrySize + 6, 256).constData();
}

void logErrors(int first, int last)
{
    for (int number = first; number <= last; ++number) {
        cBridgedeckMishap error;
        error.SetError(GeneralModule, general_error::OwnText, true, false, false);
        error.SetErrorString("error %d", number);
    }
}

TEST(Mishap, ShowsAndLogsAnError)
{
    cBridgedeckMishap(4, 133, true, false, true);

    ASSERT_EQ(sandbox().prompts.texts(), QStringList{"Cannot access RecordTime"});
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Record Manager");
    EXPECT_EQ(header(), (Header{1, 0, 0, 9, 1, 10, 262}));
    const QByteArray entry = test::contentsOf(logPath()).mid(headerSize);
    ByteReader in(entry);
    EXPECT_EQ(in.u8(), 4);
    EXPECT_EQ(in.u8(), 133);
    EXPECT_NEAR(in.u32(), QDateTime::currentSecsSinceEpoch(), 60);
    EXPECT_EQ(entry.mid(6), QByteArray("Cannot access RecordTime").leftJustified(256, '\0'));
}

TEST(Mishap, LooksTextsUpAndFillsThemSafely)
{
    const auto textOf = [](int module, int number, const auto&... arguments) {
        cBridgedeckMishap error;
        error.SetError(module, number, false, false, false);
        error.AddErrorArgs(sizeof...(arguments), arguments...);
        return error.GetErrorString();
    };
    EXPECT_EQ(textOf(1, 133, "10061"), "Socket error 10061");
    EXPECT_EQ(textOf(1, 133, 10061), "Socket error 10061");
    EXPECT_EQ(textOf(1, 133, "100%s%n"), "Socket error 100%s%n");
    EXPECT_EQ(textOf(1, 133), "Socket error %s");
    EXPECT_EQ(textOf(1, 133, QString(300, 'x')).size(), 255);
    EXPECT_EQ(textOf(5, 144), "No Error Defined");
    EXPECT_EQ(textOf(9, 2), "Could not allocate memory");
    EXPECT_EQ(textOf(9, 200), "");

    const MessageArgument arguments[] = {255, 1.5, "text"};
    EXPECT_EQ(formatMessage("%04lX %.2f %d, 5%% %n", arguments), "00FF 1.50 text, 5% %n");
}

TEST(Mishap, LeavingTheScopeLogsThenShowsThenThrows)
{
    int entriesWhileShown = 0;
    sandbox().prompts.onMessage = [&](const auto&) { entriesWhileShown = header()[4]; };
    try {
        cBridgedeckMishap error;
        error.SetError(3, 132, true, true, true);
    } catch (const cZEKexception& thrown) {
        EXPECT_EQ(thrown.status(), 0x0384);
        EXPECT_STREQ(thrown.what(), "Cannot open VORAN configuration file");
        EXPECT_EQ(entriesWhileShown, 1);
        return;
    }
    FAIL() << "nothing was thrown";
}

TEST(Mishap, AnErrorSetAfterHandlingIsLeftToTheCaller)
{
    {
        cBridgedeckMishap error(1, 130, false, false, false);
        error.SetError(3, 132, true, true, true);
        EXPECT_EQ(error.GetErrorString(), "Cannot open VORAN configuration file");
    }
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_TRUE(sandbox().prompts.messages.empty());

    cBridgedeckMishap error;
    error.SetError(1, 133, false, false, true);
    error.AddErrorArgs(1, "10061");
    error.SetError(1, 134, false, false, true);
    error.AddErrorArgs(1, "7");
    EXPECT_EQ(sandbox().prompts.texts(), (QStringList{"Socket error 10061", "Unknown socket error 7"}));
}

TEST(Mishap, DoesNotThrowIntoAnotherException)
{
    const auto fail = [](bool log) {
        cBridgedeckMishap error;
        error.SetError(3, 132, log, true, true);
        throw std::logic_error("first");
    };
    EXPECT_THROW(fail(false), std::logic_error);
    EXPECT_EQ(sandbox().prompts.messages.size(), 1u);

    ASSERT_TRUE(QDir().mkpath(logPath()));
    EXPECT_THROW(fail(true), std::logic_error);
}

TEST(Mishap, AnUnwritableLogStopsOnlyAnErrorThatIsThrownAndAnOnlyLoggedOneIsToldOnceALog)
{
    ASSERT_TRUE(QDir().mkpath(logPath()));
    ASSERT_TRUE(QDir().mkpath(logPath("other.wlh")));
    EXPECT_THROW(cBridgedeckMishap(3, 132, true, true, true), LogFailure);
    EXPECT_NO_THROW({
        cBridgedeckMishap error;
        error.SetError(4, 133, true, false, true);
    });
    EXPECT_NO_THROW(cMishap("other.wlh").SetError(2, 7, true, false, true));
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u);
    sandbox().prompts.messages.clear();

    {
        const prompts::Silence quiet;
        EXPECT_NO_THROW(cBridgedeckMishap(4, 133, true, false, false));
    }
    EXPECT_TRUE(sandbox().prompts.messages.empty());
    for (int round = 0; round < 3; ++round) {
        EXPECT_NO_THROW(cBridgedeckMishap(4, 133, true, false, false));
        EXPECT_NO_THROW({
            cBridgedeckMishap error;
            error.SetError(1, 146, true, false, false);
        });
        EXPECT_NO_THROW(cMishap("other.wlh").SetError(2, 7, true, false, false));
    }
    EXPECT_EQ(sandbox().prompts.texts(),
              (QStringList{"The error log at " + logPath() + " cannot be written.",
                           "The error log at " + logPath("other.wlh") + " cannot be written."}));
}

TEST(Mishap, AnUnwritableLogIsToldBesideTheErrorInItsBoxOrInTheFailureThrownInsteadOfIt)
{
    ASSERT_TRUE(QDir().mkpath(logPath()));
    ASSERT_TRUE(QDir().mkpath(logPath("other.wlh")));
    const QString notice = "The error log at " + logPath() + " cannot be written.";
    const struct {
        std::function<void()> report;
        bool thrown;
        QString told;
    } cases[] = {
        {[] { cBridgedeckMishap(3, 134, true, false, true); }, false,
         "Cannot write VORAN configuration file\n\n" + notice},
        {[] { cBridgedeckMishap(3, 132, true, true, false); }, true,
         "Cannot open VORAN configuration file\n\n" + notice},
        {[] { cBridgedeckMishap(3, 132, true, true, true); }, true,
         "Cannot open VORAN configuration file\n\n" + notice},
        {[] {
             cBridgedeckMishap error;
             error.SetError(1, 133, true, false, true);
             error.AddErrorArgs(1, QString::fromUtf8("Ошибка 10061"));
         },
         false, QString::fromUtf8("Socket error Ошибка 10061\n\n") + notice},
        // An error without a text leaves the log's failure alone.
        {[] { cBridgedeckMishap(0, 1, true, false, true); }, false, notice},
        {[] { cMishap("other.wlh").SetError(2, 7, true, false, true); }, false,
         "Unknown error module 2 number 7\n\nThe error log at " + logPath("other.wlh") + " cannot be written."},
    };
    for (const auto& each : cases) {
        sandbox().prompts.messages.clear();
        QString thrown;
        try {
            each.report();
        } catch (const LogFailure& failure) {
            thrown = QString::fromUtf8(failure.what());
        }
        EXPECT_EQ(thrown, each.thrown ? each.told : QString()) << each.told.toStdString();
        EXPECT_EQ(sandbox().prompts.texts(), each.thrown ? QStringList() : QStringList{each.told})
            << each.told.toStdString();
    }
}

TEST(Mishap, TheGenericHandlerKeepsAHundredShorterEntries)
{
    cMishap("other.wlh").SetError(2, 7, true, false, true);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Unknown error module 2 number 7"});
    EXPECT_EQ(header(logPath("other.wlh")), (Header{1, 0, 0, 99, 1, 100, 260}));
}

TEST(ErrorLog, KeepsTheNewestEntriesThroughWrappingAndResizing)
{
    logErrors(1, 11);
    EXPECT_EQ(test::contentsOf(logPath()).size(), 2648);
    EXPECT_EQ(header(), (Header{1, 1, 0, 9, 10, 10, 262}));
    EXPECT_EQ(textInSlot(0), "error 11");

    cBridgedeckMishap(500);
    EXPECT_EQ(test::contentsOf(logPath()).mid(26227), QByteArray("\0 ", 2));
    EXPECT_EQ(header(), (Header{10, 0, 9, 99, 10, 100, 262}));
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(textInSlot(slot), QString("error %1").arg(slot + 2));

    cBridgedeckMishap(6);
    EXPECT_EQ(header(), (Header{0, 0, 5, 5, 6, 6, 262}));
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(textInSlot(slot), QString("error %1").arg(slot + 6));
}

TEST(ErrorLog, StartsAgainAfterABadHeader)
{
    const std::vector<std::vector<std::int32_t>> badHeaders = {
        {1, 0},
        {5000, 0, 0, 9, 1, 10, 262},
        {1, -7, 0, 9, 1, 10, 262},
        {1, 0, 0, 9, 11, 10, 262},
        {0, -1, -1, -1, 0, 0, 262},
        {1, 0, 0, 9, 1, 10, 260},
    };
    for (const auto& fields : badHeaders) {
        ByteWriter out;
        for (const std::int32_t field : fields)
            out.i32(field);
        ASSERT_TRUE(replaceFile(logPath(), out.data()));
        logErrors(1, 1);
        EXPECT_EQ(header(), (Header{1, 0, 0, 9, 1, 10, 262}));
    }
}

// The lock is taken afresh for each operation, so threads contend for it as processes do.
TEST(ErrorLog, LosesNothingToConcurrentWritersAndRewrites)
{
    cBridgedeckMishap(100);
    {
        const std::jthread first(logErrors, 1, 40);
        const std::jthread second(logErrors, 41, 80);
        for (int round = 0; round < 5; ++round)
            cBridgedeckMishap(100);
    }
    EXPECT_EQ(header()[4], 80);
    QStringList texts;
    for (int slot = 0; slot < 80; ++slot)
        texts.append(textInSlot(slot));
    for (int number = 1; number <= 80; ++number)
        EXPECT_TRUE(texts.contains(QString("error %1").arg(number))) << number;
}

} // namespace
} // namespace zek::mishap
