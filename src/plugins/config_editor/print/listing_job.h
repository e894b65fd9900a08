// Makes the tables of a listing from the editor's configuration, and prints or previews them.
#pragma once

#include "plugins/config_editor/views/base/filer_view.h"

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::voran {
class CIdCfg;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

/// The tables of one listing. `identification` is the one whose settings version the point listings follow.
QList<keelson::TextTable> listingTables(ListingKind kind, voran::CVoranCfg& configuration,
                                        const voran::CIdCfg& identification, const EditorHost* host);

/// Prints the listing of the editor that `view` lies in, through the print dialog, or shows its preview.
void printListingOf(ListingKind kind, bool preview, cFilerView& view);

} // namespace zek::cfgedit
