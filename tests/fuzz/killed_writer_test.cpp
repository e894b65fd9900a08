#include "config_model/voran_cfg.h"
#include "device_comms/ftp/ftp_job.h"
#include "fuzz/sample_template.h"
#include "fuzz/samples.h"
#include "platform/core/registry/registry.h"
#include "record_file/generic_record.h"
#include "relay_settings/kdrv_doc.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zek::test {
namespace {

/// Runs `write` in a copy of this process, which is killed the moment that a file would grow beyond `size` bytes.
/// False when it never came to that.
bool isKilledAt(qsizetype size, const std::function<void()>& write)
{
    // Qt paints on pooled threads, which the copy would lack and wait for. This ends them.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{rlim_t(size), rlim_t(size)};
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        ::setrlimit(RLIMIT_FSIZE, &limit);
        [&]() noexcept { write(); }();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// `write` must put something else in the file, of more than half its present size.
void expectUntouchedWhenKilled(const QString& path, const std::function<void()>& write)
{
    const QByteArray before = contentsOf(path);
    for (const qsizetype size : {qsizetype(0), qsizetype(1), before.size() / 2}) {
        ASSERT_TRUE(isKilledAt(size, write)) << size;
        EXPECT_EQ(contentsOf(path), before) << size;
    }
    write();
    EXPECT_NE(contentsOf(path), before) << "what a killed writer left is in the way of the next";
}

TEST(KilledInMidWrite, RecordKeepsItsChannels)
{
    using orsel::ChannelType;
    const QByteArray original = sampleRecords().first();
    const QString path = sandbox().write("fault.vrr", original);
    const auto derive = [&] { return orsel::cGenericRecord("Test", path).ProcessRecord(); };
    const auto recorded = orsel::cGenericRecord("Test", path).GetChan(3, ChannelType::FaultAnalog).value();
    ASSERT_TRUE(derive());
    const qsizetype finalSize = contentsOf(path).size();

    // The steps are short at first, to end inside each field that opens a chunk.
    for (qsizetype added = 0; original.size() + added < finalSize; added += 2 + added / 3) {
        SCOPED_TRACE(added);
        sandbox().write("fault.vrr", original);
        ASSERT_TRUE(isKilledAt(original.size() + added, derive));

        orsel::cGenericRecord record("Test", path);
        ASSERT_TRUE(record.IsValidCRC()) << record.Error().toStdString();
        EXPECT_EQ(record.GetChan(3, ChannelType::FaultAnalog).value().values, recorded.values);
        EXPECT_TRUE(record.GetEventList() && record.GetSettings());
        EXPECT_FALSE(record.WasRcdProcessed());
        const auto derived = record.GetChanHdrs(ChannelType::FaultSummation).value();
        for (const auto& header : derived)
            EXPECT_TRUE(record.GetChan(header.number, ChannelType::FaultSummation)) << "half a channel is listed";
    }
}

TEST(KilledInMidWrite, Template)
{
    const QString path = sandbox().path("faults.tpl");
    sampleTemplate("Earlier")->writeTo(path);
    expectUntouchedWhenKilled(path, [&] { sampleTemplate("Later")->writeTo(path); });
}

TEST(KilledInMidWrite, Configuration)
{
    const QString path = sandbox().write("bay.vrs", sampleConfigurations().last());
    voran::CVoranCfg configuration(path, false);
    configuration.addMeterGroup("Later");
    expectUntouchedWhenKilled(path, [&] { (void)configuration.WriteCfgFile(path); });
}

TEST(KilledInMidWrite, RelaySettings)
{
    const QString path = RelaySettingsBuilder(7).save(sandbox().path("line.kqs"));
    const auto document = kdrv::createDocument(7);
    ASSERT_TRUE(document->loadFromFile(path));
    expectUntouchedWhenKilled(path, [&] { document->OnSaveDocument(path); });
}

TEST(KilledInMidWrite, Registry)
{
    const auto key = RegistryKey::user("Software\\ZEK");
    ASSERT_TRUE(key.setText("Earlier", "kept"));
    expectUntouchedWhenKilled(registryFilePath(RegistryRoot::CurrentUser), [&] { key.setText("Later", "added"); });
}

TEST(KilledInMidWrite, Download)
{
    SimRecorder recorder;
    recorder.addRecord(1'000'000'000, 4, {}, 300'000);
    const QString remotePath = "/records/" + recorder.records().first();
    const QString path = sandbox().write("records/fault.vrr", QByteArray(200'000, 'e'));
    expectUntouchedWhenKilled(path, [&] {
        linkwell::cFtp(remotePath, path, recorder.address(), sandbox().ftpPort, linkwell::FtpDirection::Download)
            .Start("Download", nullptr);
    });
    EXPECT_EQ(QDir(sandbox().path("records")).entryList({"*.vrr"}), QStringList{"fault.vrr"});
}

} // namespace
} // namespace zek::test
