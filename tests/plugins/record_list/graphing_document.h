// A shared document that notes what it is asked to show in the viewer.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"

namespace zek::stackroom {

struct GraphingDocument : keelson::cBridgedeckDocBase {
    bool LaunchGraph(const QString& path, const QString&) override
    {
        graphed << path;
        return true;
    }

    QStringList graphed;
};

} // namespace zek::stackroom
