#include "toolkit/components/core/y_event.h"

#include "toolkit/base/values/y_string.h"
#include "toolkit/base/y_system.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace zek {
namespace {

constexpr char16_t deleteCharacter = 0x7F;

constexpr std::pair<Qt::Key, int> navigationKeys[] = {
    {Qt::Key_Tab, YKey::Tab},       {Qt::Key_Backtab, YKey::Tab},       {Qt::Key_Space, YKey::Space},
    {Qt::Key_PageUp, YKey::PageUp}, {Qt::Key_PageDown, YKey::PageDown}, {Qt::Key_End, YKey::End},
    {Qt::Key_Home, YKey::Home},     {Qt::Key_Left, YKey::Left},         {Qt::Key_Up, YKey::Up},
    {Qt::Key_Right, YKey::Right},   {Qt::Key_Down, YKey::Down},         {Qt::Key_Insert, YKey::Insert},
    {Qt::Key_Delete, YKey::Delete},
};

int millisecondsSinceFirstEvent()
{
    const std::int64_t now = YSystem::currentTimeMillis();
    static const std::int64_t first = now;
    return static_cast<int>(now - first);
}

/// 0 for a key that is no `YKey`.
int keyCodeOf(const QKeyEvent& press)
{
    const int key = press.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return YKey::F1 + key - Qt::Key_F1;
    if (press.modifiers().testFlag(Qt::KeypadModifier) && (key == Qt::Key_Plus || key == Qt::Key_Minus))
        return key == Qt::Key_Plus ? YKey::KeypadPlus : YKey::KeypadMinus;
    const auto* entry = std::ranges::find(navigationKeys, key, &std::pair<Qt::Key, int>::first);
    return entry == std::end(navigationKeys) ? 0 : entry->second;
}

/// 0 for a key that types nothing.
int characterCodeOf(const QKeyEvent& press)
{
    const int key = press.key();
    if (press.modifiers().testFlag(Qt::AltModifier))
        return 0;
    if (press.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return YKey::control(static_cast<char>(key));
    const QString text = press.text();
    return text.isEmpty() || text.front() == deleteCharacter ? 0 : text.front().unicode();
}

} // namespace

YEvent::YEvent(Id eventId, int argument, int modifierBits, QWidget* host)
    : id(eventId), arg(argument), modifiers(modifierBits), x(ptLast.x()), y(ptLast.y()),
      time(millisecondsSinceFirstEvent()), window(host)
{
}

YEvent::YEvent(const YEvent& other)
    : id(other.id), arg(other.arg), modifiers(other.modifiers), extra(other.extra), x(other.x), y(other.y),
      time(other.time), window(other.window), source(other.source)
{
}

YEvent YEvent::command(int number, QWidget* host)
{
    return YEvent(Command, number, modifiersOf(QGuiApplication::keyboardModifiers()), host);
}

YEvent YEvent::mouse(Id eventId, QPoint at, int modifierBits, QWidget* host)
{
    ptLast = at;
    return YEvent(eventId, 1, modifierBits, host);
}

YEvent YEvent::wheel(int turn, int modifierBits, QWidget* host)
{
    YEvent event(MouseWheel, 0, modifierBits, host);
    event.extra = turn;
    return event;
}

YEvent YEvent::keyOf(const QKeyEvent& press, QWidget* host)
{
    const int code = keyCodeOf(press);
    return YEvent(code != 0 ? KeyDown : None, code, modifiersOf(press.modifiers()), host);
}

YEvent YEvent::characterOf(const QKeyEvent& press, QWidget* host)
{
    const int code = characterCodeOf(press);
    return YEvent(code != 0 ? Character : None, code, modifiersOf(press.modifiers()), host);
}

int YEvent::modifiersOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? LeftButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? MiddleButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? RightButton : 0) | (keys.testFlag(Qt::ShiftModifier) ? Shift : 0) |
           (keys.testFlag(Qt::ControlModifier) ? Control : 0);
}

void YEvent::setPoint(QPoint to)
{
    x = to.x();
    y = to.y();
}

bool YEvent::isAction(const QString& name) const
{
    return YString(actionName).equals(name);
}

} // namespace zek
