#include "platform/ui/in_place_edit.h"

#include "platform/ui/grid.h"
#include "platform/ui/tree_control.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zek {
namespace {

/// What was stored, and whether an editor was still open when it was.
struct Stores {
    QStringList texts;
    bool underAnEditor = false;

    void take(const QString& text, const QAbstractItemView& view)
    {
        texts.append(text);
        underAnEditor = underAnEditor || inPlaceEditorOf(QApplication::focusWidget()) || isEditingInPlace(view);
    }
};

/// A view of each kind that the suite edits in place, holding the text "old" in one editable item.
struct EditedView {
    const char* name;
    std::function<QAbstractItemView*(Stores& stores)> make;
    /// What the view keeps of "1234567".
    QString kept;
};

const std::vector<EditedView>& editedViews()
{
    static const std::vector<EditedView> views{
        {"grid",
         [](Stores& stores) {
             auto* grid = new Grid;
             grid->cells().setSize(1, 1);
             grid->cells().setValue(0, 0, "old");
             grid->setEditLengthHook([](int, int) { return 5; });
             grid->cells().setStoreHook(
                 [&stores, grid](int, int, const QString& text, GridModel::Origin) -> std::optional<QString> {
                     stores.take(text, *grid);
                     return text;
                 });
             return grid;
         },
         "12345"},
        {"tree control",
         [](Stores& stores) {
             auto* tree = new TreeControl;
             auto* item = new QTreeWidgetItem(tree, {"old"});
             item->setFlags(item->flags() | Qt::ItemIsEditable);
             tree->setRenameHandler([&stores, tree](QTreeWidgetItem&, const QString& text) {
                 stores.take(text, *tree);
                 return true;
             });
             return tree;
         },
         "1234567"},
        {"list of columns",
         [](Stores& stores) {
             auto* tree = new QTreeWidget;
             tree->setColumnCount(2);
             tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
             tree->setItemDelegate(new InPlaceEditDelegate(tree));
             auto* item = new QTreeWidgetItem(tree, {"old", "comment"});
             item->setFlags(item->flags() | Qt::ItemIsEditable);
             QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                              [&stores, tree](QTreeWidgetItem* changed) { stores.take(changed->text(0), *tree); });
             return tree;
         },
         "1234567"},
    };
    return views;
}

/// Ends an edit: with a key of the editor's, or by leaving for another control.
struct EditEnding {
    const char* name;
    std::function<void(QLineEdit& editor, QLineEdit& elsewhere)> end;
    bool keeps;
};

/// Counts the Enter keys that reach the object it filters.
struct EnterCounter : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++seen;
        return false;
    }
};

TEST(InPlaceEditing, AnEditKeepsItsKeysAndIsStoredOnceAfterItsEditorCloses)
{
    const std::vector<EditEnding> endings{
        {"Enter", [](QLineEdit& editor, QLineEdit&) { QTest::keyClick(&editor, Qt::Key_Return); }, true},
        {"Esc", [](QLineEdit& editor, QLineEdit&) { QTest::keyClick(&editor, Qt::Key_Escape); }, false},
        {"leaving", [](QLineEdit&, QLineEdit& elsewhere) { elsewhere.setFocus(); }, true},
    };
    for (const EditedView& kind : editedViews()) {
        for (const EditEnding& ending : endings) {
            SCOPED_TRACE(std::string(kind.name) + ", " + ending.name);
            QWidget window;
            Stores stores;
            QAbstractItemView* view = kind.make(stores);
            auto* elsewhere = new QLineEdit;
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(view);
            layout->addWidget(elsewhere);
            // Neither a shortcut of the window nor a key filter of the view's may act while an item is edited.
            int refreshes = 0;
            auto* refresh = new QAction(&window);
            refresh->setShortcut(Qt::Key_F5);
            QObject::connect(refresh, &QAction::triggered, [&] { ++refreshes; });
            window.addAction(refresh);
            EnterCounter enters;
            view->installEventFilter(&enters);
            view->viewport()->installEventFilter(&enters);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

            view->setFocus();
            view->setCurrentIndex(view->model()->index(0, 0));
            QTest::keyClick(view, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(inPlaceEditorOf(editor), editor);
            EXPECT_TRUE(isEditingInPlace(*view));
            editor->selectAll();
            QTest::keyClicks(editor, "1234567");
            EXPECT_EQ(editor->text(), kind.kept);
            QTest::keyClick(editor, Qt::Key_F5);
            QTest::keyClick(editor, Qt::Key_Delete);
            EXPECT_TRUE(stores.texts.isEmpty()) << "nothing is stored while the user types";
            ending.end(*editor, *elsewhere);
            // Once the editor has gone, and what it keeps has come; then nothing more.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !isEditingInPlace(*view) && (!ending.keeps || !stores.texts.isEmpty()); }));
            QTest::qWait(20);
            EXPECT_EQ(stores.texts, ending.keeps ? QStringList{kind.kept} : QStringList{});
            EXPECT_FALSE(stores.underAnEditor);
            EXPECT_FALSE(isEditingInPlace(*view));
            EXPECT_EQ(refreshes, 0);
            EXPECT_EQ(enters.seen, 0);

            // Once the edit has ended, the window's keys are its own again.
            view->setFocus();
            QTest::keyClick(view, Qt::Key_F5);
            EXPECT_EQ(refreshes, 1);
        }
    }
}

} // namespace
} // namespace zek
