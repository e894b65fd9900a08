#include "plugins/meters/page_layout.h"

#include <QGuiApplication>
#include <QPalette>

namespace zek::meters {

namespace {

using namespace meter_style;

constexpr std::uint16_t frequencyUnit = 8;
constexpr int analogColumns = 10;
constexpr int pairColumns = 5;
constexpr int digitalColumns = 6;
constexpr int genericColumns = 6;
constexpr int genericSideColumns = 3;
const QString magnitudePlaceholder = QStringLiteral("000.000");
const QString anglePlaceholder = QStringLiteral("0000");
/// Sizes the state columns of the digital page before the first reading.
const QString stateWidthTemplate = QStringLiteral("AbCdEfGhI");

bool isState(const cMeterItem& item)
{
    return item.definition.kind == linkwell::sMeterChanDef::stateKind;
}

void put(GridModel& cells, int row, int column, const QString& text, const QString& style)
{
    cells.setValue(row, column, text);
    cells.setCellStyle(row, column, style);
}

void putState(GridModel& cells, int row, int column, const cMeterItem& item)
{
    // The state is the low half of the reading.
    const bool set = (item.rawValue & 0xFFFFu) != 0;
    put(cells, row, column, item.definition.stateText(set), set ? setState : state);
}

QString labelOf(const cMeterItem& item)
{
    return item.shortName + ':';
}

} // namespace

void defineMeterStyles(GridModel& cells, bool connected)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor face = palette.color(QPalette::Button);
    const QColor infoText = palette.color(QPalette::ToolTipText);
    const QColor valueBack = connected ? palette.color(QPalette::ToolTipBase) : face;
    const QColor valueText = connected ? infoText : palette.color(QPalette::Disabled, QPalette::Text);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const GridStyle value{.textColor = valueText, .backColor = valueBack, .alignment = right, .readOnly = true};

    cells.defineStyle({}, {.backColor = face, .readOnly = true});
    cells.defineStyle(label, {.textColor = infoText, .backColor = face, .readOnly = true});
    cells.defineStyle(
        greyed, {.textColor = palette.color(QPalette::Disabled, QPalette::Text), .backColor = face, .readOnly = true});
    cells.defineStyle(placeholder, value);
    GridStyle numbers = value;
    numbers.decimals = 2;
    cells.defineStyle(magnitude, numbers);
    numbers.decimals = 0;
    cells.defineStyle(angle, numbers);
    numbers.decimals = 3;
    cells.defineStyle(generic, numbers);
    GridStyle text = value;
    text.alignment = Qt::AlignCenter;
    cells.defineStyle(state, text);
    text.reversed = true;
    cells.defineStyle(setState, text);
}

PageLayout::PageLayout(PageKind kind, const sMeterGroupDef& group) : m_kind(kind), m_group(group)
{
    m_group.slotsUsed = std::clamp<std::int16_t>(m_group.slotsUsed, 0, std::int16_t(m_group.keys.size()));
}

int PageLayout::columnCount() const
{
    switch (m_kind) {
    case PageKind::Analog:
        return analogColumns;
    case PageKind::Digital:
        return digitalColumns;
    case PageKind::Generic:
        return genericColumns;
    }
    return 0;
}

int PageLayout::rowsFor(int keys) const
{
    switch (m_kind) {
    case PageKind::Analog:
        return (keys + 3) / 4;
    case PageKind::Digital:
        return (keys + 2) / 3;
    case PageKind::Generic:
        return (keys + 1) / 2;
    }
    return 0;
}

int PageLayout::rowCount() const
{
    return rowsFor(m_group.slotsUsed);
}

int PageLayout::initialZoom() const
{
    constexpr int digitalZoom = 90;
    constexpr int wholeZoom = 100;
    return m_kind == PageKind::Digital ? digitalZoom : wholeZoom;
}

std::vector<int> PageLayout::labelColumns() const
{
    switch (m_kind) {
    case PageKind::Analog:
        return {0, 5};
    case PageKind::Digital:
        return {0, 2, 4};
    case PageKind::Generic:
        return {0, 3};
    }
    return {};
}

std::vector<int> PageLayout::valueColumns() const
{
    switch (m_kind) {
    case PageKind::Analog:
        return {1, 3, 6, 8};
    case PageKind::Digital:
        return {1, 3, 5};
    case PageKind::Generic:
        return {1, 4};
    }
    return {};
}

int PageLayout::usedKeys(const PageContext& context) const
{
    constexpr int highRate = 256;
    constexpr int highestRate = 384;
    constexpr int threeGroups = 3;
    const int all = m_group.slotsUsed;
    const bool halved = context.samplesPerCycle == highRate || context.channelGroups == threeGroups;
    switch (m_kind) {
    case PageKind::Analog:
        return context.samplesPerCycle == highestRate ? all / 4 : halved ? all / 2 : all;
    case PageKind::Digital:
        return halved || context.samplesPerCycle == highestRate ? all / 2 : all;
    case PageKind::Generic:
        return all;
    }
    return all;
}

int PageLayout::usedRows(const PageContext& context) const
{
    return rowsFor(usedKeys(context));
}

void PageLayout::layOut(GridModel& cells, const PageContext& context, const ChannelLookup& channel) const
{
    const int keys = usedKeys(context);
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column)
            put(cells, row, column, {}, {});
    }

    switch (m_kind) {
    case PageKind::Analog: {
        for (int row = 0; row < usedRows(context); ++row) {
            for (const int side : {0, pairColumns}) {
                put(cells, row, side + 1, magnitudePlaceholder, placeholder);
                put(cells, row, side + 3, anglePlaceholder, placeholder);
            }
        }
        for (int pair = 0; 2 * pair < keys; ++pair) {
            const int row = pair / 2;
            const int first = pair % 2 * pairColumns;
            const cMeterItem magnitude = channel(key(2 * pair));
            put(cells, row, first, labelOf(magnitude), label);
            put(cells, row, first + 2, unitText(magnitude.definition, context.showAs), label);
            const bool hasAngle = 2 * pair + 1 < keys && key(2 * pair + 1) != sMeterGroupDef::emptySlot;
            if (hasAngle) {
                put(cells, row, first + 4, unitText(channel(key(2 * pair + 1)).definition, context.showAs), label);
            } else {
                put(cells, row, first + 3, QStringLiteral(" "), greyed);
                put(cells, row, first + 4, QStringLiteral(" "), greyed);
            }
        }
        break;
    }
    case PageKind::Digital:
        for (int index = 0; index < keys; ++index) {
            const int row = index / 3;
            const int column = 2 * (index % 3);
            put(cells, row, column + 1, stateWidthTemplate, state);
            put(cells, row, column, labelOf(channel(key(index))), label);
        }
        break;
    case PageKind::Generic:
        for (int index = 0; index < keys; ++index) {
            const int row = index / 2;
            const int first = index % 2 * genericSideColumns;
            if (key(index) == sMeterGroupDef::emptySlot)
                continue;
            const cMeterItem item = channel(key(index));
            const bool renamed =
                context.pmuNames && index < context.pmuNames->size() && item.definition.secondaryUnit != frequencyUnit;
            put(cells, row, first, renamed ? context.pmuNames->at(index) : labelOf(item), label);
            put(cells, row, first + 1, magnitudePlaceholder, placeholder);
            put(cells, row, first + 2, isState(item) ? QString() : unitText(item.definition, context.showAs), label);
        }
        break;
    }
}

void PageLayout::fill(GridModel& cells, const PageContext& context, const ChannelLookup& channel) const
{
    const int keys = usedKeys(context);
    const auto number = [&](int row, int column, const cMeterItem& item, const QString& style) {
        const std::optional<double> value = shownValue(item, context.showAs, context.commVersion);
        put(cells, row, column, value ? numberText(*value) : QString(), style);
    };
    switch (m_kind) {
    case PageKind::Analog:
        for (int pair = 0; 2 * pair < keys; ++pair) {
            const int row = pair / 2;
            const int first = pair % 2 * pairColumns;
            if (key(2 * pair) != sMeterGroupDef::emptySlot)
                number(row, first + 1, channel(key(2 * pair)), magnitude);
            if (2 * pair + 1 < keys && key(2 * pair + 1) != sMeterGroupDef::emptySlot)
                put(cells, row, first + 3, numberText(channel(key(2 * pair + 1)).value()), angle);
        }
        break;
    case PageKind::Digital:
        for (int index = 0; index < keys; ++index) {
            if (key(index) != sMeterGroupDef::emptySlot)
                putState(cells, index / 3, 2 * (index % 3) + 1, channel(key(index)));
        }
        break;
    case PageKind::Generic:
        for (int index = 0; index < keys; ++index) {
            if (key(index) == sMeterGroupDef::emptySlot)
                continue;
            const int row = index / 2;
            const int column = index % 2 * genericSideColumns + 1;
            const cMeterItem item = channel(key(index));
            if (isState(item))
                putState(cells, row, column, item);
            else
                number(row, column, item, generic);
        }
        break;
    }
}

} // namespace zek::meters
