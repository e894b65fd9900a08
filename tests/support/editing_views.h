// Finds the item views of a window that the user can edit in place.
#pragma once

#include "platform/ui/in_place_edit.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>

#include <functional>
#include <vector>

namespace zek::test {

/// Whether the user can edit an item of the view in place: one of its items takes edits, and the view opens editors
/// on some trigger or has the delegate that stores what they hold.
inline bool editsInPlace(const QAbstractItemView& view)
{
    // A view without triggers may still open an editor from a command, as Rename does, with the delegate that stores.
    // A header's sections are not items of the view's model.
    if (qobject_cast<const QHeaderView*>(&view))
        return false;
    if ((view.editTriggers() == QAbstractItemView::NoEditTriggers &&
         !dynamic_cast<const InPlaceEditDelegate*>(view.itemDelegate())) ||
        !view.model())
        return false;
    const QAbstractItemModel& model = *view.model();
    const std::function<bool(const QModelIndex&)> anyEditable = [&](const QModelIndex& parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                if ((index.flags() & Qt::ItemIsEditable) || (column == 0 && anyEditable(index)))
                    return true;
            }
        }
        return false;
    };
    return anyEditable({});
}

/// A view by its class and object name, the frozen panes of a grid under the grid's own name.
inline QString nameOf(const QAbstractItemView& view)
{
    const QObject* named = &view;
    while (named->objectName().isEmpty() && named->parent() && qobject_cast<const QAbstractItemView*>(named->parent()))
        named = named->parent();
    return QString(named->metaObject()->className()) + ' ' + named->objectName();
}

/// The views under the widget that edit in place.
inline std::vector<const QAbstractItemView*> editingViewsUnder(const QWidget& widget)
{
    std::vector<const QAbstractItemView*> views;
    for (const QAbstractItemView* view : widget.findChildren<QAbstractItemView*>()) {
        if (editsInPlace(*view))
            views.push_back(view);
    }
    return views;
}

} // namespace zek::test
