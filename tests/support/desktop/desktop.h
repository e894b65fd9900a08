// A private X display with a window manager, on which a test works the real programs with mouse and keyboard.
#pragma once

#include "support/desktop/control.h"

#include <QProcess>

#include <functional>
#include <memory>
#include <vector>

namespace zek::test {

/// Programs started while it lives, also by one another, appear on it and report their controls. Nothing here sleeps:
/// every step waits for what it needs, and throws with a list of what is on the screen when that does not come.
class Desktop {
public:
    /// `screen` is in the programs' own pixels, each `pixelRatio` screen pixels wide.
    explicit Desktop(QSize screen = {1366, 768}, int pixelRatio = 1);
    ~Desktop();

    /// Starts a program of the suite, whose output goes to the test's.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Waits for its end and gives its exit code; -1 for a crash.
    int waitForExit(QProcess& program);

    /// What is shown now, in the order of the widgets' creation.
    std::vector<Control> findAll(const Match& match = {});
    QStringList texts(const Match& match);
    bool shows(const Match& match) { return !findAll(match).empty(); }
    /// Whether its window is the active one, in front of the others.
    bool takesInput(const Control& control);
    Control waitFor(const Match& match);
    Control waitForEnabled(const Match& match);
    void waitUntilGone(const Match& match);
    void waitUntil(const QString& what, const std::function<bool()>& condition);

    /// Waits until the control is enabled and stands still, brings its window to the front and points at its middle.
    Control pointAt(const Match& match);
    void click(const Match& match);
    void doubleClick(const Match& match);
    void rightClick(const Match& match);
    /// A menu of the menu bar, any sub-menus and the item, as in {"File", "Open*"}.
    void chooseMenu(const QStringList& path, const QString& program = {});
    /// Opens a combo box and clicks the item.
    void choose(const Match& comboBox, const QString& item);
    /// Clicks into a field and types over its text.
    void fill(const Match& field, const QString& text);

    /// Points are in screen pixels, as Control::area is.
    void clickAt(QPoint point);
    void drag(QPoint from, QPoint to);
    /// Keys go to the active window; after a step that opens one, activate it first.
    void activate(const Match& match);
    void type(const QString& text);
    /// X key names, such as "Return" or "ctrl+o"; several are separated by blanks.
    void press(const QString& keys);
    /// Any other input. Like all the above, it returns when the programs have begun to act on it.
    void xdotool(const QStringList& arguments);

private:
    QProcess& launch(const QString& path, const QStringList& arguments);
    void startDisplay(QSize size);
    void startWindowManager();
    std::vector<Control> inspect(const QByteArray& request = {});
    Control waitForControl(const Match& match, const QString& state, const std::function<bool(const Control&)>& test);

    QString m_socketFolder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace zek::test
