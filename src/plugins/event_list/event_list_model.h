// The event list that was fetched last: its heading, one row a line, and the time of that fetch.
#pragma once

#include "plugins/event_list/event_file.h"

#include <QAbstractListModel>
#include <QDateTime>

namespace zek::annalist {

class EventListModel : public QAbstractListModel {
    Q_OBJECT

public:
    /// Replaces everything that the model holds.
    void show(EventFile file, const QDateTime& fetched);

    const QString& heading() const { return m_heading; }
    const QStringList& events() const { return m_events; }
    /// Invalid before the first fetch.
    const QDateTime& fetchTime() const { return m_fetchTime; }
    bool isEmpty() const { return m_events.isEmpty(); }
    /// The lines as the recorder wrote them, separated by CR LF, without the wrapping of a view.
    QString copyText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void headingChanged(const QString& heading);

private:
    QString m_heading;
    QStringList m_events;
    QDateTime m_fetchTime;
};

} // namespace zek::annalist
