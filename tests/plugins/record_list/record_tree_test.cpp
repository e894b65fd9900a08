#include "plugins/record_list/record_tree.h"

#include "console_framework/core/ied_def.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/small_record.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QDir>
#include <QTreeWidgetItemIterator>

#include <gmock/gmock.h>

namespace zek::stackroom {
namespace {

using test::sandbox;
using testing::ElementsAre;

TEST(RecordKey, NamesAreInLocalTime)
{
    const cRcdTime key{{baseSecond, 0x0045}};
    EXPECT_EQ(key.FormatName("SUB12"), "SUB12-2001-09-09-01:46:40.001.vrr");
    EXPECT_EQ(key.GetLocalName(), "2001-09-09-01.46.40.001F2.vrr");
    sandbox().setTimeZone("EST5");
    EXPECT_EQ(key.FormatName({}), "2001-09-08-20:46:40.001.vrr");
    EXPECT_EQ((cRcdTime{{baseSecond, 0x0003}}).GetLocalName(), "2001-09-08-20.46.40.000Z4.vrr");
}

TEST(RecordSummary, RemoteTextsDependOnTheVersion)
{
    const auto texts = [](std::uint16_t version, std::uint16_t type) {
        const sRcdSummary summary = describeRemote("name", {"SUB12", {baseSecond, 9'999}, type, version, 4});
        return QStringList{summary.version, summary.type, summary.priority}.join('|');
    };
    EXPECT_EQ(texts(0, 1), "0||");
    EXPECT_EQ(texts(3, 1), "3|Either Fault or Swing|");
    EXPECT_EQ(texts(5, 0x13), "5|Fault and Swing|");
    EXPECT_EQ(texts(11, 2), "11|Swing|4");
    EXPECT_EQ(texts(12, 2), "12||");
}

struct Tree : testing::Test {
    Tree()
    {
        device.recordsFolder = sandbox().path("Records");
        QDir().mkpath(device.recordsFolder);
    }

    QString path(const QString& name) const { return device.recordsFolder + '/' + name + ".vrr"; }
    QString save(const QString& name, const cRcdTime& key) const { return smallRecord(key).save(path(name)); }

    void list(const std::vector<cRcdTime>& onRecorder = {})
    {
        tree.beginListing("Bay");
        for (const cRcdTime& key : onRecorder)
            tree.addRemote(key, {});
        listLocalFiles(tree, *device.GetRecFilesList());
        tree.endListing();
    }

    /// Everything below the root; a star marks bold.
    QStringList rows()
    {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&tree); *item; ++item)
            texts << (*item)->text(0) + (TreeControl::isBold(**item) ? "*" : "");
        return texts.mid(1);
    }

    keelson::cIEDDef device;
    RecordTree tree;
};

TEST_F(Tree, GroupsByDayNewestFirstAndPrunesWhatHasGone)
{
    save("a", faultKey(1));
    save("b", faultKey(1));
    save("c", faultKey(5));
    list({faultKey(1), faultKey(86'400), faultKey(2)});
    EXPECT_THAT(rows(), ElementsAre("2001-09-10", "On IED", "2001-09-10-01:46:40.001*", "2001-09-09", "On IED",
                                    "2001-09-09-01:46:42.001*", "2001-09-09-01:46:41.001", "Local", "c", "a", "b"));

    QFile::remove(path("a"));
    QFile::rename(path("b"), path("renamed"));
    list({faultKey(1)});
    EXPECT_THAT(rows(), ElementsAre("2001-09-09", "On IED", "2001-09-09-01:46:41.001", "Local", "c", "renamed"));

    QFile::remove(path("renamed"));
    save("c", faultKey(86'400));
    list({faultKey(1)});
    EXPECT_THAT(rows(), ElementsAre("2001-09-10", "Local", "c", "2001-09-09", "On IED", "2001-09-09-01:46:41.001*"));
}

TEST_F(Tree, ABrokenFileIsDeletedOnlyOnRequest)
{
    sandbox().write("Records/broken.vrr", "no record");
    for (const bool deletes : {false, true}) {
        const test::ModalVisitor user([&](QDialog& question) { question.done(deletes); });
        list();
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(QFile::exists(path("broken")), !deletes);
    }
}

TEST_F(Tree, EnterAtADeleteQuestionKeepsTheFile)
{
    sandbox().write("Records/broken.vrr", "no record");
    save("a", faultKey(1));
    int asked = 0;
    const test::ModalVisitor user([&](QDialog& question) {
        ++asked;
        test::pressEnter(question);
    });
    list();
    EXPECT_TRUE(QFile::exists(path("broken")));
    ASSERT_EQ(tree.list().entries().size(), 1);
    EXPECT_FALSE(confirmDeletion(*tree.list().entries().front(), 1));
    EXPECT_EQ(asked, 2);
}

TEST_F(Tree, RenamingReplacesNoFileUnasked)
{
    cRcdMgrFile& entry = *tree.addLocal(save("a", faultKey(1)));
    tree.addLocal(save("b", faultKey(2)));
    EXPECT_EQ(entry.GetSummary(nullptr)->name, path("a"));

    for (const char* refused : {"A", "", "x:y", "../x", "b"})
        EXPECT_FALSE(renameLocalRecord(tree, entry, refused, device)) << refused;
    EXPECT_EQ(sandbox().prompts.messages.size(), 3U);
    EXPECT_THAT(rows(), ElementsAre("2001-09-09", "Local", "b", "a"));

    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_TRUE(renameLocalRecord(tree, entry, "b", device));
    EXPECT_THAT(rows(), ElementsAre("2001-09-09", "Local", "b"));
    EXPECT_EQ(entry.GetSummary(nullptr)->name, path("b"));
}

TEST_F(Tree, SavingACopyReportsItsFailure)
{
    const cRcdMgrFile& entry = *tree.addLocal(save("a", faultKey()));
    const QByteArray contents = test::contentsOf(path("a"));
    sandbox().prompts.paths = {path("a"), path("copy"), path("no folder/copy")};
    for (int attempt = 0; attempt < 3; ++attempt)
        saveRecordAs(entry, {});
    EXPECT_EQ(test::contentsOf(path("a")), contents);
    EXPECT_EQ(test::contentsOf(path("copy")), contents);
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U);
}

} // namespace
} // namespace zek::stackroom
