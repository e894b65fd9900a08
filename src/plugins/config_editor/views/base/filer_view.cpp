#include "plugins/config_editor/views/base/filer_view.h"

#include "plugins/config_editor/frame/editor_commands.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"

namespace zek::cfgedit {

namespace {
ListingPrinter& listingPrinter()
{
    static ListingPrinter printer;
    return printer;
}
} // namespace

void registerListingPrinter(ListingPrinter printer)
{
    listingPrinter() = std::move(printer);
}

cFilerView::cFilerView()
{
    // Updating these entries must not take the object from the view, so the test has no side effect.
    const auto canPrint = [this] { return bool(listingPrinter()) && editor() && editor()->GetpVoranCfg(); };
    handleIf(
        EditorCommand::Print, [this] { printListing(m_lastKind, false); }, canPrint);
    handleIf(
        EditorCommand::PrintPreview, [this] { printListing(ListingKind::Configuration, true); }, canPrint);
    handleIf(
        EditorCommand::PrintSettings, [this] { printListing(ListingKind::Configuration, false); }, canPrint);
    handleIf(
        EditorCommand::PrintModbus, [this] { printListing(ListingKind::Modbus, false); }, canPrint);
    handleIf(
        EditorCommand::PrintModbusPreview, [this] { printListing(ListingKind::Modbus, true); }, canPrint);
    handleIf(
        EditorCommand::PrintDnp, [this] { printListing(ListingKind::DNP3, false); }, canPrint);
    handleIf(
        EditorCommand::PrintDnpPreview, [this] { printListing(ListingKind::DNP3, true); }, canPrint);
}

EditorHost* cFilerView::editor() const
{
    return editorHost(this);
}

bool cFilerView::SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* /*object*/)
{
    changed = 0;
    previous = nullptr;
    return true;
}

bool cFilerView::SetNode(ChangeFlags& changed, voran::CFiler*& previous, const NodeObject& node)
{
    return SetFiler(changed, previous, node.object);
}

void cFilerView::printListing(ListingKind kind, bool preview)
{
    EditorHost* host = editor();
    if (!host || !listingPrinter())
        return;
    EditorTree* tree = host->tree();
    // The listing shows what the user typed, so the view stores it first; it is given its object back afterwards.
    if (tree && !tree->ReleaseCurrent())
        return;
    m_lastKind = kind;
    listingPrinter()(kind, preview, *this);
    // A free slot's function that was never stored is gone now; the slot shows a fresh one as before.
    if (tree)
        tree->ReselectFresh();
}

} // namespace zek::cfgedit
