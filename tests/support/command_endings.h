// Runs every command of a program's table while a cell is being edited, to see the edit stored before it acts.
#pragma once

#include "platform/ui/commands.h"
#include "platform/ui/grid.h"
#include "platform/ui/in_place_edit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <span>

namespace zek::test {

/// Each command of `table`, chosen as from its menu while the one cell of a grid holds a typed value, finds that
/// value stored when its handler runs, and the editor closed; a stand-in handles every command, so that none acts.
inline void expectEveryCommandFindsTheEditStored(std::span<const CommandSpec> table)
{
    // Declared before the window, whose router reads them until it goes.
    QString stored;
    std::map<int, QString> found;
    std::map<int, bool> editing;
    CommandTarget target;
    QWidget window;
    auto* grid = new Grid;
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->cells().setSize(1, 1);
    grid->cells().setStoreHook([&stored](int, int, const QString& text, GridModel::Origin) -> std::optional<QString> {
        stored = text;
        return text;
    });
    for (const CommandSpec& spec : table) {
        if (spec.id != CommandRouter::separator)
            target.handle(spec.id, [&, id = spec.id.value] {
                found[id] = stored;
                editing[id] = isEditingInPlace(*grid);
            });
    }
    auto* router = new CommandRouter(&window, [&target] { return std::vector<CommandTarget*>{&target}; });
    router->add(table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    int tried = 0;
    for (const CommandSpec& spec : table) {
        if (spec.id == CommandRouter::separator)
            continue;
        SCOPED_TRACE(QString(spec.text).remove('&').toStdString() + " " + std::to_string(spec.id.value));
        QAction* action = router->action(spec.id);
        ASSERT_TRUE(action);
        // Opened by the view, not by F2, which a table may give to a command of its own.
        grid->setFocus();
        grid->setCurrentIndex(grid->cells().index(0, 0));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && inPlaceEditorOf(editor));
        const QString typed = QString::number(spec.id.value);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        router->updateActions();
        action->trigger();
        EXPECT_EQ(found[spec.id.value], typed);
        EXPECT_FALSE(editing[spec.id.value]);
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

} // namespace zek::test
