#include "support/desktop/control.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace zek::test {
namespace {

bool fits(const QString& pattern, const QString& text)
{
    if (!pattern.contains('*'))
        return pattern.isEmpty() || pattern == text;
    const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*");
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                            QRegularExpression::DotMatchesEverythingOption));
}

} // namespace

Control Control::fromJson(const QJsonObject& object)
{
    const QJsonArray area = object["area"].toArray();
    return {
        .type = object["type"].toString(),
        .name = object["name"].toString(),
        .text = object["text"].toString(),
        .window = object["window"].toString(),
        .program = object["program"].toString(),
        .inside = object["inside"].toVariant().toStringList(),
        .area = QRect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt()),
        .enabled = object["enabled"].toBool(),
        .checked = object["checked"].toBool(),
        .focused = object["focused"].toBool(),
        .windowId = object["windowId"].toInteger(),
        .windowIsActive = object["windowIsActive"].toBool(),
        .menuIsOpen = object["menuIsOpen"].toBool(),
    };
}

QString Control::describe() const
{
    const QString place = QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    const QString state = QString(enabled ? "" : " (disabled)") + (focused ? " (focused)" : "");
    return QString("%1 [%2] \"%3\" at %4%5").arg(type, name, text, place, state);
}

bool Match::operator()(const Control& control) const
{
    return fits(type, control.type) && fits(name, control.name) && fits(text, control.text) &&
           fits(window, control.window) && fits(program, control.program) &&
           std::ranges::any_of(control.inside, [this](const QString& widget) { return fits(inside, widget); });
}

QString Match::describe() const
{
    return QString("{type \"%1\", name \"%2\", text \"%3\", window \"%4\", program \"%5\", inside \"%6\"}")
        .arg(type, name, text, window, program, inside);
}

} // namespace zek::test
