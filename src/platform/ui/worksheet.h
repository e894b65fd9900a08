// One page of a workbook window, with its own menus and commands.
#pragma once

#include "platform/ui/commands.h"

#include <QWidget>

namespace zek {

class Workbook;

/// Its window title is the text of its tab.
class Worksheet : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    /// Null until the sheet is added to one.
    Workbook* workbook() const;

    /// Leaves the workbook at once, and is deleted when no handler or wait can still be using it.
    void closeSheet();
    bool isClosed() const { return m_closed; }

    /// Who is offered a command while this sheet is active, most specific first.
    virtual std::vector<CommandTarget*> commandRoute() { return {this}; }

protected:
    /// Called once, when the sheet is added. A sheet that adds no menu shows the workbook's own.
    virtual void createMenus(CommandRouter& /*router*/) {}
    QMenu* addMenu(const QString& title);

    /// Called for every sheet whenever the workbook activates one.
    virtual void activationChanged(bool /*active*/) {}
    /// Called once, while the sheet is still whole and in its workbook.
    virtual void aboutToClose() {}

private:
    friend class Workbook;

    QList<QMenu*> m_menus;
    bool m_closed = false;
};

} // namespace zek
