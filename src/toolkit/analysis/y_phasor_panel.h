// Up to three phasors as arrows from a common centre, above a table of their values.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/graph/data/interval.h"

#include <array>

namespace zek {

class YLabel;
class YTableExt;

/// Phasor numbers are taken modulo `iMaxSize`, and phases are in degrees. The setters only store; the table follows at
/// `updatePhasorLabels`.
class YPhasorPanel : public YPanel {
    Y_OBJECT(YPhasorPanel, YPanel)

public:
    static constexpr int iMaxSize = 3;
    /// A value for each phasor.
    template <typename Value>
    using Each = std::array<Value, iMaxSize>;

    void create() override;

    void setMagnitude(double magnitude, int phasor) { m_state.magnitudes[slot(phasor)] = magnitude; }
    double getMagnitude(int phasor) const { return m_state.magnitudes[slot(phasor)]; }
    void setPhase(double degrees, int phasor) { m_state.phases[slot(phasor)] = degrees; }
    double getPhase(int phasor) const { return m_state.phases[slot(phasor)]; }
    void setColor(const QColor& color, int phasor) { m_state.colors[slot(phasor)] = color; }
    QColor getColor(int phasor) const { return m_state.colors[slot(phasor)]; }
    void setTraceLabel(const QString& text, int phasor) { m_state.labels[slot(phasor)] = text; }
    QString getTraceLabel(int phasor) const { return m_state.labels[slot(phasor)]; }

    void setMagnitude(const Each<double>& magnitudes) { m_state.magnitudes = magnitudes; }
    Each<double> getMagnitude() const { return m_state.magnitudes; }
    void setPhase(const Each<double>& degrees) { m_state.phases = degrees; }
    Each<double> getPhase() const { return m_state.phases; }
    void setColor(const Each<QColor>& each) { m_state.colors = each; }
    Each<QColor> getColor() const { return m_state.colors; }
    void setTraceLabel(const Each<QString>& texts) { m_state.labels = texts; }
    Each<QString> getTraceLabel() const { return m_state.labels; }

    /// The magnitude that fills the radius; 0 counts as 1.
    void setRange(double range) { m_state.range = range == 0.0 ? 1.0 : range; }
    double getRange() const { return m_state.range; }
    /// The table shows degrees, or else radians.
    void setDegreesEnabled(bool on) { m_state.degrees = on; }
    bool isDegreesEnabled() const { return m_state.degrees; }
    /// Each arrow has its number at its tip.
    void setNumbersEnabled(bool on) { m_state.numbers = on; }
    bool isNumbersEnabled() const { return m_state.numbers; }
    /// These two also update the table and repaint.
    void toggleDegrees() { toggle(m_state.degrees); }
    void toggleNumbers() { toggle(m_state.numbers); }
    void enableManualPrecision(bool on) { m_state.manualPrecision = on; }
    bool isManualPrecision() const { return m_state.manualPrecision; }
    void setManualPrecision(int digits) { m_state.manualDigits = digits; }
    int getManualPrecision() const { return m_state.manualDigits; }

    /// Null before `create`.
    YTableExt* getTable() const;
    YVector<YLabel> getTableColumnTitles() const;
    void updatePhasorLabels();
    /// Where the arrows are drawn.
    YRect getDrawingArea() const { return m_area; }

    void doLayout() override;
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    /// What `copy` takes over.
    struct State {
        Each<double> magnitudes{noValue, noValue, noValue};
        Each<double> phases{noValue, noValue, noValue};
        Each<QColor> colors{QColor(0, 0, 128), QColor(0, 128, 0), QColor(255, 0, 0)};
        Each<QString> labels;
        /// The table shows the magnitudes times this.
        double displayFactor = 1.0;
        double range = 1.0;
        int manualDigits = 3;
        bool manualPrecision = false;
        bool degrees = false;
        bool numbers = true;
    };

    static std::size_t slot(int phasor) { return static_cast<std::size_t>((phasor % iMaxSize + iMaxSize) % iMaxSize); }
    void toggle(bool& setting);
    void drawPhasor(YGraphics& g, int phasor) const;
    QString magnitudeText(int phasor) const;
    QString phaseText(int phasor) const;

    State m_state;
    YRect m_area;
};

} // namespace zek
