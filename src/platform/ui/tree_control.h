// A tree that can refuse a change of selection, grey items out and tell the order of selection.
#pragma once

#include <QHash>
#include <QTreeWidget>

#include <functional>

class QKeyEvent;

namespace zek {

/// Whether the key would start a tree's incremental search: a character typed without Ctrl, Alt or Meta. Space
/// selects instead.
bool startsIncrementalSearch(const QKeyEvent& key);

/// One column and no header. Items are plain `QTreeWidgetItem`s, or subclasses that carry data.
class TreeControl : public QTreeWidget {
    Q_OBJECT

public:
    /// Asked before the user changes the selection; false refuses. The item is the one the user aims
    /// at, or null when there is no single one. The program's own changes are never refused.
    using SelectionGuard = std::function<bool(QTreeWidgetItem* target)>;
    /// Gets the typed text; true lets the item take it.
    using RenameHandler = std::function<bool(QTreeWidgetItem& item, const QString& text)>;

    explicit TreeControl(QWidget* parent = nullptr);

    void setSelectionGuard(SelectionGuard guard) { m_selectionGuard = std::move(guard); }
    /// The selected items, the one selected first at the front.
    QList<QTreeWidgetItem*> selectedInOrder() const;
    QTreeWidgetItem* firstSelected() const;

    /// A greyed item looks disabled but can still be selected and activated.
    static void setGreyed(QTreeWidgetItem& item, bool greyed);
    static bool isGreyed(const QTreeWidgetItem& item);
    static void setBold(QTreeWidgetItem& item, bool bold);
    static bool isBold(const QTreeWidgetItem& item);

    /// Labels are edited in place on items that have the flag `Qt::ItemIsEditable`.
    void setRenameHandler(RenameHandler handler) { m_renameHandler = std::move(handler); }

    void keyboardSearch(const QString& search) override;
    void selectAll() override;

signals:
    /// A double click or Enter, whatever the desktop's own rule of activation is.
    void itemOpened(QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    class Delegate;

    bool maySelect(QTreeWidgetItem* target) const;
    bool refusesClick(const QMouseEvent& event) const;
    void rename(const QPersistentModelIndex& index, const QString& text);

    SelectionGuard m_selectionGuard;
    RenameHandler m_renameHandler;
    /// Only looked up for items that are selected, so a key may outlive its item.
    QHash<const QTreeWidgetItem*, quint64> m_selectionStamps;
    quint64 m_nextStamp = 0;
    bool m_pressRefused = false;
};

} // namespace zek
