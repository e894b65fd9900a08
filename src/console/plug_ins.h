// The plug-ins that the console is built with, and how the frame of each is made.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/bridgedeck_worksheet.h"

namespace zek::bridgedeck {

struct PlugInTemplate {
    keelson::PlugIn kind;
    std::function<std::unique_ptr<keelson::cBridgedeckWorksheet>()> makeFrame;
    keelson::ViewClass mainView;
};

template <typename Frame, typename MainView>
PlugInTemplate plugInTemplate(keelson::PlugIn kind)
{
    return {kind, [] { return std::make_unique<Frame>(); }, keelson::viewClass<MainView>()};
}

/// The main menu offers only the managers that have a row here.
std::vector<PlugInTemplate> installedPlugIns();

} // namespace zek::bridgedeck
