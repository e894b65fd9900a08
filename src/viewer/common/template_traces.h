// Finds the open record that a stored trace stands for, and makes the trace again.
#pragma once

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

class CChannel;
class CSarvexDoc;
class GraphCanvas;
class Template;
class TraceInfo;

/// Serves the building of one view.
class TemplateTraces {
public:
    /// Whether a missing channel type is reported. It outlives the build, so that a run of them gives one message.
    struct MismatchNotice {
        /// A trace that was built allows the next message; otherwise it ends them for good.
        bool rearms = true;
        bool armed = true;
    };

    /// `record` is the one that the view is built for, and may be null.
    TemplateTraces(GraphCanvas& canvas, CSarvexDoc* document, brevet::CBrevet* record, MismatchNotice& notice);

    /// Puts the trace on the active graph. Null when it is a placeholder, or when its record or channel is missing.
    CChannel* build(const TraceInfo& stored);
    /// That of the current template's file.
    int schema() const;

private:
    /// The record whose channel the trace shows, or null.
    brevet::CBrevet* match(const TraceInfo& trace);
    bool hasChannel(const brevet::CBrevet& record, const TraceInfo& trace);

    GraphCanvas& m_canvas;
    CSarvexDoc* m_document;
    const Template& m_template;
    brevet::CBrevet* m_target;
    MismatchNotice& m_notice;
};

} // namespace zek::sarvex
