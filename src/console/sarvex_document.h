// The viewer as the console drives it.
#pragma once

#include "platform/core/automation/automation.h"

namespace zek::bridgedeck {

/// The constructor starts the viewer when it is not running. Everything here throws `automation::Error`.
class ISarvexDocument {
public:
    ISarvexDocument() : m_viewer(automation::create("Sarvex.Document")) {}

    short ActivateGraph() { return call(ActivateGraphId); }
    short CloseSarvex() { return call(CloseSarvexId); }
    /// Opens the record and shows its graphs.
    short Add(const QString& path, const QString& showName) { return call(AddAndShowId, {path, showName}); }
    short SetHelpFile(const QString& path) { return call(SetHelpFileId, {path}); }

private:
    enum DispatchId : int { ActivateGraphId = 2, CloseSarvexId = 3, SetHelpFileId = 5, AddAndShowId = 104 };

    short call(DispatchId method, const QVariantList& inputs = {})
    {
        return short(m_viewer->invoke(method, inputs).result.toInt());
    }

    std::unique_ptr<automation::Object> m_viewer;
};

} // namespace zek::bridgedeck
