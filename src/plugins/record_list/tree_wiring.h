// What the views of the plug-ins that list records share in binding their record tree and buttons.
#pragma once

#include "platform/ui/commands.h"
#include "plugins/record_list/record_tree.h"

#include <QTimer>

class QPushButton;

namespace zek::stackroom {

/// What a view does when the user works its tree. None of it is called while the view is busy.
struct TreeHandlers {
    std::function<bool()> isBusy;
    /// The user has typed a new name for a record file.
    std::function<void(cRcdMgrFile& entry, const QString& text)> rename;
    /// A double click or Enter, handled once the event that brought it is over.
    std::function<void()> open;
    std::function<void(const QPoint& position)> showMenu;
};

/// `selectionTimer` is started on each change of selection, so that the view deals with it once the click or key
/// that made it has been dealt with.
void connectRecordTree(RecordTree& tree, QTimer& selectionTimer, QObject* context, TreeHandlers handlers);

/// A button that runs the command through the target, disabled until the target's buttons are updated.
QPushButton* commandButton(CommandTarget& target, QWidget* parent, CommandId command, const char* name,
                           const char* text, const char* icon);

} // namespace zek::stackroom
