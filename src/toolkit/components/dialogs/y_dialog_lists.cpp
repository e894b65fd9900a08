// The list boxes and combo boxes of a dialog.
#include "toolkit/components/dialogs/y_dialog.h"

#include <QComboBox>
#include <QListWidget>

namespace zek {

void YDialog::ListInsertItem(int id, int index, const QString& text)
{
    if (auto* list = item<QListWidget>(id))
        list->insertItem(index == Append ? list->count() : index, text);
}

void YDialog::ListAddItems(int id, const QStringList& texts)
{
    if (auto* list = item<QListWidget>(id))
        list->addItems(texts);
}

void YDialog::ListDeleteItem(int id, int index)
{
    if (auto* list = item<QListWidget>(id))
        delete list->takeItem(index);
}

void YDialog::ListDeleteAll(int id)
{
    if (auto* list = item<QListWidget>(id))
        list->clear();
}

int YDialog::ListFindItem(int id, const QString& text) const
{
    const auto* list = item<QListWidget>(id);
    return list ? list->row(list->findItems(text, Qt::MatchFixedString).value(0)) : -1;
}

int YDialog::ListGetCount(int id) const
{
    const auto* list = item<QListWidget>(id);
    return list ? list->count() : -1;
}

int YDialog::ListGetSelection(int id) const
{
    const std::vector<int> selected = ListGetSelItems(id);
    return selected.empty() ? -1 : selected.front();
}

void YDialog::ListSetSelection(int id, int index)
{
    if (auto* list = item<QListWidget>(id))
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void YDialog::ListSetItem(int id, int index, const QString& text)
{
    const auto* list = item<QListWidget>(id);
    if (QListWidgetItem* entry = list ? list->item(index) : nullptr) {
        entry->setText(text);
        ListSetSelection(id, list->row(entry));
    }
}

QString YDialog::ListGetItem(int id, int index) const
{
    const auto* list = item<QListWidget>(id);
    const QListWidgetItem* entry = list ? list->item(index) : nullptr;
    return entry ? entry->text() : QString();
}

std::vector<int> YDialog::ListGetSelItems(int id) const
{
    std::vector<int> rows;
    if (const auto* list = item<QListWidget>(id)) {
        for (const QListWidgetItem* entry : list->selectedItems())
            rows.push_back(list->row(entry));
    }
    std::ranges::sort(rows);
    return rows;
}

void YDialog::ComboInsertItem(int id, int index, const QString& text)
{
    if (auto* combo = item<QComboBox>(id))
        combo->insertItem(index == Append ? combo->count() : index, text);
}

void YDialog::ComboAddItems(int id, const QStringList& texts)
{
    if (auto* combo = item<QComboBox>(id))
        combo->addItems(texts);
}

void YDialog::ComboDeleteAll(int id)
{
    if (auto* combo = item<QComboBox>(id))
        combo->clear();
}

void YDialog::ComboSetSelection(int id, int index)
{
    if (auto* combo = item<QComboBox>(id))
        combo->setCurrentIndex(index);
}

int YDialog::ComboGetSelection(int id) const
{
    const auto* combo = item<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

} // namespace zek
