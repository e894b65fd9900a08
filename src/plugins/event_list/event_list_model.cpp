#include "plugins/event_list/event_list_model.h"

namespace zek::annalist {

void EventListModel::show(EventFile file, const QDateTime& fetched)
{
    beginResetModel();
    m_events = std::move(file.events);
    m_fetchTime = fetched;
    endResetModel();
    if (std::exchange(m_heading, std::move(file.heading)) != m_heading)
        emit headingChanged(m_heading);
}

QString EventListModel::copyText() const
{
    return m_events.join("\r\n");
}

int EventListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

QVariant EventListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_events.at(index.row());
}

} // namespace zek::annalist
