#include "device_comms/services/cdr.h"

#include "device_comms/blocks/wire_coding.h"
#include "device_comms/link/requests.h"
#include "platform/core/files.h"

#include <QRegularExpression>

namespace zek::linkwell {

namespace {

constexpr int folderWidth = 51;
constexpr int patternWidth = 33;
/// The data part of the reply is 486 bytes: 88 of heading and 8 a file.
constexpr int maxFiles = 49;

using NameValues = std::array<std::uint32_t, 2>;

/// The pattern comes from the recorder, so only text, "%%" and one integer conversion a value are accepted.
std::optional<QString> fillPattern(const QString& pattern, const NameValues& values)
{
    static const QRegularExpression conversion(R"(%(?:%|([-+ #0]*\d{0,2}(?:\.\d{0,2})?)l?([diuxX]))?)");
    QString name;
    qsizetype copied = 0;
    std::size_t used = 0;
    for (const QRegularExpressionMatch& match : conversion.globalMatch(pattern)) {
        name += pattern.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.captured() == "%%") {
            name += '%';
        } else if (match.captured(2).isEmpty() || used == values.size()) {
            return std::nullopt;
        } else {
            const QString checked = '%' + match.captured(1) + match.captured(2);
            name += QString::asprintf(checked.toLatin1().constData(), values[used++]);
        }
    }
    return name + pattern.mid(copied);
}

std::optional<sICCdrData> decodeData(const QByteArray& reply)
{
    ByteReader reader(reply);
    sICCdrData data;
    data.status = reader.i16();
    if (data.status != sICCdrData::Made)
        return data;

    data.folder = reader.text(folderWidth);
    const QString pattern = reader.text(patternWidth);
    const int count = reader.i16();
    const auto files = decodeList<NameValues>(reader, count, maxFiles);
    if (!files)
        return std::nullopt;
    for (const NameValues& values : *files) {
        const auto name = fillPattern(pattern, values);
        if (!name)
            return std::nullopt;
        data.files.push_back({values[0], values[1], *name});
    }
    return data;
}

} // namespace

cCDR::cCDR(const QString& deviceName) : cCommBase(deviceName, "CDR") {}

Result cCDR::SafeShutdown()
{
    return instruct(pbSafeShutdown);
}

Result cCDR::EraseCDRData()
{
    return instruct(pbEraseData);
}

std::optional<sICCdrData> cCDR::GetCDRData(const sICCdrRecRequest& request, std::int16_t& status)
{
    if (!IsConnected())
        return std::nullopt;
    QByteArray reply;
    const Result outcome = GetResponseFromIED(encode(request.start, request.length), reply, pbGetData);
    if (outcome != result::Ok) {
        status = sICCdrData::Failed;
        return std::nullopt;
    }
    auto data = decodeData(reply);
    status = data ? data->status : std::int16_t(sICCdrData::Unusable);
    return data;
}

Result cCDR::GetCDRRecords(const QString& remoteFolder, const QString& localFolder, const QStringList& names)
{
    QStringList remotePaths;
    QStringList localPaths;
    for (const QString& name : names) {
        remotePaths << remoteFolder + name;
        localPaths << localFolder + name;
    }
    if (!IsConnected() || !std::ranges::all_of(names, isBareFileName)) {
        skipTransfer(localPaths);
        return IsConnected() ? result::NoFileAccess : result::NotConnected;
    }
    GetCDRFiles("Retrieving CDR data from IED", remotePaths, localPaths);
    return lastTransfer().overallResult();
}

} // namespace zek::linkwell
