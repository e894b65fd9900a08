// The plot's samples as comma-separated text: the primary curves, then a block for each secondary pair.
#include "platform/core/prompts.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/data/sample_columns.h"
#include "toolkit/graph/data/sample_text.h"
#include "toolkit/plot/y_plot_panel.h"

namespace zek {
namespace {

struct Column {
    /// What parts its cells from those before.
    QString separator;
    QString heading;
    SampleArray values;
};

using Columns = std::vector<Column>;

void addTrace(Columns& columns, const YCurve& curve)
{
    if (const YRecordProducer* record = curve.getRecord())
        columns.push_back({",", record->getTraceName(), record->getYData()});
}

SampleArray domainOf(const YCurve* curve)
{
    return curve && curve->getRecord() ? curve->getRecord()->getXData() : SampleArray();
}

Columns primaryColumns(const YVector<YCurve>& curves)
{
    const auto withRecord = std::ranges::find_if(curves, &YCurve::getRecord);
    Columns columns{
        {{}, curves.isEmpty() ? "" : "Domain", domainOf(withRecord == curves.end() ? nullptr : *withRecord)}};
    for (const YCurve* curve : curves)
        addTrace(columns, *curve);
    return columns;
}

Columns secondaryColumns(const YVector<YCurve>& curves)
{
    Columns columns;
    for (int index = 0; index < curves.size(); ++index) {
        if (index % 2 == 0)
            columns.push_back({",,", "Domain", domainOf(curves[index])});
        addTrace(columns, *curves[index]);
    }
    return columns;
}

/// The samples that any of the curves has between the two times.
SampleSpan rowsBetween(const YVector<YCurve>& curves, double from, double to)
{
    std::optional<SampleSpan> rows;
    for (const YCurve* curve : curves) {
        if (curve->getSampleCount() < 1)
            continue;
        const int last = std::isfinite(to) ? curve->findIndex(to) : curve->getSampleCount() - 1;
        const int first = std::clamp(curve->findIndex(from), 0, std::max(last, 0));
        rows = rows ? SampleSpan{std::min(rows->first, first), std::max(rows->end, last + 1)}
                    : SampleSpan{first, last + 1};
    }
    return rows.value_or(SampleSpan{});
}

void appendHeadings(QString& text, const Columns& columns)
{
    for (const Column& column : columns)
        text += column.separator + column.heading;
}

/// A missing value is a blank, and so is every cell of the row -1.
void appendCells(QString& text, const Columns& columns, int row)
{
    for (const Column& column : columns) {
        text += column.separator;
        if (const double value = column.values.at(row); std::isfinite(value))
            appendSample(text, value);
        else
            text += u' ';
    }
}

} // namespace

bool YPlotPanel::copyData(double from, double to)
{
    const prompts::WaitCursor waiting;
    const Columns primary = primaryColumns(getCurveList());
    const Columns secondary = secondaryColumns(getSecondaryCurveList());
    const SampleSpan window = rowsBetween(getCurveList(), from, to);
    int rowCount = window.size();
    for (const Column& column : secondary)
        rowCount = std::max(rowCount, column.values.size());

    QString text;
    appendHeadings(text, primary);
    appendHeadings(text, secondary);
    text += u'\n';
    for (int row = 0; row < rowCount; ++row) {
        appendCells(text, primary, row < window.size() ? window.first + row : -1);
        appendCells(text, secondary, row);
        text += u'\n';
    }
    return YClipboard::setData(text);
}

bool YPlotPanel::copyVisibleData()
{
    const Interval window = getApertureWindow();
    return m_plotSettings.aperture.isFinite() && copyData(window.low, window.high);
}

bool YPlotPanel::copyEntireData()
{
    Interval domain = findZExtents();
    domain.unite(findSecondaryZExtents());
    return domain.isFinite() && copyData(domain.low, domain.high);
}

} // namespace zek
