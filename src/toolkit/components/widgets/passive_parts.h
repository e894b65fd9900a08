// The labels and panels that composite components are built of: borderless, and leaving their events to the parent.
#pragma once

#include "toolkit/components/widgets/y_label.h"
#include "toolkit/components/widgets/y_panel.h"

namespace zek {

std::unique_ptr<YLabel> makePassiveLabel(const QString& name, const QString& text = {},
                                         int alignment = YLabel::AlignCenter);
/// Without a layout the children keep their bounds.
std::unique_ptr<YPanel> makePassivePanel(const QString& name, std::unique_ptr<YLayout> layout = nullptr);
/// The title of a frame: the label "header", which keeps its border.
std::unique_ptr<YLabel> makeHeaderLabel(const QString& title);

/// Sets the text of the label at that path, if there is one, and has it drawn again.
void setLabelText(YContainer& container, const QString& path, const QString& text);

} // namespace zek
