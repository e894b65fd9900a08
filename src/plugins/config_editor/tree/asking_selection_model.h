// A selection model that asks before the current node may change, so that a view can refuse to give up its object.
#pragma once

#include <QItemSelectionModel>

#include <functional>

namespace zek::cfgedit {

class AskingSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    /// `ask` is given the node that would become current; false keeps the present one.
    using Ask = std::function<bool(const QModelIndex& next)>;

    AskingSelectionModel(QAbstractItemModel* model, Ask ask) : QItemSelectionModel(model), m_ask(std::move(ask)) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;

private:
    Ask m_ask;
};

} // namespace zek::cfgedit
