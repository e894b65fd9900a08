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

/// Ends the edit that holds the focus as leaving the item would, keeping what was typed, which is stored by the time
/// it returns; false when there is none.
bool endEditInPlace();

/// Ends the edit that holds the focus, keeping what was typed, and stores at once what it and any edit that was
/// committed but left open leave to store: for a command or a close, which then works on what the edits made.
void finishEditInPlace();

/// For an item delegate's `setModelData`: runs `store` when the view lets `editor` go, as its edit ends, before the
/// event that ended it acts; the editor is hidden and detached by then, so that a box the store shows or a list it
/// fills again is never seen by it. An edit that is committed but left open stores from the event loop. Nothing runs
/// when `context` is gone by then.
void storeWhenEditEnds(const QObject& context, const QWidget& editor, std::function<void()> store);
/// For an item delegate's `destroyEditor`: runs what the closed editor's edit left to store.
void storeEditOf(const QWidget& editor);

/// Edits items with the standard editors, whose value reaches the model once, when the edit ends, as its editor
/// closes.
class InPlaceEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
};

/// Installed once on the application. While an in-place editor holds the focus, every key is the editor's: no
/// shortcut fires, and a key that the editor passes on (Enter, a function key) reaches no view, filter or form. A
/// click elsewhere, on a control that takes the focus or not, and the close of its window end the edit, keeping what
/// was typed, before they act.
void guardEditsInPlace(QCoreApplication& application);

} // namespace zek
