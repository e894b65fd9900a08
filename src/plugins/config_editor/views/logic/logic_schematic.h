// The drawn network of a logic function: five inputs with their inverters, four gates in a chain, the delay and the
// output, joined by wires whose levels show the function's result.
#pragma once

#include "plugins/config_editor/views/functions/function_controls.h"
#include "plugins/config_editor/views/logic/logic_levels.h"
#include "plugins/config_editor/views/logic/wire_router.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zek::cfgedit {

/// The controls carry their form ids as object names ("1387"), so that the logic section can bind them. The
/// inversion and operation texts are the bound fields; the buttons only show and choose them.
class LogicSchematic : public QWidget {
    Q_OBJECT

public:
    static constexpr std::array<int, 5> inputIds{controls::logic::inputs[0], controls::logic::inputs[1],
                                                 controls::logic::inputs[2], controls::logic::inputs[3],
                                                 controls::logic::inputs[4]};
    static constexpr int firstInverterId = 1478;
    static constexpr int firstInversionTextId = controls::logic::firstInversion;
    static constexpr int firstGateId = 1443;
    static constexpr int firstOperationTextId = controls::logic::firstOperation;
    static constexpr int delayBoxId = 1475;
    static constexpr int outputBoxId = 1476;
    static constexpr int assertDelayId = controls::logic::assertDelay;
    static constexpr int deassertDelayId = controls::logic::deassertDelay;
    static constexpr int firstWireId = 1500;

    /// The choices that a button offers for its text, as a choice text of CR LF lines.
    using ChoiceSource = std::function<QString(int textId)>;

    explicit LogicSchematic(QWidget* parent = nullptr);

    QWidget* control(int id) const;
    QComboBox* input(int index) const;
    QLabel* inversionText(int index) const;
    QLabel* operationText(int gate) const;
    QAbstractButton* inverterButton(int index) const;
    QAbstractButton* gateButton(int gate) const;
    QLineEdit* assertDelay() const;
    QLineEdit* deassertDelay() const;
    const std::vector<WireSegment>& segments() const { return m_segments; }
    QAbstractButton* wireButton(int segment) const;
    const LogicLevels& levels() const { return m_levels; }

    /// By default the model's operation names and "INV", "NOINV".
    void setChoiceSource(ChoiceSource source) { m_choices = std::move(source); }
    /// Works the levels out again from the texts and repaints the buttons.
    void refresh();
    void enableButtons(bool enable);

signals:
    /// The user chose a new text for an inversion or an operation.
    void textChosen(int textId);

private:
    void placeControls();
    void makeWires();
    void choose(QAbstractButton* button, QLabel* text);
    void clickWire(int wire);
    void evaluate();
    void paintGate(QPainter& painter, const QRect& rect, int gate) const;
    void paintInverter(QPainter& painter, const QRect& rect, int input) const;
    void paintWire(QPainter& painter, const QRect& rect, int wire) const;
    void paintButtonFace(QPainter& painter, const QRect& rect) const;

    std::map<int, QWidget*> m_controls;
    std::vector<WireSegment> m_segments;
    std::vector<QAbstractButton*> m_wireButtons;
    LogicLevels m_levels;
    ChoiceSource m_choices;
};

} // namespace zek::cfgedit
