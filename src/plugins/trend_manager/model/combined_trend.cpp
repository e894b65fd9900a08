#include "plugins/trend_manager/model/combined_trend.h"

#include "platform/core/prompts.h"
#include "plugins/record_list/record_summary.h"
#include "plugins/trend_manager/model/trend_model.h"
#include "record_file/quorra.h"
#include "record_file/trend/voran_combined_trend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace zek::drifter {

namespace {

/// Days from 1899-12-30 to 1970-01-01.
constexpr double OleEpochDays = 25569;
constexpr auto CallerTag = "TrendMgr";
constexpr auto Caption = "Trend Manager";

QString newRecordPath(const QString& folder)
{
    const QDir dir(folder);
    for (int number = 1;; ++number) {
        const QString path = dir.filePath(QString("Trends%1").arg(number, 4, 10, QChar('0')));
        if (!QFile::exists(path))
            return path;
    }
}

/// The second count of 00:00:00 of that day on the computer's clock.
std::uint32_t startOfDay(LocalSeconds day)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(day, Qt::UTC).date();
    return std::uint32_t(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace

std::pair<double, double> combinedPeriodOf(const DateRange& range)
{
    return {double(range.from) / SecondsPerDay + OleEpochDays, double(range.to) / SecondsPerDay + OleEpochDays};
}

std::optional<QString> writeCombinedTrend(const QString& folder, const std::vector<TrendFile*>& files,
                                          const DateRange& range)
{
    if (files.empty()) {
        prompts::error("No trend data is available for the selected channels and period requested.", Caption);
        return std::nullopt;
    }
    QStringList members;
    for (const TrendFile* file : files) {
        if (file->isLocal())
            members << file->localPath;
    }
    if (members.isEmpty())
        return std::nullopt;

    std::optional<orsel::sRcdIdent> ident;
    std::optional<orsel::sRcdTime> time;
    {
        orsel::cQuorra first(CallerTag, members.front());
        ident = first.GetId();
        time = first.GetTime();
    }
    if (!ident || !time) {
        prompts::error("The trend file " + QDir::toNativeSeparators(members.front()) + " cannot be read.", Caption);
        return std::nullopt;
    }
    time->seconds = startOfDay(range.from);

    const QString path = newRecordPath(folder);
    const auto [from, to] = combinedPeriodOf(range);
    bool written = false;
    {
        orsel::cVoranCombinedTrend record(CallerTag, stackroom::GetRecordVersionLimit(), path, path);
        written = record.SetId(*ident, orsel::sTrendCombinedRcdId{from, to}) && record.SetTime(*time) &&
                  record.Append(members) && record.finish();
    }
    if (!written) {
        QFile::remove(path);
        prompts::error("The combined trend record cannot be written in " + QDir::toNativeSeparators(folder) + '.',
                       Caption);
        return std::nullopt;
    }
    return path;
}

} // namespace zek::drifter
