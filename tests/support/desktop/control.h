// Something that a running program shows, and the description by which a test finds it.
#pragma once

#include <QRect>
#include <QStringList>

class QJsonObject;

namespace zek::test {

struct Control {
    static Control fromJson(const QJsonObject& object);
    QString describe() const;

    /// "window", "menu" (of a menu bar), "menu item", "item" (of a tree, list or table), "tab", or the widget's class
    /// without its namespace. On a canvas: the component's class, "scale" (of an X axis) or "marker".
    QString type;
    /// The object's name.
    QString name;
    /// Without mnemonic and shortcut; the title of a window.
    QString text;
    /// The title of its window.
    QString window;
    QString program;
    /// The object names and classes of the widgets that it lies in.
    QStringList inside;
    /// In screen pixels; empty for an item that is scrolled out of sight.
    QRect area;
    /// False also behind a modal dialog.
    bool enabled = false;
    /// Also a selected item and the current tab.
    bool checked = false;
    bool focused = false;
    qint64 windowId = 0;
    /// As its program believes; see Desktop::takesInput.
    bool windowIsActive = false;
    /// Any menu or list of its program.
    bool menuIsOpen = false;
};

/// Each field that is set must equal the control's; a `*` stands for any text.
struct Match {
    bool operator()(const Control& control) const;
    QString describe() const;

    QString type = {};
    QString name = {};
    QString text = {};
    QString window = {};
    QString program = {};
    QString inside = {};
};

} // namespace zek::test
