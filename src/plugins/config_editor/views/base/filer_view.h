// The base of every view of the configuration editor: the exchange of model objects with the tree, the notice of a
// stored grid cell and the printed listings.
#pragma once

#include "plugins/config_editor/frame/change_flags.h"
#include "plugins/config_editor/frame/node_object.h"

#include "console_framework/ui/frames/pane_view.h"

#include <functional>

namespace zek::cfgedit {

class cGridElement;
class cFilerView;
class EditorHost;

enum class ListingKind { Configuration = 1, Modbus = 2, DNP3 = 3 };

/// Prints, or previews, one listing of the configuration that `view` belongs to. The printouts register it.
using ListingPrinter = std::function<void(ListingKind kind, bool preview, cFilerView& view)>;
void registerListingPrinter(ListingPrinter printer);

class cFilerView : public keelson::PaneView {
    Q_OBJECT

public:
    cFilerView();

    /// The editor this view lies in; null outside one.
    EditorHost* editor() const;

    /// Called by a grid after it stored a cell's value.
    virtual void OnGridCellChanged(const cGridElement& /*cell*/, const QString& /*text*/) {}

    /// Gives the view a new object (or none) after it has stored or dropped the one it had. `changed` receives what
    /// storing it changed and `previous` the object given up. False when the view keeps its object: its own checks
    /// refused the edits.
    virtual bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object);
    /// For the generic table, which also shows class lists and the whole configuration.
    virtual bool SetNode(ChangeFlags& changed, voran::CFiler*& previous, const NodeObject& node);

    /// Prints a listing: the shown object is stored first, and shown again afterwards.
    void printListing(ListingKind kind, bool preview);

private:
    ListingKind m_lastKind = ListingKind::Configuration;
};

} // namespace zek::cfgedit
