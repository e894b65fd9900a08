// Where each channel of a meter group lies on its page, and what its cells show; works on the cells alone.
#pragma once

#include "platform/ui/grid_model.h"
#include "plugins/meters/meter_values.h"

#include <functional>
#include <vector>

namespace zek::meters {

using linkwell::sMeterGroupDef;

enum class PageKind { Analog, Digital, Generic };

/// What the recorder and the user have said that changes a page's layout or its numbers.
struct PageContext {
    ShowAs showAs = ShowAs::Primary;
    int commVersion = 0;
    int samplesPerCycle = 96;
    int channelGroups = 4;
    /// Loaded for the PMU group: the phasor names, each followed by ":Mag" and ":Ang".
    std::optional<QStringList> pmuNames;
};

/// A key's latest entry in the shared channel map; an empty item for a key the map does not know.
using ChannelLookup = std::function<cMeterItem(std::int16_t key)>;

/// Names of the styles a page's cells use; `defineMeterStyles` gives them their colours.
namespace meter_style {
inline const QString label = QStringLiteral("label");
inline const QString placeholder = QStringLiteral("placeholder");
inline const QString magnitude = QStringLiteral("magnitude");
inline const QString angle = QStringLiteral("angle");
inline const QString generic = QStringLiteral("generic");
inline const QString state = QStringLiteral("state");
inline const QString setState = QStringLiteral("set");
inline const QString greyed = QStringLiteral("greyed");
} // namespace meter_style

/// Values in the info colours while connected; in the colours of disabled text otherwise.
void defineMeterStyles(GridModel& cells, bool connected);

class PageLayout {
public:
    PageLayout(PageKind kind, const sMeterGroupDef& group);

    PageKind kind() const { return m_kind; }
    const sMeterGroupDef& group() const { return m_group; }
    int columnCount() const;
    /// For every key of the group, before the sample rate is known.
    int rowCount() const;
    int initialZoom() const;
    ShowAs offeredShowAs(ShowAs chosen) const { return m_kind == PageKind::Digital ? ShowAs::NotOffered : chosen; }
    std::vector<int> labelColumns() const;
    std::vector<int> valueColumns() const;
    /// The keys that are shown: fewer at high sample rates and with three channel groups.
    int usedKeys(const PageContext& context) const;
    int usedRows(const PageContext& context) const;

    /// Labels, units and placeholders; the cells must have `rowCount` rows and `columnCount` columns.
    void layOut(GridModel& cells, const PageContext& context, const ChannelLookup& channel) const;
    /// The values; only cells whose text or style changes are touched.
    void fill(GridModel& cells, const PageContext& context, const ChannelLookup& channel) const;

private:
    std::int16_t key(int index) const { return m_group.keys[std::size_t(index)]; }
    int rowsFor(int keys) const;

    PageKind m_kind;
    sMeterGroupDef m_group;
};

} // namespace zek::meters
