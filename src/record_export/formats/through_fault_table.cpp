#include "record_export/formats/through_fault_table.h"

#include "platform/core/text.h"

#include <optional>
#include <vector>

namespace zek::portico {
namespace {

struct Entry {
    QString head; ///< the event's time and a comma
    QStringList values;
};

/// Reads "01:time--value value ... :MARKER".
std::optional<Entry> entryOf(const QString& line, const char* marker)
{
    const qsizetype end = line.indexOf(marker);
    const qsizetype dashes = end < 0 ? -1 : line.first(end).indexOf("--");
    if (dashes <= 0)
        return std::nullopt;

    QString head = line.first(dashes);
    if (const qsizetype colon = head.indexOf(':'); colon > 0)
        head = head.sliced(colon + 1) + ',';
    return Entry{head, line.sliced(dashes, end - dashes).remove("--").trimmed().split(' ', Qt::SkipEmptyParts)};
}

QString cells(const QStringList& values)
{
    return values.isEmpty() ? QString() : values.join(',') + ',';
}

} // namespace

QStringList throughFaultTable(const QStringList& eventLines)
{
    std::vector<Entry> peaks;
    std::vector<Entry> energies;
    QString accumulated;
    for (const QString& line : eventLines) {
        if (const auto peak = entryOf(line, ":PEAK"))
            peaks.push_back(*peak);
        if (const auto energy = entryOf(line, ":I2T"))
            energies.push_back(*energy);
        if (const auto sum = entryOf(line, ":ACC")) {
            accumulated = "Accumulated Count and I*I*t," + cells(sum->values.mid(0, 1)) +
                          QString("    N/A,").repeated(3) + cells(sum->values.mid(1));
        }
    }

    QStringList table = {
        "Through Fault Events",
        "",
        "TIME        , Duration , IA Peak , IB Peak , IC Peak ,   IA*IA*t  ,   IB*IB*t  ,   IC*IC*t  ",
        "            ,  < ms >  ,< A Pri >,< A Pri >,< A Pri >,  <kA*kA*s>,  < kA*kA*s >, < kA*kA*s >",
        "",
        accumulated,
    };
    for (std::size_t i = std::min(peaks.size(), energies.size()); i-- > 0;) {
        if (equalsIgnoreCase(peaks[i].head, energies[i].head))
            table.append(peaks[i].head + cells(peaks[i].values) + cells(energies[i].values.mid(1)));
    }
    return table;
}

} // namespace zek::portico
