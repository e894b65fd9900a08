// Every view of the console's plug-ins that edits in place, found by opening each plug-in's frame on a recorder, is
// one that a test of how its edits end covers.
#include "console/console_fixture.h"

#include "console/plug_ins.h"
#include "platform/ui/in_place_edit.h"
#include "plugins/record_list/small_record.h"
#include "support/configuration/configuration_builder.h"
#include "support/editing_views.h"
#include "support/records/sample_records.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>

#include <map>

namespace zek::bridgedeck {
namespace {

using testing::IsEmpty;

// The views that edit in place, by the plug-in frame that holds them, their class and object name (empty for any),
// and the tests that end their edits every way. A view that edits and is not here is one whose edits no test has
// ended by a click, a button, a command or a close.
struct CoveredView {
    QString frame;
    QString view;
    QString name;
    const char* test;
    bool covers(const QString& found) const { return found == key() || (name.isEmpty() && found.startsWith(key())); }
    QString key() const { return frame + '/' + view + ' ' + name; }
};
const CoveredView covered[]{
    // Every grid of every node of the editor, each with every ending.
    {"zek::cfgedit::cVoranCfgFrame", "zek::cfgedit::cVoranGridWnd", "",
     "EditingViewsInParts.WhatIsPutIntoACellOfAnyGridIsKeptHoweverTheEditEnds"},
    // The labels of the editor's trees: elements and meter groups.
    {"zek::cfgedit::cVoranCfgFrame", "QTreeView", "elementTree",
     "EditorFrame.WhatIsTypedIntoAGridsCellOrATreesLabelIsKeptHoweverTheEditEnds"},
    {"zek::cfgedit::cVoranCfgFrame", "QTreeView", "channelTree",
     "EditorFrame.WhatIsTypedIntoAGridsCellOrATreesLabelIsKeptHoweverTheEditEnds"},
    // The configuration manager's saved files.
    {"zek::setkeeper::cConfigMgrFrame", "QTreeWidget", "configurations",
     "ConfigManager.ARenameEndedByAClickOnAnotherFileKeepsThatFileChosen"},
    // The records fetched before, in the record manager.
    {"zek::stackroom::cRcdMgrFrame", "zek::stackroom::RecordTree", "records",
     "RecordManager.APollDuringARenameWaitsAndTheTypedNameIsStoredWhenTheEditEnds"},
    // The continuous recordings fetched before.
    {"zek::longtape::cCDRMgrFrame", "zek::stackroom::RecordTree", "records",
     "ContinuousManager.AButtonChosenWhileANameIsTypedWorksOnTheRenamedFile"},
};

/// A view by the plug-in frame that holds it, and its class and object name.
QString nameOf(const QAbstractItemView& view)
{
    const QObject* frame = view.parent();
    while (frame && !frame->inherits("zek::keelson::cBridgedeckWorksheet"))
        frame = frame->parent();
    return QString(frame ? frame->metaObject()->className() : "no frame") + '/' + test::nameOf(view);
}

struct EditingViewsInventory : Console {
    /// Lets a frame that opened fill its views.
    static void settle()
    {
        int rounds = 0;
        runUntil([&] { return ++rounds > 10; });
    }
    /// The views under the window that edit in place, by name.
    QStringList editingViews() const
    {
        QStringList names;
        for (const QAbstractItemView* view : test::editingViewsUnder(window()))
            names << nameOf(*view);
        return names;
    }
};

TEST_F(EditingViewsInventory, EveryViewOfThePlugInsThatEditsInPlaceIsCoveredByATestOfItsEndings)
{
    const test::SimRecorder recorder;
    const keelson::cIEDDef device = defineDevice("North");
    // Something in each list that can be renamed: a record fetched before, a continuous recording, a saved
    // configuration.
    QDir().mkpath(device.recordsFolder);
    QDir().mkpath(device.configsFolder);
    const stackroom::cRcdTime key = stackroom::faultKey();
    stackroom::smallRecord(key).save(QDir(device.recordsFolder).filePath(key.GetLocalName()));
    test::continuousRecord().save(QDir(device.recordsFolder).filePath("2008-08-14-10.01.L004.vrc"));
    test::ConfigurationBuilder builder({.version = 203, .generation = 4});
    builder.element("Line1");
    const auto volts = builder.threePhase("V");
    builder.digital("Breaker");
    builder.frequency(*volts[0]);
    builder.meterGroup("Feeders");
    builder.trend();
    const QString path = QDir(device.configsFolder).filePath("Walked.vrs");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(builder.bytes()) > 0);
    file.close();

    start(installedPlugIns());
    toggleLink();
    ASSERT_EQ(connectionStatus(), "Connected");
    std::map<QString, QString> found; // a view's name, and where it was first found
    const auto look = [&](const QString& where) {
        for (const QString& name : editingViews())
            found.try_emplace(name, where);
    };
    for (const QString& manager : offeredManagers()) {
        openManager(manager);
        settle();
        look(manager);
    }
    // The editor, on the saved configuration, with the view of every node of its trees.
    document().LaunchVoranConfigView(path, false);
    settle();
    const QWidget* editor = document().frameOf(PlugIn::ConfigView);
    ASSERT_TRUE(editor);
    for (QTreeView* tree : editor->findChildren<QTreeView*>()) {
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
                const QModelIndex index = tree->model()->index(row, 0, parent);
                tree->setCurrentIndex(index);
                look("Config Edit, " + index.data().toString());
                walk(index);
            }
        };
        if (tree->model() && tree->isVisibleTo(editor))
            walk({});
    }

    QStringList uncovered;
    QStringList all;
    for (const auto& [name, where] : found) {
        all << where + ": " + name;
        if (std::ranges::none_of(covered, [&](const CoveredView& view) { return view.covers(name); }))
            uncovered << all.back();
    }
    EXPECT_THAT(uncovered, IsEmpty()) << all.join('\n').toStdString();
    // Each kind the walk must find, so that a walk that opened nothing cannot pass.
    for (const CoveredView& view : covered) {
        // The channel tree has no label to edit in this configuration.
        if (view.name == "channelTree")
            continue;
        EXPECT_TRUE(std::ranges::any_of(found, [&](const auto& each) { return view.covers(each.first); }))
            << view.key().toStdString() << " was not found";
    }
}

} // namespace
} // namespace zek::bridgedeck
