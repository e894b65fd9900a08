#include "toolkit/analysis/y_phasor_panel.h"

#include "toolkit/analysis/phase_text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/graph_constants.h"
#include "toolkit/plot/clipped_line.h"

#include <QtMath>

namespace zek {
namespace {

/// Each version of the archive form added to the one before.
enum Schema { WithPhasors = 1, WithRange, WithPrecision };
enum Column { LabelColumn, MagnitudeColumn, PhaseColumn, ColumnCount };

constexpr std::array<const char*, ColumnCount> columnTitles{" ", "Mag (RMS)", "Phase"};
/// In hundredths of the table's width. A label has two characters, so the magnitudes get most of its third.
constexpr std::array<int, ColumnCount + 1> columnEdges{0, 17, 68, 100};
constexpr QColor focusColor(255, 251, 240);
constexpr int magnitudeDigits = 3;
constexpr int arrowWidth = 2;
constexpr double degreesPerTurn = 360.0;
constexpr double radiansPerTurn = 6.2832;
/// The angle between an arrow's shaft and each stroke of its head, in turns.
constexpr double headAngle = 0.125;
/// The distance of a phasor's number from the centre, in lengths of its arrow.
constexpr double numberDistance = 1.2;

/// A step of that length on the screen, `turns` clockwise from the right.
QPointF toward(double turns, double length)
{
    return length * QPointF(std::cos(turns * radiansPerTurn), std::sin(turns * radiansPerTurn));
}

void drawThrough(YGraphics& g, const YRect& area, std::initializer_list<QPointF> points)
{
    ClippedLine line(g, area.toQRect());
    for (const QPointF point : points)
        line.lineTo(point);
}

/// A row of the table's columns, which gives them unequal widths.
class ColumnLayout : public YGridLayout {
public:
    ColumnLayout() : YGridLayout(1, 0) {}

    void layoutContainer(YContainer& container) override
    {
        const YRect client = container.getClientRect();
        const auto edge = [&](int column) {
            return client.left + client.width() * columnEdges.at(column) / columnEdges.back();
        };
        for (int column = 0; YComponent * child : container.getComponentList()) {
            child->setBounds({edge(column), client.top, edge(column + 1), client.bottom});
            child->layoutAll();
            ++column;
        }
    }
};

int tableHeight()
{
    return 4 * YComponent::getUnitSize();
}

} // namespace

void YPhasorPanel::create()
{
    setLayout(std::make_unique<YBorderLayout>(0, getUnitSize(), 0, tableHeight()));
    add(makePassiveLabel("header", "PhasorPanel"), "North");

    auto table = std::make_unique<YTableExt>(iMaxSize, ColumnCount, YScrollPane::NoBar, YScrollPane::NoBar);
    table->create();
    table->setName("table");
    table->setHorizontalTracking(true);
    table->getColumnTitles()[LabelColumn]->getParent()->setLayout(std::make_unique<ColumnLayout>());
    dynamic_cast<YContainer&>(*table->getTable()->getViewportView()).setLayout(std::make_unique<ColumnLayout>());
    add(makePassivePanel("footer", std::make_unique<YGridLayout>(0, 1)), "South")->add(std::move(table));
}

YTableExt* YPhasorPanel::getTable() const
{
    return find<YTableExt>("footer.table");
}

YVector<YLabel> YPhasorPanel::getTableColumnTitles() const
{
    return getTable() ? getTable()->getColumnTitles() : YVector<YLabel>();
}

void YPhasorPanel::toggle(bool& setting)
{
    setting = !setting;
    updatePhasorLabels();
    invalidate();
}

QString YPhasorPanel::magnitudeText(int phasor) const
{
    const double magnitude = getMagnitude(phasor) * m_state.displayFactor;
    if (!std::isfinite(magnitude))
        return " ";
    return u' ' + (isManualPrecision() ? YDouble::toLabelFixed(magnitude, getManualPrecision())
                                       : YDouble::toLabel(magnitude, magnitudeDigits));
}

QString YPhasorPanel::phaseText(int phasor) const
{
    return isDegreesEnabled() ? toPhaseText(getPhase(phasor)) : toPhaseText(qDegreesToRadians(getPhase(phasor)), u'ø');
}

void YPhasorPanel::updatePhasorLabels()
{
    YTableExt* table = getTable();
    if (!table)
        return;

    const auto show = [](YLabel* label, const QString& text, const QColor& color, int alignment) {
        if (!label)
            return;
        label->setText(text);
        label->setTextColor(color);
        label->setHorizontalAlignment(alignment);
    };
    for (int column = 0; column < ColumnCount; ++column)
        show(table->getColumnTitles()[column], columnTitles[column], colors::black, YLabel::AlignLeft);
    for (int phasor = 0; phasor < iMaxSize; ++phasor) {
        const QColor color = getColor(phasor);
        show(table->getCell(phasor, LabelColumn), getTraceLabel(phasor), color, YLabel::AlignCenter);
        show(table->getCell(phasor, MagnitudeColumn), magnitudeText(phasor), color, YLabel::AlignLeft);
        show(table->getCell(phasor, PhaseColumn), phaseText(phasor), color, YLabel::AlignLeft);
    }
    table->invalidate();
}

void YPhasorPanel::doLayout()
{
    YPanel::doLayout();
    m_area = getClientRect().shrunk(YRect(0, getUnitSize(), 0, tableHeight())).shrunk(1);
}

void YPhasorPanel::paint(YGraphics& g)
{
    YPanel::paint(g);
    if (m_area.isEmpty())
        return;
    g.clipRect(m_area);
    g.fillRect(m_area, inFocus(this) ? focusColor : colors::white);

    const QPoint centre = m_area.center();
    g.setColor(colors::lightGray);
    g.drawLine(centre.x(), m_area.top, centre.x(), m_area.bottom);
    g.drawLine(m_area.left, centre.y(), m_area.right, centre.y());
    for (int phasor = 0; phasor < iMaxSize; ++phasor)
        drawPhasor(g, phasor);
    g.setColor(colors::black);
    g.fillOval(YRect(centre, QSize(1, 1)).grown(getUnitSize() / 8));
}

void YPhasorPanel::drawPhasor(YGraphics& g, int phasor) const
{
    const double radius = std::min(m_area.width(), m_area.height()) / 2.0;
    const double length = getMagnitude(phasor) / getRange() * radius;
    const double turns = (degreesPerTurn - getPhase(phasor)) / degreesPerTurn;
    if (!std::isfinite(length) || !std::isfinite(turns) || length == 0.0)
        return;

    const QPointF centre = m_area.center();
    const QPointF tip = centre + toward(turns, length);
    // A head longer than its arrow would make mere noise look like a reading.
    const double head = std::min<double>(getUnitSize() / 3, std::abs(length));
    g.setColor(getColor(phasor), arrowWidth);
    drawThrough(g, m_area, {centre, tip});
    drawThrough(g, m_area, {tip - toward(turns + headAngle, head), tip, tip - toward(turns - headAngle, head)});

    const QPointF numberPlace = centre + toward(turns, length * numberDistance);
    if (isNumbersEnabled() && QRectF(m_area.toQRect()).contains(numberPlace)) {
        g.setFont(YGraphics::fontOfHeight(2 * getUnitSize() / 3));
        g.setColor(colors::midGray);
        g.drawString(QString::number(phasor), numberPlace.toPoint(), Qt::AlignCenter);
    }
}

bool YPhasorPanel::processKeyEvent(YEvent& event)
{
    const auto capital = event.id == YEvent::Character ? QChar::toUpper(event.arg) : U'\0';
    if (capital == 'D')
        toggleDegrees();
    else if (capital == 'N')
        toggleNumbers();
    return YPanel::processKeyEvent(event);
}

bool YPhasorPanel::onCommand(YEvent& event)
{
    return event.arg == YGraphCommand::ResetX || YPanel::onCommand(event);
}

void YPhasorPanel::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* panel = dynamic_cast<const YPhasorPanel*>(&other))
        m_state = panel->m_state;
}

void YPhasorPanel::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    const int schema = archive.ioSchema(WithPrecision);
    if (schema >= WithPhasors) {
        archive.io(m_state.displayFactor);
        for (std::size_t phasor = 0; phasor < iMaxSize; ++phasor) {
            archive.io(m_state.magnitudes[phasor], m_state.phases[phasor]);
            ioColor(archive, m_state.colors[phasor]);
        }
    }
    bool manualPrecision = m_state.manualPrecision;
    if (schema >= WithRange) {
        ioFlags(archive, {&m_state.numbers, &m_state.degrees, &manualPrecision});
        setRange(ioValue(archive, m_state.range));
    }
    if (schema >= WithPrecision) {
        m_state.manualPrecision = manualPrecision;
        archive.io(m_state.manualDigits);
    }
}

} // namespace zek
