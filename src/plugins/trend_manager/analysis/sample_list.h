// The samples of one trend file as a table of time and value, read once and drawn only where the list is looked at.
#pragma once

#include "record_file/format/channel_header.h"

#include <QAbstractTableModel>

namespace zek::drifter {

/// Every sample of the file's channel, with a NaN value where the recording pauses; empty when the file cannot be read.
orsel::ChannelSamples readTrendSamples(const QString& path);

class SampleList : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SampleList(orsel::ChannelSamples samples, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// "2008-08-12-09:15:02" and "%g" of the value, or "GAP" where the recording pauses.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    orsel::ChannelSamples m_samples;
};

} // namespace zek::drifter
