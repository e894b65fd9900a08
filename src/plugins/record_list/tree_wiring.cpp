#include "plugins/record_list/tree_wiring.h"

#include "platform/ui/in_place_edit.h"

#include <QPointer>
#include <QPushButton>

namespace zek::stackroom {

void connectRecordTree(RecordTree& tree, QTimer& selectionTimer, QObject* context, TreeHandlers handlers)
{
    selectionTimer.setSingleShot(true);
    const auto isBusy = handlers.isBusy;
    tree.setSelectionGuard([isBusy](QTreeWidgetItem*) { return !isBusy(); });
    tree.setRenameHandler([isBusy, rename = handlers.rename](QTreeWidgetItem& item, const QString& text) {
        if (cRcdMgrFile* entry = RecordTree::entryOf(&item); entry && !isBusy())
            rename(*entry, text);
        return false; // The tree takes its labels from the entries.
    });
    tree.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, context, [isBusy, &selectionTimer] {
        if (!isBusy())
            selectionTimer.start();
    });
    QObject::connect(&tree, &TreeControl::itemOpened, context, handlers.open, Qt::QueuedConnection);
    QObject::connect(&tree, &QWidget::customContextMenuRequested, context, handlers.showMenu);
}

QPushButton* commandButton(CommandTarget& target, QWidget* parent, CommandId command, const char* name,
                           const char* text, const char* icon)
{
    auto* button = new QPushButton(suiteIcon(icon), text, parent);
    button->setObjectName(name);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::TabFocus);
    // A button keeps no focus of its own: a name being typed is taken first, and the command works on what it made.
    QObject::connect(button, &QPushButton::clicked, parent, [&target, command, alive = QPointer(parent)] {
        finishEditInPlace();
        if (alive)
            target.runCommand(command);
    });
    return button;
}

} // namespace zek::stackroom
