// A main window whose pages, the worksheets, are chosen by tabs along its foot.
#pragma once

#include "platform/ui/worksheet.h"

#include <QMainWindow>

#include <memory>

class QTabWidget;

namespace zek {

/// Shows the active sheet's menus, and routes commands to that sheet, then to itself, then to the application.
class Workbook : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    explicit Workbook(CommandTarget* application = nullptr);
    /// Closes the sheets that are still open.
    ~Workbook() override;

    CommandRouter& router() const { return *m_router; }

    /// The new sheet becomes the active one.
    void addWorksheet(std::unique_ptr<Worksheet> sheet);
    void activateWorksheet(Worksheet& sheet);
    Worksheet* activeWorksheet() const;
    /// In the order of their tabs.
    QList<Worksheet*> worksheets() const;

protected:
    /// A menu for the times when the active sheet has none of its own.
    QMenu* addMenu(const QString& title);

private:
    friend class Worksheet;

    void removeWorksheet(Worksheet& sheet);
    void showActiveSheet();
    void showMenus();

    QTabWidget* m_tabs;
    CommandRouter* m_router;
    QList<QMenu*> m_menus;
};

} // namespace zek
