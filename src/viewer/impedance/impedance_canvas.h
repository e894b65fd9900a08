// The R-X plane: the trajectories calculated from the channels dropped on it, over the characteristics of a line relay.
#pragma once

#include "viewer/common/plot_canvas.h"
#include "viewer/impedance/canvas_kind.h"
#include "viewer/impedance/characteristics/outlines.h"
#include "viewer/shell/traces/trace_canvas.h"

namespace zek::sarvex {

class CImpedanceOption;

/// The first channel fixes the canvas's kind. The plot's lists then start with three rows of entries, `CChannel`s
/// without samples that name the inputs; the trajectories follow as pairs of an R and an X curve. The characteristics
/// are pairs in the secondary pane.
class CImpedanceCanvas : public PlotCanvas, public TrajectoryCanvas {
    Y_OBJECT(CImpedanceCanvas, PlotCanvas)

public:
    using PlotCanvas::PlotCanvas;

    void create() override;
    bool onCommand(YEvent& event) override;

    /// Both are borrowed and may be null.
    void SetOptionDlg(CImpedanceOption* options) { m_options = options; }
    void setRecord(CBrevet* record) { m_record = record; }
    /// That of the input that was given last, or else the one that was set.
    CBrevet* record() const { return m_record; }
    CanvasKind kind() const { return m_kind; }

    // Channels

    /// Gives the channel to the calculator and, once that has all inputs, calculates and sends `Calculated`. Tells the
    /// user why a channel is not taken; false only when its device or its type is the reason.
    bool AddChannel(const CChannelRecInfo& channel);
    /// The channels of a template are not held to one device.
    void setFromTemplate(bool on) { m_fromTemplate = on; }
    /// If the canvas is held to the device of that name, it takes any other's channels again.
    void releaseDevice(const QString& iedName);
    /// Calculates the phase loops again with the line of the options. The curves stay until they are next shown.
    void ApplyLineParameters();

    // Curves. Showing one replaces it by one of the present data; without data it only goes away.

    void ShowTrajectory(Loop loop, bool show);
    /// Zones count from 0.
    void ShowMhoZone(int zone, bool show);
    void ShowQuadZone(int zone, bool show);
    void ShowDirectionalLine(bool show);
    void ShowLineImpedance(bool show);
    void ShowLoadImpedance(bool show);
    void ShowBlinders(bool show);

    /// Primary ohms in a secondary one: as the calculation found it, before that as the relay's settings have it.
    double primaryScale() const;
    double impedanceScale() const { return m_scale; }
    /// For all curves, also those shown later. False, and no change, without curves or for a scale that is not finite.
    bool SetImpedanceScale(double scale);
    void ToggleLegends() override;

    // Entries

    /// A click on an entry checks its row and has the markers read that row's trajectory.
    void UpdateTrajectoryTraces(CChannel& trace, bool selected) override;
    /// Names in each entry the trajectory that it feeds, by the zone family of the options.
    void RelabelTraces();
    void ApplyPhaseColours() override;

private:
    /// The name and the look of a characteristic's curves.
    struct Style {
        QString rName;
        QString xName;
        QColor color;
        int width;
    };
    using Outline = std::function<PointList(const RelayCharacteristics&)>;

    bool acceptsDrop(const CChannelRecInfo& channel);
    bool CheckIEDName(const QString& name) const;
    void assign(const CChannelRecInfo& channel);
    void calculate();
    LineParameters lineParameters() const;

    void createEntries();
    /// In the order of the kind's traits.
    std::vector<CChannel*> inputEntries() const;
    void labelEntry(ImpedanceInput input, const CChannelRecInfo& channel);
    /// The phase of a row of entries, or for a positive sequence always 0.
    int rowOf(const YCurve& entry) const;
    /// Currents take the colour of their voltage, so that a loop has one colour.
    static QColor phaseColor(int row);
    QString trajectoryText(int row, const QString& source, const QString& dash) const;
    void selectRow(int row);
    /// After curves have come or gone, which makes the plot choose its active pair by itself.
    void restoreSelection();

    /// The R curve of the first of the row's loops that is on show, or null.
    YCurve* trajectoryOfRow(int row) const;
    void colourTrajectories();
    void showCharacteristic(const Style& style, bool show, const Outline& outline);
    void RefreshLegend();

    CImpedanceOption* m_options = nullptr;
    CBrevet* m_record = nullptr;
    CanvasKind m_kind = CanvasKind::None;
    /// Null while there is no kind.
    std::unique_ptr<ImpedanceCalculator> m_calculator;
    /// Empty until the first channel is accepted.
    QString m_iedName;
    bool m_fromTemplate = false;
    std::optional<double> m_primaryScale;
    double m_scale = 1;
    /// The zoom is fitted to the first results only; later ones keep the user's.
    bool m_zoomFitted = false;
    int m_selectedRow = 0;
};

} // namespace zek::sarvex
