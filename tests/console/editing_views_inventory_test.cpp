// Every view of the console's plug-ins that edits in place, found by opening each plug-in's frame on a recorder, is
// one that a test of how its edits end covers.
#include "console/console_fixture.h"

#include "console/plug_ins.h"
#include "platform/ui/in_place_edit.h"
#include "plugins/record_list/small_record.h"
#include "support/configuration/configuration_builder.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>

#include <map>

namespace zek::bridgedeck {
namespace {

using testing::IsEmpty;

/// Whether the user can edit an item of the view in place: one of its items takes edits, and the view opens editors
/// on some trigger or has the delegate that stores what they hold.
bool editsInPlace(const QAbstractItemView& view)
{
    // A view without triggers may still open an editor from a command, as Rename does, with the delegate that stores.
    // A header's sections are not items of the view's model.
    if (qobject_cast<const QHeaderView*>(&view))
        return false;
    if ((view.editTriggers() == QAbstractItemView::NoEditTriggers &&
         !dynamic_cast<const InPlaceEditDelegate*>(view.itemDelegate())) ||
        !view.model())
        return false;
    const QAbstractItemModel& model = *view.model();
    const std::function<bool(const QModelIndex&)> anyEditable = [&](const QModelIndex& parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                if ((index.flags() & Qt::ItemIsEditable) || (column == 0 && anyEditable(index)))
                    return true;
            }
        }
        return false;
    };
    return anyEditable({});
}

/// A view by its class and object name, the frozen panes of a grid under the grid's own name.
QString nameOf(const QAbstractItemView& view)
{
    const QObject* named = &view;
    while (named->objectName().isEmpty() && named->parent() && qobject_cast<const QAbstractItemView*>(named->parent()))
        named = named->parent();
    return QString(named->metaObject()->className()) + ' ' + named->objectName();
}

// The views that edit in place, by class and object name (empty for any), and the tests that end their edits every
// way. A view that edits and is not here is one whose edits no test has ended by a click, a button, a command or a
// close.
const std::map<std::pair<QString, QString>, const char*> covered{
    // Every grid of every node of the editor, each with every ending.
    {{"zek::cfgedit::cVoranGridWnd", ""}, "EditingViews.WhatIsPutIntoACellOfAnyGridIsKeptHoweverTheEditEnds"},
    // The labels of the editor's trees: elements and meter groups.
    {{"QTreeView", "elementTree"}, "EditorFrame.WhatIsTypedIntoAGridsCellOrATreesLabelIsKeptHoweverTheEditEnds"},
    {{"QTreeView", "channelTree"}, "EditorFrame.WhatIsTypedIntoAGridsCellOrATreesLabelIsKeptHoweverTheEditEnds"},
    // The configuration manager's saved files.
    {{"QTreeWidget", "configurations"}, "ConfigManager.ARenameEndedByAClickOnAnotherFileKeepsThatFileChosen"},
    // The records fetched before, in the record manager.
    {{"zek::stackroom::RecordTree", "records"},
     "RecordManager.APollDuringARenameWaitsAndTheTypedNameIsStoredWhenTheEditEnds"},
};

bool isCovered(const QString& name)
{
    const QString className = name.section(' ', 0, 0);
    return covered.contains({className, name.section(' ', 1)}) || covered.contains({className, QString()});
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
        for (const QAbstractItemView* view : window().findChildren<QAbstractItemView*>()) {
            if (editsInPlace(*view) && !names.contains(nameOf(*view)))
                names << nameOf(*view);
        }
        return names;
    }
};

TEST_F(EditingViewsInventory, EveryViewOfThePlugInsThatEditsInPlaceIsCoveredByATestOfItsEndings)
{
    const test::SimRecorder recorder;
    const keelson::cIEDDef device = defineDevice("North");
    // Something in each list that can be renamed: a record fetched before, a saved configuration.
    QDir().mkpath(device.recordsFolder);
    QDir().mkpath(device.configsFolder);
    const stackroom::cRcdTime key = stackroom::faultKey();
    stackroom::smallRecord(key).save(QDir(device.recordsFolder).filePath(key.GetLocalName()));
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
        if (!isCovered(name))
            uncovered << all.back();
    }
    EXPECT_THAT(uncovered, IsEmpty()) << all.join('\n').toStdString();
    // Each kind the walk must find, so that a walk that opened nothing cannot pass.
    for (const auto& [view, test] : covered) {
        // The channel tree has no label to edit in this configuration.
        if (view.second == "channelTree")
            continue;
        EXPECT_TRUE(std::ranges::any_of(
            found, [&](const auto& each) { return each.first.startsWith(view.first + ' ' + view.second); }))
            << view.first.toStdString() << ' ' << view.second.toStdString() << " was not found";
    }
}

} // namespace
} // namespace zek::bridgedeck
