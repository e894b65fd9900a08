#include "plugins/config_editor/views/logic/logic_schematic.h"

#include "plugins/config_editor/views/logic/choice_popup.h"
#include "plugins/config_editor/views/logic/gate_symbols.h"
#include "plugins/config_editor/views/logic/schematic_button.h"

#include "config_model/functions/logic_cfg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zek::cfgedit {

using namespace voran;

namespace {

// Our own drawing grid: the inputs 50 pixels apart, each gate one input lower than the one before, so that its B
// input runs straight from its inverter and its A input is an elbow from the gate before.
constexpr int inputLeft = 0;
constexpr int inputWidth = 160;
constexpr int inputTop = 10;
constexpr int inputPitch = 50;
constexpr int inputHeight = 24;
constexpr int inverterLeft = 176;
constexpr QSize inverterSize{40, 30};
constexpr int gateLeft = 246;
constexpr int gatePitch = 96;
constexpr QSize gateSize{60, 60};
constexpr int textHeight = 16;
constexpr int boxLeft = 632;
constexpr QSize boxSize{70, 40};
constexpr int outputLeft = 722;
constexpr QSize schematicSize{796, 330};

int inputMiddle(int index)
{
    return inputTop + index * inputPitch + inputHeight / 2;
}

/// Gate k's B input, at 70 % of its height, lies level with input k + 2.
int gateTop(int gate)
{
    return inputMiddle(gate + 1) - gateSize.height() * 70 / 100;
}

std::optional<int> operationOf(const QString& text)
{
    const auto& names = cLogicCfg::OperStrings;
    const auto found = std::ranges::find(names, text.toStdString());
    if (found == names.end())
        return std::nullopt;
    return static_cast<int>(found - names.begin());
}

std::optional<bool> inversionOf(const QString& text)
{
    if (text == "INV")
        return true;
    if (text == "NOINV")
        return false;
    return std::nullopt;
}

QString defaultChoices(int textId)
{
    if (textId >= LogicSchematic::firstInversionTextId && textId < LogicSchematic::firstInversionTextId + 5)
        return "NOINV\r\nINV\r\n";
    QString text;
    for (const char* name : cLogicCfg::OperStrings)
        text += QString(name) + "\r\n";
    return text;
}

} // namespace

LogicSchematic::LogicSchematic(QWidget* parent) : QWidget(parent), m_choices(defaultChoices)
{
    setObjectName("logicSchematic");
    setFixedSize(schematicSize);
    placeControls();
    makeWires();
    evaluate();
}

void LogicSchematic::placeControls()
{
    const auto add = [this](int id, QWidget* control, const QRect& where) {
        control->setObjectName(QString::number(id));
        control->setGeometry(where);
        m_controls[id] = control;
        return control;
    };
    const auto caption = [this](const QString& text, const QRect& where, Qt::Alignment alignment) {
        auto* label = new QLabel(text, this);
        label->setGeometry(where);
        label->setAlignment(alignment);
        return label;
    };

    for (int index = 0; index < LogicLevels::inputs; ++index) {
        auto* combo = new QComboBox(this);
        add(inputIds[index], combo, {inputLeft, inputTop + index * inputPitch, inputWidth, inputHeight});
        const QRect inverter(QPoint(inverterLeft, inputMiddle(index) - inverterSize.height() / 2), inverterSize);
        auto* button = new SchematicButton(
            this, [this, index](QPainter& painter, const QRect& rect) { paintInverter(painter, rect, index); });
        add(firstInverterId + index, button, inverter);
        auto* text = new QLabel(this);
        text->setAlignment(Qt::AlignCenter);
        add(firstInversionTextId + index, text,
            {inverter.x() - 10, inverter.bottom() + 1, inverter.width() + 20, textHeight});
        connect(button, &QAbstractButton::clicked, this, [this, button, text] { choose(button, text); });
    }

    for (int gate = 0; gate < LogicLevels::gates; ++gate) {
        const QRect where(QPoint(gateLeft + gate * gatePitch, gateTop(gate)), gateSize);
        auto* button = new SchematicButton(
            this, [this, gate](QPainter& painter, const QRect& rect) { paintGate(painter, rect, gate); });
        add(firstGateId + gate, button, where);
        auto* text = new QLabel(this);
        text->setAlignment(Qt::AlignCenter);
        add(firstOperationTextId + gate, text, {where.x(), where.bottom() + 1, where.width(), textHeight});
        connect(button, &QAbstractButton::clicked, this, [this, button, text] { choose(button, text); });
    }

    const int boxTop = gateTop(3) + gateSize.height() / 2 - boxSize.height() / 2;
    const auto box = [&](int id, const QString& text, int left) {
        auto* label = new QLabel(text, this);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        add(id, label, QRect(QPoint(left, boxTop), boxSize));
    };
    box(delayBoxId, "Delay", boxLeft);
    box(outputBoxId, "Output", outputLeft);

    const int delayTop = boxTop + boxSize.height() + 40;
    for (auto [id, label, row] :
         {std::tuple{assertDelayId, "Assert:", 0}, std::tuple{deassertDelayId, "Deassert:", 1}}) {
        const int top = delayTop + row * 28;
        caption(label, {boxLeft - 70, top, 66, inputHeight}, Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(this);
        edit->setAlignment(Qt::AlignRight);
        add(id, edit, {boxLeft, top, 90, inputHeight});
        caption("ms", {boxLeft + 94, top, 30, inputHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LogicSchematic::makeWires()
{
    std::array<QRect, static_cast<int>(LogicBox::count)> boxes;
    for (int index = 0; index < LogicLevels::inputs; ++index) {
        boxes[static_cast<int>(LogicBox::Input1) + index] = control(inputIds[index])->geometry();
        boxes[static_cast<int>(LogicBox::Inverter1) + index] = control(firstInverterId + index)->geometry();
    }
    for (int gate = 0; gate < LogicLevels::gates; ++gate)
        boxes[static_cast<int>(LogicBox::Gate1) + gate] = control(firstGateId + gate)->geometry();
    boxes[static_cast<int>(LogicBox::Delay)] = control(delayBoxId)->geometry();
    boxes[static_cast<int>(LogicBox::Output)] = control(outputBoxId)->geometry();

    m_segments = routeWires(boxes);
    for (int k = 0; k < std::ssize(m_segments); ++k) {
        const int wire = m_segments[k].wire;
        auto* button = new SchematicButton(
            this, [this, wire](QPainter& painter, const QRect& rect) { paintWire(painter, rect, wire); });
        button->setObjectName(QString::number(firstWireId + k));
        button->setGeometry(clickArea(m_segments[k].rect));
        button->setCursor(wire < LogicLevels::inputs ? Qt::PointingHandCursor : Qt::ArrowCursor);
        button->setToolTip(wire < LogicLevels::inputs ? "Click to change this input between 0 and 1" : QString());
        connect(button, &QAbstractButton::clicked, this, [this, wire] { clickWire(wire); });
        m_wireButtons.push_back(button);
    }
}

QWidget* LogicSchematic::control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

QComboBox* LogicSchematic::input(int index) const
{
    return static_cast<QComboBox*>(control(inputIds.at(index)));
}

QLabel* LogicSchematic::inversionText(int index) const
{
    return static_cast<QLabel*>(control(firstInversionTextId + index));
}

QLabel* LogicSchematic::operationText(int gate) const
{
    return static_cast<QLabel*>(control(firstOperationTextId + gate));
}

QAbstractButton* LogicSchematic::inverterButton(int index) const
{
    return static_cast<QAbstractButton*>(control(firstInverterId + index));
}

QAbstractButton* LogicSchematic::gateButton(int gate) const
{
    return static_cast<QAbstractButton*>(control(firstGateId + gate));
}

QLineEdit* LogicSchematic::assertDelay() const
{
    return static_cast<QLineEdit*>(control(assertDelayId));
}

QLineEdit* LogicSchematic::deassertDelay() const
{
    return static_cast<QLineEdit*>(control(deassertDelayId));
}

QAbstractButton* LogicSchematic::wireButton(int segment) const
{
    return m_wireButtons.at(segment);
}

void LogicSchematic::refresh()
{
    for (int index = 0; index < LogicLevels::inputs; ++index)
        inverterButton(index)->update();
    for (int gate = 0; gate < LogicLevels::gates; ++gate)
        gateButton(gate)->update();
    evaluate();
}

void LogicSchematic::enableButtons(bool enable)
{
    for (int index = 0; index < LogicLevels::inputs; ++index)
        inverterButton(index)->setEnabled(enable);
    for (int gate = 0; gate < LogicLevels::gates; ++gate)
        gateButton(gate)->setEnabled(enable);
}

void LogicSchematic::evaluate()
{
    std::array<QString, LogicLevels::inputs> inversions;
    std::array<QString, LogicLevels::gates> operations;
    for (int index = 0; index < LogicLevels::inputs; ++index)
        inversions[index] = inversionText(index)->text();
    for (int gate = 0; gate < LogicLevels::gates; ++gate)
        operations[gate] = operationText(gate)->text();
    const std::vector<int> changed = m_levels.evaluate(inversions, operations);
    for (int k = 0; k < std::ssize(m_segments); ++k) {
        if (std::ranges::find(changed, m_segments[k].wire) != changed.end())
            m_wireButtons[k]->update();
    }
}

void LogicSchematic::clickWire(int wire)
{
    if (m_levels.toggle(wire)) {
        for (int k = 0; k < std::ssize(m_segments); ++k) {
            if (m_segments[k].wire == wire)
                m_wireButtons[k]->update();
        }
    }
    evaluate();
}

void LogicSchematic::choose(QAbstractButton* button, QLabel* text)
{
    const int textId = text->objectName().toInt();
    const bool inverter = textId >= firstInversionTextId && textId < firstInversionTextId + LogicLevels::inputs;
    const auto symbol = [inverter](QPainter& painter, const QRect& rect, const QString& choice) {
        if (inverter) {
            if (const std::optional<bool> inverted = inversionOf(choice))
                drawInverter(painter, rect, *inverted);
        } else if (const std::optional<int> operation = operationOf(choice)) {
            drawGate(painter, rect, *operation);
        }
    };
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    cChoicePopupDlg popup(this, choiceLines(m_choices(textId)), anchor, text->text(), symbol);
    if (popup.exec() == QDialog::Accepted)
        text->setText(popup.selectedText());
    button->setFocus();
    button->update();
    emit textChosen(textId);
    evaluate();
}

void LogicSchematic::paintButtonFace(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, palette().button());
    qDrawWinPanel(&painter, rect, palette(), false);
    painter.setPen(QPen(palette().buttonText().color(), 1));
}

void LogicSchematic::paintGate(QPainter& painter, const QRect& rect, int gate) const
{
    paintButtonFace(painter, rect);
    if (const std::optional<int> operation = operationOf(operationText(gate)->text()))
        drawGate(painter, rect, *operation);
}

void LogicSchematic::paintInverter(QPainter& painter, const QRect& rect, int input) const
{
    paintButtonFace(painter, rect);
    if (const std::optional<bool> inverted = inversionOf(inversionText(input)->text()))
        drawInverter(painter, rect, *inverted);
}

void LogicSchematic::paintWire(QPainter& painter, const QRect& rect, int wire) const
{
    painter.fillRect(rect, m_levels.level(wire) ? QColor(255, 0, 0) : palette().windowText().color());
}

} // namespace zek::cfgedit
