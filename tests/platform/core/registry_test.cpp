#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/registry/registry.h"
#include "platform/core/wait.h"
#include "support/sandbox.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace zek::test {
namespace {

TEST(Registry, KeepsTypesOrderAndOddNamesUnderCaseBlindKeys)
{
    const auto key = RegistryKey::user("Software\\ZEK\\Test");
    const QString oddName = "/a b/C\\d.vrr";
    EXPECT_FALSE(key.exists());
    ASSERT_TRUE(key.setText("Zebra", "z") && key.setText(oddName, "ü") && key.setNumber("N", 0xFFFFFFFF) &&
                key.setBytes("B", QByteArray("\0\xff", 2)) && key.setTextList("L", {"a", ""}));
    ASSERT_TRUE(key.setText("ZEBRA", "again"));

    const auto same = RegistryKey::user("SOFTWARE\\zek\\test");
    EXPECT_EQ(same.valueNames(), QStringList({"Zebra", oddName, "N", "B", "L"}));
    EXPECT_EQ(same.text("zebra"), "again");
    EXPECT_EQ(same.text(oddName), "ü");
    EXPECT_EQ(same.number("N"), 0xFFFFFFFF);
    EXPECT_EQ(same.bytes("B"), QByteArray("\0\xff", 2));
    EXPECT_EQ(same.textList("L"), QStringList({"a", ""}));
    EXPECT_EQ(same.text("N"), std::nullopt);
    EXPECT_FALSE(QFile::permissions(registryFilePath(RegistryRoot::CurrentUser)) &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Registry, CopiesAndRemovesWholeKeys)
{
    ASSERT_TRUE(RegistryKey::machine("A\\B").setText("x", "1"));
    EXPECT_FALSE(RegistryKey::user("A").exists());
    ASSERT_TRUE(RegistryKey::machine("A").copyTo(RegistryKey::user("A")));
    EXPECT_EQ(RegistryKey::user("A\\B").text("x"), "1");

    ASSERT_TRUE(RegistryKey::user("a\\b").remove());
    EXPECT_THAT(RegistryKey::user("A").childNames(), testing::IsEmpty());
    EXPECT_TRUE(RegistryKey::machine("A\\B").exists());
}

TEST(Registry, TwoWritersLoseNothing)
{
    QProcess first;
    first.start(siblingProgram("probe"), {"a", "200"});
    EXPECT_EQ(runProgram("probe", {"b", "200"}).exitCode, 0);
    first.waitForFinished(100'000);

    const QStringList names = RegistryKey::user("Shared").valueNames();
    for (const QString prefix : {"a", "b"}) {
        const QStringList own = names.filter(prefix);
        ASSERT_EQ(own.size(), 200);
        for (int i = 0; i < own.size(); ++i)
            ASSERT_EQ(own[i], prefix + QString::number(i));
    }
}

TEST(Registry, AKilledWriterLeavesAWholeFileAndNoLock)
{
    const auto key = RegistryKey::user("Shared");
    for (const QString prefix : {"a", "b", "c"}) {
        QProcess writer;
        writer.start(siblingProgram("probe"), {prefix, "1000000"});
        ASSERT_TRUE(waitUntil([&] { return key.number(prefix + "5").has_value(); }, 60s));
        writer.kill();
        writer.waitForFinished();
        EXPECT_TRUE(key.setText("after", prefix));
    }
    EXPECT_EQ(key.number("a5"), 5u);
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
}

TEST(Registry, ADamagedFileIsReportedAndKept)
{
    const auto key = RegistryKey::user("A");
    ASSERT_TRUE(key.setText("x", "1"));
    const QString path = registryFilePath(RegistryRoot::CurrentUser);
    const QByteArray cut = contentsOf(path).chopped(10);
    QFile::resize(path, cut.size());

    EXPECT_TRUE(key.setText("y", "2"));
    EXPECT_EQ(key.valueNames(), QStringList{"y"});
    EXPECT_EQ(contentsOf(path + ".damaged"), cut);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains(path + ".damaged"));
}

TEST(Registry, AKeyThatNoPathCanNameIsDamage)
{
    for (const char* name : {R"("")", R"("B\\C")"}) {
        ASSERT_TRUE(RegistryKey::user("A\\Child").create());
        const QString path = registryFilePath(RegistryRoot::CurrentUser);
        ASSERT_TRUE(replaceFile(path, contentsOf(path).replace(R"("Child")", name)));
        EXPECT_THAT(RegistryKey::user("A").childNames(), testing::IsEmpty());
    }
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u);
}

} // namespace
} // namespace zek::test
