// Puts together the description of one default view from the channels of a record.
#pragma once

#include "record_info/channel_ref.h"
#include "viewer/templates/view_info.h"

#include <span>

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

/// A channel by its position and type. The record need not have it; its trace then stays empty.
struct ChannelChoice {
    int number = 0;
    orsel::ChannelType type = orsel::ChannelType::FaultAnalog;
    /// Otherwise its trace is black whatever its phase.
    bool phaseColored = true;

    brevet::ChannelRef channelRef() const { return {type, number}; }
};

using ChannelChoices = std::vector<ChannelChoice>;

/// The colour of a phase's trace whose unit is neither a voltage nor a current.
enum class ColorPreset { None, ByPhase, ByPosition };

/// The X range of a view and the places of its markers, in seconds.
struct Timing {
    double xMin = 0.0;
    double xMax = 1.0;
    double markerX = 0.0;
    double markerO = 0.0;
};

class ViewDescriber {
public:
    ViewDescriber(const brevet::CBrevet& record, ViewKind kind, const QString& tabName, const Timing& timing,
                  ValueScale scale);

    /// One analog graph with all of the channels.
    GraphInfo& addGraph(const ChannelChoices& channels, ColorPreset preset);
    /// One analog graph for each channel.
    void addGraphs(const ChannelChoices& channels, ColorPreset preset, std::uint32_t meterFlags = 0);
    /// As many digital graphs as the channels need.
    void addDigitalGraphs(std::span<const int> numbers);
    /// For the views whose frame shows no title of the record.
    void clearFrameTitle() { m_description.frameTitle.clear(); }

    const ViewInfo& description() const { return m_description; }

private:
    TraceInfo describeTrace(int number, orsel::ChannelType type) const;
    std::uint32_t lineColorOf(const ChannelChoice& channel, ColorPreset preset, std::size_t position) const;

    const brevet::CBrevet& m_record;
    ViewInfo m_description;
};

/// `count` channels of one type from `first` on.
ChannelChoices channelRun(int first, int count, orsel::ChannelType type = orsel::ChannelType::FaultAnalog,
                          int step = 1);

} // namespace zek::sarvex
