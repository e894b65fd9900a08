#include "config_model/voran_cfg.h"
#include "error_handler/error_log.h"
#include "fuzz/driver.h"
#include "fuzz/samples.h"
#include "platform/core/files.h"
#include "platform/core/registry/registry.h"
#include "plugins/config_manager/core/config_list.h"
#include "relay_settings/documents/setting_group_doc_base.h"
#include "relay_settings/kdrv_doc.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

constexpr int newestSettingsVersion = 7;

TEST(Damaged, Configuration)
{
    const QByteArrayList files = sampleConfigurations();
    fuzz([&](Mutator& mutator) {
        const QString path = sandbox().write("damaged.vrs", mutator.damageText(mutator.pick(files)));
        const voran::CVoranCfg configuration(path, true);
        // Writing follows every reference that was read.
        const int version = 1 + int(mutator.below(newestSettingsVersion));
        configuration.PreDumpScan(version);
        configuration.fileContents(version);
    });
}

/// As the configuration manager lists a folder: the [ID] values of each file, and again when a file changes.
TEST(Damaged, ConfigurationList)
{
    const QByteArrayList files = sampleConfigurations();
    const QString folder = sandbox().path("Configurations");
    const auto damageOne = [&](Mutator& mutator) {
        const QString path = folder + QString("/%1.vrs").arg(mutator.below(3));
        EXPECT_TRUE(replaceFile(path, mutator.damageText(mutator.pick(files))));
    };
    fuzz([&](Mutator& mutator) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (int count = 0; count < 3; ++count)
            damageOne(mutator);
        setkeeper::ConfigList list;
        for (const bool again : {false, true}) {
            if (again)
                damageOne(mutator);
            QStringList paths;
            for (const QString& name : QDir(folder).entryList({"*.vrs"}, QDir::Files))
                paths << folder + '/' + name;
            list.refresh(paths);
            for (int column = 0; column <= 3; ++column)
                list.sort(column);
            for (const auto& entry : list.entries()) {
                entry->displayName();
                entry->settingsDate().text();
                EXPECT_GT(entry->ReadSampleRate(), 0);
                entry->IsCDRDefined();
            }
        }
        // What a conversion writes reads back at the version it was written for.
        if (list.entries().empty())
            return;
        setkeeper::cConfigMgrLocalConfig& entry = *list.entries().front();
        static constexpr int versions[] = {1, 3, 5, 7, 201, 202, 203, 204};
        const int version = mutator.pick(versions);
        const int generation = version > 200 ? 3 + int(mutator.below(2)) : 1 + int(mutator.below(2));
        if (entry.ConvertToVersion(version, generation, [](const QStringList&) { return true; }) ==
            setkeeper::ConvertResult::Done) {
            EXPECT_EQ(voran::CVoranCfg(entry.path(), false).readResult(), voran::eFilerError::None);
            EXPECT_EQ(entry.settingsVersion(), version);
        }
    });
}

TEST(Damaged, RelaySettings)
{
    QByteArrayList files;
    for (int version = 1; version <= newestSettingsVersion; ++version) {
        // A document writes all its keys, the builder only some.
        const QString path = RelaySettingsBuilder(version).save(sandbox().path("sound.kqs"));
        const auto document = kdrv::createDocument(version);
        ASSERT_TRUE(document->ReadFromINIFile(path) && document->OnSaveDocument(path));
        files << contentsOf(path) << RelaySettingsBuilder(version).bytes();
    }
    fuzz([&](Mutator& mutator) {
        kdrv::cKDRVDoc file(sandbox().write("damaged.kqs", mutator.damageText(mutator.pick(files))), 1);
        if (!file.ReadSomething() || !file.document()->ReadFromINIFile(file.path()))
            return;
        if (auto* groups = dynamic_cast<kdrv::CSettingGroupDocBase*>(file.document())) {
            groups->SetCurrentWorkingGroup(0);
            groups->RefreshDrvLogicInputList();
            groups->RefreshGroupLogicInputList();
        }
        file.document()->CalculateMinMax();
        Profile written;
        file.document()->write(written);
    });
}

TEST(Damaged, ErrorLog)
{
    const QByteArray entry(12, 'e');
    const QString path = sandbox().path("errors.log");
    const mishap::cErrorLog log(path, int(entry.size()));
    QByteArrayList files;
    for (int count = 0; count < 12; ++count) {
        log.Append(entry);
        files << contentsOf(path);
    }
    fuzz([&](Mutator& mutator) {
        sandbox().write("errors.log", mutator.damageBinary(mutator.pick(files)));
        if (mutator.oneIn(4))
            log.setCapacity(1 + int(mutator.below(mishap::cErrorLog::maxCapacity)));
        log.Append("newest entry");
        EXPECT_TRUE(contentsOf(path).contains("newest entry"));
    });
}

void readKey(const RegistryKey& key)
{
    for (const QString& name : key.valueNames())
        key.value(name);
    for (const QString& name : key.childNames())
        readKey(key.child(name));
}

TEST(Damaged, Registry)
{
    const auto key = RegistryKey::user("Software\\ZEK");
    ASSERT_TRUE(key.setText("Text", "a\\b") && key.setNumber("Number", 7) && key.setBytes("Bytes", "\1\2") &&
                key.child("Devices\\Bay 4").setTextList("List", {"one", ""}));
    const QString path = registryFilePath(RegistryRoot::CurrentUser);
    const QByteArray sound = contentsOf(path);
    fuzz([&](Mutator& mutator) {
        QFile::remove(path + ".damaged");
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(sandbox().write("registry", mutator.damageText(sound)), path));
        readKey(RegistryKey::user("Software"));
        EXPECT_TRUE(key.setNumber("Later", 1));
        EXPECT_EQ(key.number("Later"), 1U);
    });
}

} // namespace
} // namespace zek::test
