// The export server "ZEKOutbinder.IExport": asks for a format and runs its writer.
#include "platform/core/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_export/formats/comtrade_writer.h"
#include "record_export/formats/csv_writer.h"
#include "record_export/formats/pti_writer.h"

#include <QFileInfo>

namespace zek::portico {
namespace {

constexpr const char* caption = "Export";

template <typename Writer>
bool runWriter(const QString& path)
{
    return Writer(path).create();
}

constexpr std::pair<const char*, bool (*)(const QString&)> writers[] = {
    {"COMTRADE", runWriter<CComtrade>},
    {"Comma-separated values (CSV)", runWriter<CCSVWriter>},
    {"PTI", runWriter<CPTIWriter>},
};

/// Where nobody could read the box or answer the question, the call fails with what it would have said, and a
/// script's status tells so.
bool refuse(const QString& text)
{
    if (!prompts::installed())
        throw automation::Error(QString(text).replace('\n', ' '));
    prompts::warn(text, caption);
    return false;
}

bool exportRecord(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (const orsel::cGenericRecord record("Export", path); !record.IsRecordOpen()) {
        const QString reason = hasExtension(path, ".cfg")
                                   ? "Only the records of recorders and relays can, not COMTRADE files."
                                   : record.Error();
        return refuse(format("%s cannot be exported.\n%s", name, reason));
    }
    if (!prompts::installed())
        return refuse(format("There is no screen to choose the format of %s on; it was not exported.", name));

    QStringList formats;
    for (const auto& writer : writers)
        formats.append(writer.first);
    const auto choice = prompts::choose(caption, format("Export %s as:", name), formats);
    return choice && writers[*choice].second(path);
}

class ExportServer : public automation::Object {
public:
    ExportServer()
    {
        addMethod({1, "Export", {{"path"}}, [](const QVariantList& in) {
                       return automation::Reply{exportRecord(in[0].toString()) ? 0 : -1};
                   }});
    }
};

const automation::ClassRegistration registration("ZEKOutbinder.IExport", automation::make<ExportServer>);

} // namespace
} // namespace zek::portico
