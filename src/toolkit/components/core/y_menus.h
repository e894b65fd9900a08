// The context menus of components, by name.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace zek {

/// `{"&Copy", YCommand::Copy}` is a command, `{}` a separator and `{"&Order", 0, {...}}` a sub-menu.
struct YMenuItem {
    QString text = {};
    int command = 0;
    std::vector<YMenuItem> items = {};
};

/// A chosen command goes to the component whose menu it is, climbs to the canvas, and if still unhandled goes on to
/// the application's commands. Names are compared without regard to case; a numbered menu's name is its number.
class YMenus {
public:
    using Items = std::vector<YMenuItem>;
    /// Fills the menu for the component's `getPopupContext`.
    using Builder = std::function<void(QMenu& menu, int context)>;

    /// They answer true, so that a constant at namespace scope can define a menu as its library loads.
    static bool define(const QString& name, Items items);
    static bool defineBuilder(const QString& name, Builder builder);

    /// For a name that is not defined, one entry that says so.
    static void fill(QMenu& menu, const QString& name, int context = 0);
    static void append(QMenu& menu, const Items& items);
    /// The entry of a command, also in a sub-menu; null when there is none.
    static QAction* find(const QMenu& menu, int command);
    /// 0 for an entry that `append` did not make.
    static int commandOf(const QAction& entry);
};

} // namespace zek
