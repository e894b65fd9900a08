// The drawn trace of one channel of a record.
#pragma once

#include "math_server/aa_filter_table.h"
#include "toolkit/graph/curves/y_curve.h"
#include "viewer/shell/traces/channel_rec_info.h"

namespace zek::sarvex {

class ZEKRecord;

/// Its producer is borrowed from the canvas. Set the sample-rate text before attaching it: the tool tip is built then.
class CChannel : public YCurve {
    Y_OBJECT(CChannel, YCurve)

public:
    CChannel() = default;

    /// Both are null unless the trace shows a channel of a record.
    ZEKRecord* channelProducer() const;
    CBrevet* GetBrevet() const;

    /// The channel's name before a view relabelled the trace.
    void setOriginalName(const QString& name) { m_originalName = name; }
    const QString& getOriginalName() const { return m_originalName; }

    /// Takes the colour of the channel's phase, or else the next of a palette, if the user wants colours applied.
    void UpdateTraceColors();
    /// For channels without a phase; all traces of the program take turns.
    static QColor nextPaletteColor();

    void recordUpdate() override;
    void copy(const YObject& other) override;
    void mouseMoved(YEvent& event) override;
    void mouseReleased(YEvent& event) override;

    calcbay::AAFilterTable filterTable;
    /// Samples a second, or seconds a sample in a trend; empty when unknown.
    QString sampleRateText;
    double skew = 0;        ///< degrees
    double angleOffset = 0; ///< degrees
    /// These two follow a `ZEKRecord` at every update.
    ChannelType channelType = noChannelType;
    int channelNumber = -1;
    /// The channel whose phase is the reference for angles.
    int referenceNumber = 0;
    ChannelType referenceType = ChannelType::FaultAnalog;

private:
    QString toolTipText() const;
    /// False when the trace is no trajectory.
    bool UpdateToolTip(bool selected);

    QString m_originalName;
};

} // namespace zek::sarvex
