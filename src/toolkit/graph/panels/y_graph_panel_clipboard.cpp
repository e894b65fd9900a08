// The graph's samples as text on the clipboard.
#include "platform/core/prompts.h"
#include "toolkit/base/values/y_date.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/data/sample_text.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

void appendCell(QString& text, double value, bool isTime = false)
{
    if (!std::isfinite(value))
        text += u' ';
    else if (isTime)
        text += YDate(value + 0.5).toString("%Y %b %d %H:%M:%S");
    else
        appendSample(text, value);
}

} // namespace

bool YGraphPanel::copyData(double x1, double x2)
{
    const YVector<YCurve> curves = getCurveList();
    std::vector<SampleArray> columns;
    std::optional<int> first;
    int last = 0;
    QString text = "Domain";
    for (const YCurve* curve : curves) {
        if (const YRecordProducer* record = curve->getRecord()) {
            columns.push_back(record->getYData());
            text += u',' + record->getTraceName();
            if (const int index = record->findIndex(x1); index >= 0)
                first = std::min(first.value_or(index), index);
            last = std::max(last, record->findIndex(x2));
        }
    }
    text += u'\n';

    const YRecordProducer* leading = curves.isEmpty() ? nullptr : curves[0]->getRecord();
    const SampleArray domain = leading ? leading->getXData() : SampleArray();
    for (int index = first.value_or(last + 1); index <= last; ++index) {
        if (leading)
            appendCell(text, domain.at(index), xRange().isTime());
        for (const SampleArray& column : columns) {
            text += u',';
            appendCell(text, column.at(index));
        }
        text += u'\n';
    }
    YClipboard::setData(text);
    return true;
}

bool YGraphPanel::copyVisibleData()
{
    const prompts::WaitCursor waiting;
    const Interval limits = getXRange();
    return limits.isFinite() && copyData(limits.low, limits.high);
}

bool YGraphPanel::copyEntireData()
{
    const prompts::WaitCursor waiting;
    const Interval extents = findXExtents();
    return extents.isFinite() && copyData(extents.low, extents.high);
}

void YGraphPanel::pasteClipboardData()
{
    const prompts::WaitCursor waiting;
    for (std::unique_ptr<YCurve>& curve : pasteRawData(YClipboard::getData().value_or(QString())))
        addCurve(std::move(curve));
}

std::vector<std::unique_ptr<YCurve>> YGraphPanel::pasteRawData(const QString& text)
{
    const std::vector<QStringList> rows = splitSampleRows(text);
    std::vector<std::unique_ptr<YCurve>> curves;
    for (int column = 0; !rows.empty() && column < rows.front().size(); ++column) {
        SampleArray lineNumbers;
        SampleArray values;
        for (std::size_t line = 1; line < rows.size(); ++line) {
            const double value = column < rows[line].size() ? YDouble::valueOf(rows[line][column]) : noValue;
            if (std::isfinite(value)) {
                lineNumbers.append(static_cast<double>(line));
                values.append(value);
            }
        }
        curves.push_back(std::make_unique<YCurve>());
        curves.back()->setOwnSamples(rows.front()[column], lineNumbers, values);
    }
    return curves;
}

} // namespace zek
