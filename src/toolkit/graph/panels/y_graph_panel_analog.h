// The analog time graph: one curve with an information box, or several overlaid curves with a legend.
#pragma once

#include "toolkit/graph/panels/y_metered_graph.h"

namespace zek {

class YGraphPanelAnalog : public YMeteredGraph {
    Y_OBJECT(YGraphPanelAnalog, YMeteredGraph)

public:
    /// Without `overlay` the graph holds one curve, which the next one replaces.
    explicit YGraphPanelAnalog(bool overlay = false, bool meterEnabled = true);

    void create() override;

    bool isOverlay() const { return m_overlay; }
    /// Sets line 0 to 2 of the information box. The alignments are `YLabel`'s; -1 keeps one as it is.
    void setExtendedText(int line, const QString& text, int horizontalAlignment = -1, int verticalAlignment = -1);
    /// The curve's glyph at regular distances along its line.
    void drawGlyphs(YGraphics& g, const YCurve& curve) const;

    using YGraphPanel::addCurve;
    bool addCurve(YCurve* curve) override;
    void drawSegments(YGraphics& g, YCurve& curve, int first, int end) override;
    bool canContain(const YComponent& component) const override;
    void componentRemoved(YComponent* component) override;
    YContainer* componentPasting(YComponent* component) override;
    void doLayout() override;
    void mousePressed(YEvent& event) override;
    bool properties(QWidget* parent) override;
    void resolve(YObject* source) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

    /// Ask before a pasted curve replaces the one that a graph holds.
    static inline bool bQuery = false;

protected:
    bool canTrackY() const override { return !isManualRangeY(); }

private:
    void layoutSingleCurve();
    void clearCurveInformation();

    bool m_overlay;
    /// The graph had no curve when the last paste began.
    bool m_emptyAtPaste = true;
};

} // namespace zek
