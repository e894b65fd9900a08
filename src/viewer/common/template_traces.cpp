#include "viewer/common/template_traces.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/common/graph_canvas.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {
namespace {

/// The first schema of templates that store the colours of their traces.
constexpr int colorSchema = 2;
constexpr int noSlot = -1;

} // namespace

TemplateTraces::TemplateTraces(GraphCanvas& canvas, CSarvexDoc* document, CBrevet* record, MismatchNotice& notice)
    : m_canvas(canvas), m_document(document), m_template(*theApp().templateManager().GetCurrentTemplate()),
      m_target(record), m_notice(notice)
{
}

int TemplateTraces::schema() const
{
    return m_template.GetSchema();
}

CChannel* TemplateTraces::build(const TraceInfo& stored)
{
    CBrevet* record = match(stored);
    if (!record || !hasChannel(*record, stored))
        return nullptr;

    m_notice.armed = m_notice.rearms;
    std::unique_ptr<CChannel> trace = m_canvas.CreateTrace({record, stored.channelType, stored.channelNumber});
    if (!trace)
        return nullptr;
    if (const QColor color = fromColorRef(stored.lineColor); schema() >= colorSchema && color.isValid())
        trace->setLineColor(color);
    GraphCanvas::SetTraceXOffset(*trace, stored.xOffset);
    return m_canvas.AddTrace(std::move(trace));
}

/// A template of several devices shows each trace from the open record of its device. One of a single device shows all
/// from the record that it is applied to; but for a recorder's record, only while a record of that device is open.
CBrevet* TemplateTraces::match(const TraceInfo& trace)
{
    const int index = trace.recordIndex;
    if (!m_target || index < 0)
        return nullptr;

    const QStringList& names = m_template.iedNames;
    const bool listed = index < names.size();
    CBrevet* const namesake = listed && m_document ? m_document->GetBrevetByIEDName(names[index]) : nullptr;
    const bool single = m_template.IsSingleIED();
    const bool recorder = m_target->isRecorder();
    const bool placed = std::exchange(trace.mark, true);

    if (recorder && namesake)
        m_target->templateSlot = index;

    if (m_target->templateSlot == noSlot && !placed) {
        if (listed && (recorder ? m_target->GetIEDName() == names[index] : single || namesake))
            m_target->templateSlot = index;
    } else if (placed || !recorder) {
        if (namesake && !single)
            m_target = namesake;
        if (namesake || (single && !recorder))
            m_target->templateSlot = index;
    }

    if (m_target->templateSlot != index)
        return nullptr;
    if (namesake && !single)
        m_target = namesake;
    // The slot of an earlier trace must not make another device's record stand in for one that is not open.
    return single || namesake ? m_target : nullptr;
}

bool TemplateTraces::hasChannel(const CBrevet& record, const TraceInfo& trace)
{
    if (static_cast<std::int16_t>(trace.channelType) <= 0)
        return false;

    const int count = record.GetNoOfChannels(trace.channelType);
    if (count <= 0 && std::exchange(m_notice.armed, false)) {
        prompts::warn(format("Template mismatch!\nThere are no channels of type : \"%s\" in this record",
                             record.getChannelTypeString(trace.channelType)));
    }
    const int first = record.firstPosition(trace.channelType);
    return trace.channelNumber >= first && trace.channelNumber - first < count;
}

} // namespace zek::sarvex
