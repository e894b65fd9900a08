// Commands: one QAction each, routed to whichever of view, document, frame and application handles it.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace zek {

/// A value of a program's own enumeration of commands.
struct CommandId {
    constexpr CommandId(int id = 0) : value(id) {}
    template <typename Enum>
    requires std::is_enum_v<Enum>
    constexpr CommandId(Enum id) : value(int(id)) {}

    auto operator<=>(const CommandId&) const = default;

    int value;
};

/// A row of a program's command table.
struct CommandSpec {
    CommandId id;
    const char* text = "";     ///< with its '&'
    const char* prompt = "";   ///< shown in the status bar
    const char* icon = "";     ///< a name for suiteIcon()
    const char* shortcut = ""; ///< "Ctrl+O"; several are separated by "; "
};

/// How a command looks just now. What an update leaves unset stays as the table has it.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;
    std::optional<QString> text;
};

/// Something that handles commands.
class CommandTarget {
public:
    using Run = std::function<void()>;
    using Update = std::function<void(CommandState&)>;
    using Predicate = std::function<bool()>;

    virtual ~CommandTarget() = default;

    /// A later handler of the same command replaces the earlier one, so a subclass overrides its base.
    void handle(CommandId id, Run run, Update update = {});
    void handleIf(CommandId id, Run run, Predicate isEnabled);
    void handleToggle(CommandId id, Run run, Predicate isChecked, Predicate isEnabled = {});

    /// Nothing when this target does not handle the command.
    std::optional<CommandState> commandState(CommandId id) const;
    /// Runs the command if this target handles it and it is enabled.
    bool runCommand(CommandId id);

private:
    struct Handler {
        Run run;
        Update update;
    };

    std::map<CommandId, Handler> m_handlers;
};

/// Owns a window's actions. The first target of the route that handles a command gets it; a command that nobody handles
/// is greyed. Actions are brought up to date after each input event and command, and when a menu opens.
class CommandRouter : public QObject {
    Q_OBJECT

public:
    /// Most specific first; null entries are passed over.
    using Route = std::function<std::vector<CommandTarget*>()>;

    /// The shortcuts work in all of `window`, which owns the router.
    CommandRouter(QWidget* window, Route route);
    /// The router of the nearest ancestor that has one, or null.
    static CommandRouter* of(const QWidget* widget);

    void add(std::span<const CommandSpec> commands);
    /// Adds those of the commands that no table has added yet: tables that share a number share its action, and
    /// an action already in a menu stays.
    void addMissing(std::span<const CommandSpec> commands);
    /// Null for a command that is in no table. Its object name is "command.<id>".
    QAction* action(CommandId id) const;

    static constexpr CommandId separator{0};
    /// Appends commands to a menu or a tool bar.
    void populate(QWidget* menuOrToolBar, std::initializer_list<CommandId> ids);

    CommandState state(CommandId id) const;
    /// False when the command is not enabled.
    bool run(CommandId id);
    void updateActions();
    /// Updates once, from the event loop; for changes that no input caused.
    void scheduleUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandTarget* targetOf(CommandId id) const;

    Route m_route;
    std::map<CommandId, QAction*> m_actions;
    bool m_updateScheduled = false;
};

/// The SVG picture ":/icons/<name>.svg", which any deliverable's resources may supply.
QIcon suiteIcon(const QString& name);

} // namespace zek
