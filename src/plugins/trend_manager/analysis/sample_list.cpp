#include "plugins/trend_manager/analysis/sample_list.h"

#include "record_file/quorra.h"

#include <cmath>

namespace zek::drifter {

namespace {

enum Column { TimeColumn, ValueColumn, Columns };

QString timeText(double days)
{
    const QDateTime time = OleDate(days).toDateTime();
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::asprintf("%04d-%02d-%02d-%02d:%02d:%02d", date.year(), date.month(), date.day(), clock.hour(),
                             clock.minute(), clock.second());
}

} // namespace

orsel::ChannelSamples readTrendSamples(const QString& path)
{
    orsel::cQuorra record("Trend Analysis", path);
    if (!record.IsRecordOpen())
        return {};
    // The file's channel is that of its last readable header.
    std::optional<orsel::sRcdTrendChanInfo> channel;
    std::size_t cursor = 0;
    while (auto header = record.ReadCurrentTrendHeader(cursor))
        channel = std::move(header);
    if (!channel)
        return {};
    orsel::TrendSeries series;
    series.header = channel->channel;
    series.header.sampleCount = 0;
    // Dates that are not valid are no bounds: the whole file.
    record.GetTrendData(OleDate(), OleDate(), channel->channel.type, series);
    if (series.samples.times.size() != series.samples.values.size())
        return {};
    return std::move(series.samples);
}

SampleList::SampleList(orsel::ChannelSamples samples, QObject* parent)
    : QAbstractTableModel(parent), m_samples(std::move(samples))
{
}

int SampleList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_samples.times.size());
}

int SampleList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SampleList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = std::size_t(index.row());
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == TimeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == TimeColumn)
        return timeText(m_samples.times[row]);
    const double value = m_samples.values[row];
    return std::isnan(value) ? QStringLiteral("GAP") : QString::asprintf("%g", value);
}

QVariant SampleList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section == TimeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return section == TimeColumn ? QStringLiteral("Date/Time") : QStringLiteral("Magnitude");
}

} // namespace zek::drifter
