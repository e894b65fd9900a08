// What the user or a component did, on its way through a tree of components.
#pragma once

#include <QPoint>
#include <QString>

class QKeyEvent;
class QWidget;

namespace zek {

class YComponent;

/// The argument of a key event. Every other key arrives as a character, Ctrl with a letter as 1 to 26.
namespace YKey {
enum : int {
    Tab = 9,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    KeypadPlus = 107,
    KeypadMinus = 109,
    F1 = 112,
    F12 = 123,
};

/// The character that Ctrl and a capital letter give.
constexpr int control(char letter)
{
    return letter - 'A' + 1;
}
} // namespace YKey

/// Events are passed by reference, and routing moves the point as it goes. One made without a point has `ptLast`.
class YEvent {
public:
    enum Id {
        None = 0,
        Command = 1, ///< From a menu, or a component's action. `arg` is the command or the sender's id.
        Character = 2,
        Key = 3,
        KeyDown = 4, ///< `arg` is a `YKey`.
        MouseDown = 5,
        MouseUp = 6,
        DoubleClick = 7,
        MouseMove = 8,
        MouseDrag = 9,
        ContextMenu = 10,
        Timer = 11, ///< `arg` is the timer's id.
        ToolTip = 14,
        Size = 15,
        MouseWheel = 16, ///< `extra` is the turn, 120 to a notch, positive away from the user.
    };
    enum Modifier { LeftButton = 1, MiddleButton = 2, RightButton = 4, Shift = 8, Control = 16 };

    explicit YEvent(Id eventId = None, int argument = 0, int modifierBits = 0, QWidget* host = nullptr);
    /// A copy has no action name.
    YEvent(const YEvent& other);
    YEvent(YEvent&&) = default;
    YEvent& operator=(YEvent&&) = default;

    /// With the modifier keys that are held now.
    static YEvent command(int number, QWidget* host = nullptr);
    /// Also makes `at` the last mouse point.
    static YEvent mouse(Id eventId, QPoint at, int modifierBits = 0, QWidget* host = nullptr);
    static YEvent wheel(int turn, int modifierBits = 0, QWidget* host = nullptr);
    /// The key event and the character event of a key press; each has the id `None` when the key gives none.
    static YEvent keyOf(const QKeyEvent& press, QWidget* host = nullptr);
    static YEvent characterOf(const QKeyEvent& press, QWidget* host = nullptr);
    static int modifiersOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons = {});

    QPoint point() const { return {x, y}; }
    void setPoint(QPoint to);
    void translate(QPoint offset) { setPoint(point() + offset); }

    bool isMouseAction() const { return id >= MouseDown && id <= ContextMenu; }
    bool isShiftDown() const { return (modifiers & Shift) != 0; }
    bool isControlDown() const { return (modifiers & Control) != 0; }
    /// Compares the action name as toolkit texts are compared, so without regard to case.
    bool isAction(const QString& name) const;

    Id id;
    int arg;
    int modifiers;
    int extra = 0;
    /// In the coordinates of the component that handles the event.
    int x;
    int y;
    /// Milliseconds since the first event.
    int time;
    /// Where the event arrived; null for actions.
    QWidget* window;
    QString actionName;
    /// The sender of an action.
    YComponent* source = nullptr;

    /// The last mouse point, in the coordinates of its window's canvas.
    static inline QPoint ptLast;
};

} // namespace zek
