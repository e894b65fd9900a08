#include "platform/ui/in_place_edit.h"

#include "platform/ui/grid.h"
#include "platform/ui/tree_control.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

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

/// Shows the window and starts the edit of the view's one item with F2; null when no editor opened.
QLineEdit* startEdit(QWidget& window, QAbstractItemView& view)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, 0));
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor)
        editor->selectAll();
    return editor;
}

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
            QLineEdit* editor = startEdit(window, *view);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(inPlaceEditorOf(editor), editor);
            EXPECT_TRUE(isEditingInPlace(*view));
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

/// A window whose every control, once it acts, notes what had been stored by then.
class ActingWindow : public QWidget {
public:
    explicit ActingWindow(const Stores& stores) : m_stores(stores)
    {
        auto* layout = new QVBoxLayout(this);
        auto* menus = new QMenuBar(this);
        layout->setMenuBar(menus);
        QAction* command = menus->addMenu("File")->addAction("Save");
        connect(command, &QAction::triggered, this, [this] { note("menu"); });
        menu = menus;
        tabs = new QTabBar;
        tabs->addTab("One");
        tabs->addTab("Two");
        connect(tabs, &QTabBar::currentChanged, this, [this] { note("tab"); });
        layout->addWidget(tabs);
        rows = new QTreeWidget;
        rows->setHeaderHidden(true);
        new QTreeWidgetItem(rows, {"first"});
        new QTreeWidgetItem(rows, {"second"});
        rows->setCurrentItem(rows->topLevelItem(0));
        connect(rows, &QTreeWidget::currentItemChanged, this, [this] { note("row"); });
        layout->addWidget(rows);
        button = new QPushButton("OK");
        connect(button, &QPushButton::clicked, this, [this] { note("button"); });
        layout->addWidget(button);
        // A tool bar's button takes no focus, so leaving the editor does not end its edit.
        tool = new QToolButton;
        tool->setFocusPolicy(Qt::NoFocus);
        connect(tool, &QToolButton::clicked, this, [this] { note("tool"); });
        layout->addWidget(tool);
    }

    /// What had been stored when the control of that name acted; nothing when it never did.
    std::optional<QStringList> seenBy(const QString& act) const
    {
        const auto found = m_seen.find(act);
        return found == m_seen.end() ? std::nullopt : std::optional(found->second);
    }

    QMenuBar* menu;
    QTabBar* tabs;
    QTreeWidget* rows;
    QPushButton* button;
    QToolButton* tool;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        note("close");
        event->ignore();
    }

private:
    void note(const QString& act) { m_seen.emplace(act, m_stores.texts); }

    const Stores& m_stores;
    std::map<QString, QStringList> m_seen;
};

TEST(InPlaceEditing, WhatWasTypedIsStoredBeforeTheControlThatEndsTheEditActs)
{
    const auto clickAt = [](QWidget* widget, QPoint point) { QTest::mouseClick(widget, Qt::LeftButton, {}, point); };
    const std::vector<std::pair<QString, std::function<void(ActingWindow&, QLineEdit&)>>> endings{
        {"row",
         [&](ActingWindow& window, QLineEdit&) {
             clickAt(window.rows->viewport(), window.rows->visualItemRect(window.rows->topLevelItem(1)).center());
         }},
        {"button", [&](ActingWindow& window, QLineEdit&) { clickAt(window.button, window.button->rect().center()); }},
        {"tool", [&](ActingWindow& window, QLineEdit&) { clickAt(window.tool, window.tool->rect().center()); }},
        {"tab", [&](ActingWindow& window, QLineEdit&) { clickAt(window.tabs, window.tabs->tabRect(1).center()); }},
        {"menu",
         [&](ActingWindow& window, QLineEdit&) {
             QAction* file = window.menu->actions().front();
             clickAt(window.menu, window.menu->actionGeometry(file).center());
             QTRY_VERIFY(file->menu()->isVisible());
             file->menu()->actions().front()->trigger();
             file->menu()->close();
         }},
        {"close", [](ActingWindow& window, QLineEdit&) { window.close(); }},
    };
    for (const EditedView& kind : editedViews()) {
        for (const auto& [act, end] : endings) {
            SCOPED_TRACE(std::string(kind.name) + ", " + act.toStdString());
            Stores stores;
            ActingWindow window(stores);
            QAbstractItemView* view = kind.make(stores);
            window.layout()->addWidget(view);
            QLineEdit* editor = startEdit(window, *view);
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, "1234567");
            end(window, *editor);
            EXPECT_EQ(window.seenBy(act), QStringList{kind.kept});
            EXPECT_FALSE(stores.underAnEditor);
            QTest::qWait(20);
            EXPECT_EQ(stores.texts, QStringList{kind.kept}) << "stored once";
            EXPECT_FALSE(isEditingInPlace(*view));
        }
    }
}

} // namespace
} // namespace zek
