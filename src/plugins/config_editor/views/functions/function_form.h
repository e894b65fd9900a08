// Lays out the form of a function view from a table of its controls: a caption, the control and its unit in each
// row, in the order of the controls, and the grid of detectors below.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace zek::cfgedit {

class cVoranRHSView;

struct FormRow {
    /// `Switched` is the element or channel box, which a label replaces while the tree gives its value.
    /// `Fixed` shows `unit` as its text, in the control's place; `Heading` is a caption over the rows after it.
    enum Kind { Edit, List, EditableList, Label, BoldLabel, Check, Switched, Fixed, Heading };

    QString caption;
    Kind kind;
    int id;
    QString unit = {};
    int maximumLength = 0;
    /// Starts the second column of the form.
    bool nextColumn = false;
    /// The number of a label in the unit's place, which a binding fills.
    int unitId = 0;
};

/// Builds the rows into the view, under its title; with a grid, the grid takes the space below them.
void buildFunctionForm(cVoranRHSView& view, const QString& title, const std::vector<FormRow>& rows,
                       QWidget* grid = nullptr, const QString& gridCaption = {});

} // namespace zek::cfgedit
