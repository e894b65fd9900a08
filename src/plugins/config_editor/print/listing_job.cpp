#include "plugins/config_editor/print/listing_job.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/print/configuration_listing.h"
#include "plugins/config_editor/print/dnp_listing.h"
#include "plugins/config_editor/print/listing_print.h"
#include "plugins/config_editor/print/modbus_listing.h"
#include "plugins/config_editor/views/sections/id_view.h"

#include "config_model/voran_cfg.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"
#include "platform/ui/printing.h"

#include <QPrinter>

namespace zek::cfgedit {

using namespace voran;

namespace {

QString documentName(ListingKind kind)
{
    switch (kind) {
    case ListingKind::Modbus:
        return "MODBUS Listing";
    case ListingKind::DNP3:
        return "DNP Listing";
    case ListingKind::Configuration:
        break;
    }
    return "Configuration Listing";
}

/// The identification that the listings follow: the identification view's working copy while it is shown.
const CIdCfg& identificationFor(const EditorHost& host, const CVoranCfg& configuration)
{
    if (const auto* view = dynamic_cast<const cIdView*>(host.rhsView()))
        return view->replica();
    return configuration.identification;
}

const bool registered = (registerListingPrinter(printListingOf), true);

} // namespace

QList<keelson::TextTable> listingTables(ListingKind kind, CVoranCfg& configuration, const CIdCfg& identification,
                                        const EditorHost* host)
{
    switch (kind) {
    case ListingKind::Modbus:
        return modbusListing(configuration, identification);
    case ListingKind::DNP3:
        return dnpListing(configuration, identification);
    case ListingKind::Configuration:
        break;
    }
    return configurationListing(configuration, [host](eVoranCfgClass cfgClass) {
        return host ? host->FindGridSectionByClass(cfgClass) : nullptr;
    });
}

void printListingOf(ListingKind kind, bool preview, cFilerView& view)
{
    EditorHost* host = view.editor();
    CVoranCfg* configuration = host ? host->GetpVoranCfg() : nullptr;
    if (!configuration)
        return;
    const keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
    const QString recorder = document ? document->GetCurrentIED() : QString();
    const QString file = document ? document->GetCurrentConfigFilename() : QString();
    const QList<keelson::TextTable> tables =
        listingTables(kind, *configuration, identificationFor(*host, *configuration), host);

    // Laid out anew for each printer, whose pages may differ; told here, since a print may come from the preview.
    const auto print = [&](QPrinter& printer) {
        if (!cListingPrint(&view, kind, recorder, file, tables).print(printer))
            prompts::error("The configuration could not be printed.");
    };
    if (preview) {
        printing::showPreview(view.window(), documentName(kind), print);
        return;
    }
    const std::unique_ptr<QPrinter> printer = printing::choosePrinter(view.window(), documentName(kind), 1);
    if (printer)
        print(*printer);
}

} // namespace zek::cfgedit
