// The base of the graphs' property dialogs: the switches and the axis fields that they have in common.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/graph/data/interval.h"
#include "toolkit/graph/dialogs/number_fields.h"

#include <optional>

namespace zek {

class YGraphPanel;

/// Each `add` operation makes its controls, shows the graph's state in them and arranges for OK to write them back,
/// in the order of adding. OK ends by laying the graph out and marking it modified.
class YGraphDialog : public YDialog {
public:
    /// Runs the dialog; after OK the graph fires "modified".
    bool edit();

protected:
    struct AxisIds {
        int units;
        int minimum;
        int maximum;
        int intercept;
    };

    YGraphDialog(const QString& caption, YGraphPanel& graph, QWidget* parent);

    /// `apply` runs only when the user changed the box.
    void addSwitch(int id, const QString& text, bool on, std::function<void(bool)> apply, bool enabled = true);
    /// A `YGraphOption` of the graph.
    void addOptionSwitch(int id, const QString& text, int option, bool enabled = true);
    /// A `YGraphFlag`, set through the frame; disabled outside one.
    void addFlagSwitch(int id, const QString& text, int flag);
    /// "Show Markers", "Show Offset Control" and "Offset Control on Left" are enabled in a stack of graphs only, and
    /// "Legend on Left" only outside one.
    void addMarkersSwitch(int id);
    void addOffsetSwitch(int id);
    void addOffsetLocationSwitch(int id);
    void addLegendSwitch(int id);
    void addCrossHairSwitch(int id);
    /// Each opens a section for its axis, in the dialog's second column; what is added next joins that section.
    /// In a stack of graphs the X numbers belong to the shared axis and are disabled.
    void addXAxisFields(const AxisIds& ids);
    void addYAxisFields(const AxisIds& ids);

    void OnOK() override;
    /// Whether an axis field holds a text that is no number, said and kept; a subclass asks before it applies its own.
    bool refusesTyping() const { return m_numbers.refusesTyping(); }

private:
    void addAxisFields(const AxisIds& ids, const QString& axis, const QString& units, Interval limits,
                       double intercept);
    /// Nothing unless the user edited them and they have a width.
    std::optional<Interval> editedLimits(const AxisIds& ids) const;

    YGraphPanel& m_graph;
    NumberFields m_numbers{*this};
    std::vector<std::function<void()>> m_steps;
    bool m_hasAxisColumn = false;
};

} // namespace zek
