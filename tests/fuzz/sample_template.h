// A template that fills every list of its file.
#pragma once

#include "viewer/templates/template.h"

namespace zek::test {

inline std::unique_ptr<sarvex::Template> sampleTemplate(const QString& name)
{
    auto sample = std::make_unique<sarvex::Template>();
    sample->name = name;
    sample->iedNames = {"Bay 4", "KDRV-1"};
    sample->views.resize(2);
    for (sarvex::ViewInfo& view : sample->views) {
        view.tabName = "Currents";
        view.rangeA = {-5, 5};
        view.graphs.emplace_back().traces.resize(2);
    }
    return sample;
}

} // namespace zek::test
