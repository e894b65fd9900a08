// Editing in place: while an item of a tree or a table is being edited, its keys are its editor's, and nothing runs,
// asks or is written until the edit has ended.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;
class QCoreApplication;

namespace zek {

/// The editor of a tree's or a table's item that is, or holds, `widget`; null when `widget` is no part of one.
QWidget* inPlaceEditorOf(const QWidget* widget);
/// Whether an item of the view is being edited in place just now, or its edit's value is still to be stored.
bool isEditingInPlace(const QAbstractItemView& view);

/// Ends the edit that holds the focus as leaving the item would, keeping what was typed; false when there is none.
/// What the edit stores is stored from the event loop, before anything that is queued after this call.
bool endEditInPlace();

/// Ends the edit that holds the focus, keeping what was typed, and stores at once what it and any edit that ended
/// before leave to store: for a command that the user chose with a button while a name or a cell was being edited,
/// which then works on what the edit made of it.
void finishEditInPlace();

/// For an item delegate's `setModelData`: runs `store` from the event loop, once the editor has closed, so that a box
/// it shows or a list it fills again is never seen by the editor. Nothing runs when `context` is gone by then.
void storeWhenEditEnds(const QObject& context, std::function<void()> store);

/// Edits items with the standard editors, whose value reaches the model once, when the edit ends, and after the editor
/// has closed.
class InPlaceEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

/// Installed once on the application. While an in-place editor holds the focus, every key is the editor's: no
/// shortcut fires, and a key that the editor passes on (Enter, a function key) reaches no view, filter or form.
void guardEditsInPlace(QCoreApplication& application);

} // namespace zek
