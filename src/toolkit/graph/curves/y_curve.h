// One trace of a record as a graph shows it: its scaled samples, and its entry in the legend.
#pragma once

#include "toolkit/components/widgets/y_label.h"
#include "toolkit/graph/curves/waveform.h"
#include "toolkit/graph/data/y_record.h"

#include <array>

namespace zek {

/// A container of curves that may choose their colours itself, in which case the user cannot.
class YCurveHolder {
public:
    virtual ~YCurveHolder() = default;
    virtual bool isAutoColoring() const = 0;
};

/// The curve keeps its own version of the producer's samples, with scale and offsets applied, and still draws it when
/// the producer is gone. That version shares its arrays wherever it can, also with the curve's copies.
class YCurve : public YLabel, public YRecordObserver {
    Y_OBJECT(YCurve, YLabel)

public:
    using Palette = std::array<QColor, 6>;
    /// For light and for black backgrounds.
    static constexpr Palette cColors1{fromColorRef(0x800000), fromColorRef(0x008000), fromColorRef(0x000080),
                                      fromColorRef(0x808000), fromColorRef(0x800080), fromColorRef(0x008080)};
    static constexpr Palette cColors2{fromColorRef(0xFF0000), fromColorRef(0x00FF00), fromColorRef(0x0000FF),
                                      fromColorRef(0xFFFF00), fromColorRef(0xFF00FF), fromColorRef(0x00FFFF)};
    static constexpr std::array szColorNames{"Blue", "Green", "Red", "Teal", "Violet", "Olive"};
    static constexpr std::array szOperators{"Unity", "Negate", "Invert", "Square", "Root", "Abs"};
    static constexpr int maxLineWidth = 10;

    YCurve();
    ~YCurve() override;

    // Samples

    /// Shows the trace that is selected on the producer, which is borrowed.
    void setProducer(YRecordProducer* producer) override;
    /// Takes legend text, tool tip and samples from the producer again and fires "update".
    void recordUpdate() override;
    void recordRefresh() const override {}
    void recordReset() override;
    void setId(int) override {}
    int getId() const override { return 0; }
    QString toObserverString() override { return toString(); }

    /// The producer, whose samples are unscaled.
    YRecordProducer* getSourceRecord() const { return m_producer; }
    /// The samples as they are drawn; the producer, or null, while there are none.
    virtual YRecordProducer* getRecord() const;
    /// A record for samples that have no other owner: fill it, then give it to `setProducer`.
    YRecord& getOwnRecord() { return m_ownRecord; }
    /// Does that for one trace, and gives the curve the trace's name.
    void setOwnSamples(const QString& name, SampleArray x, SampleArray y);

    int getChannel() const { return m_channel; }
    QString getDevice() const;
    int getSampleCount() const;
    /// The samples as they are drawn, scaled and offset.
    SampleArray getXData() const;
    SampleArray getYData() const;
    int findIndex(double x) const;
    Interval getXExtents() const;
    /// The reading at x, between samples if the curve is analog; NaN outside its extents.
    double getValueAt(double x) const;
    /// Puts the samples from x1 to x2 on the clipboard; false without a record.
    bool copyData(double x1, double x2) const;

    /// These three ignore a value that is not finite, and fire "update.scale" or "update.offset".
    void setScale(double scale);
    void setXOffset(double offset);
    void setYOffset(double offset);
    double getScale() const { return m_scale; }
    double getXOffset() const { return m_xOffset; }
    double getYOffset() const { return m_yOffset; }
    void setUnits(const QString& units) { m_units = units; }
    const QString& getUnits() const { return m_units; }
    /// An index into `szOperators`. It is kept for the curve's owner and changes no sample.
    void setOperator(int index);
    int getOperator() const { return m_operator; }
    void setPrevIndex(int index) { m_previousIndex = index; }
    int getPrevIndex() const { return m_previousIndex; }

    // Appearance

    void setLineColor(const QColor& color, bool notify = false);
    QColor getLineColor() const { return m_lineColor; }
    /// Takes the colour from `cColors1`; a negative index is ignored.
    void setLineColorIndex(int index);
    int getLineColorIndex() const { return m_colorIndex; }
    int getColor() const { return m_colorIndex; }
    void setLineWidth(int width);
    int getLineWidth() const { return m_lineWidth; }
    /// Takes a `Waveform::Style`; other values are ignored.
    void setRenderStyle(int style);
    int getRenderStyle() const { return m_renderStyle; }
    /// The checked curve is the one that meters read.
    void setChecked(bool on) { m_checked = on; }
    bool isChecked() const { return m_checked; }
    void setIconVisible(bool on) { m_iconVisible = on; }
    bool isIconVisible() const { return m_iconVisible; }
    void setGlyphVisible(bool on) { m_glyphVisible = on; }
    bool isGlyphVisible() const { return m_glyphVisible; }

    // Digital curves

    void setAnalogState(bool analog) { m_analog = analog; }
    bool isAnalog() const { return m_analog; }
    /// A value above it is high; one at or below it is low.
    void setThreshold(double threshold) { m_threshold = threshold; }
    double getThreshold() const { return m_threshold; }
    void setAboveThresholdString(const QString& text) { m_aboveText = text; }
    const QString& getAboveThresholdString() const { return m_aboveText; }
    void setBelowThresholdString(const QString& text) { m_belowText = text; }
    const QString& getBelowThresholdString() const { return m_belowText; }

    /// A miniature of the samples [first, end) that fills the rectangle.
    void drawWaveform(YGraphics& g, const YRect& rect, int first = 0, int end = -1) const;

    void drawForeground(YGraphics& g) const override;
    bool isDraggable() const override { return true; }
    bool isEnhancedTooltip() const override { return m_producer != nullptr; }
    void drawEnhancedToolTip(YGraphics& g, const YRect& area) override { drawWaveform(g, area); }
    void focusGained() override;
    bool properties(QWidget* parent) override;
    /// Binds to a producer whose source is this curve's name.
    void resolve(YObject* source) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    /// The part of `recordUpdate` that takes the producer's selected trace and applies scale and offsets.
    void loadSamples();

private:
    void attachTo(YRecordProducer* producer);
    void changeScaling(double& field, double value, const char* action);

    YRecordProducer* m_producer = nullptr;
    /// Mutable, as readers select its trace.
    mutable YRecord m_scaledRecord;
    YRecord m_ownRecord;
    int m_channel = 0;
    double m_scale = 1.0;
    double m_xOffset = 0.0;
    double m_yOffset = 0.0;
    QString m_units;
    int m_operator = 0;
    int m_previousIndex = 0;

    QColor m_lineColor = colors::black;
    int m_colorIndex = 0;
    int m_lineWidth = 1;
    int m_renderStyle = Waveform::Line;
    bool m_checked = true;
    bool m_iconVisible = true;
    bool m_glyphVisible = false;

    bool m_analog = true;
    double m_threshold = 0.5;
    QString m_aboveText = "High";
    QString m_belowText = "Low";
};

} // namespace zek
