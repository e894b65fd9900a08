#include "plugins/config_editor/tree/asking_selection_model.h"

namespace zek::cfgedit {

void AskingSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (index != currentIndex() && m_ask && !m_ask(index))
        return;
    QItemSelectionModel::setCurrentIndex(index, command);
}

void AskingSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // Only the node that was allowed to become current may be selected.
    const QModelIndexList indexes = selection.indexes();
    if (!indexes.isEmpty() && indexes.first() != currentIndex() && (command & QItemSelectionModel::Select))
        return;
    QItemSelectionModel::select(selection, command);
}

} // namespace zek::cfgedit
