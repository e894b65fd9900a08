#include "plugins/config_editor/print/listing_print.h"

#include "platform/core/text.h"

namespace zek::cfgedit {

cListingPrint::cListingPrint(const QWidget* view, ListingKind kind, const QString& recorderName,
                             const QString& fileName, const QList<keelson::TextTable>& tables)
    : cBridgedeckPrint(view), m_header(view ? headerText(kind, recorderName, fileName) : QString())
{
    for (const keelson::TextTable& table : tables)
        addTable(table);
}

QString cListingPrint::headerText(ListingKind kind, const QString& recorderName, const QString& fileName)
{
    switch (kind) {
    case ListingKind::Modbus:
        return format("MODBUS Listing for %s, configuration file \"%s\"", recorderName, fileName);
    case ListingKind::DNP3:
        return format("DNP Listing for %s, configuration file \"%s\"", recorderName, fileName);
    case ListingKind::Configuration:
        break;
    }
    return format("Configuration Listing for %s, file \"%s\"", recorderName, fileName);
}

} // namespace zek::cfgedit
