// The pieces that the editor's forms are built from: controls known by their numbers and wired to the view.
#pragma once

#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace zek::cfgedit {

namespace form_parts {

/// The numbers of controls that many forms share.
inline constexpr int titleControl = 1541;
inline constexpr int gridControl = 1003;
inline constexpr int commitButton = 1367;

/// Makes the control findable by `id` through `cVoranRHSView::controlById`, and gives it back.
template <typename Control>
Control* identified(Control* control, int id)
{
    control->setProperty(cVoranRHSView::controlIdProperty, id);
    control->setObjectName(QString("control%1").arg(id));
    return control;
}

/// The form's title, bold and centred.
QLabel* title(const QString& text, int id = titleControl);
QLabel* caption(const QString& text);
/// A label whose text a binding sets; bold when asked.
QLabel* valueLabel(int id, bool bold);

/// Its edits enable Save, and leaving it stores its text into the view's working copy.
QLineEdit* edit(cVoranRHSView& view, int id, int maximumLength = 0);
/// The same for a combo box; one that only offers its list stores at each choice.
QComboBox* comboBox(cVoranRHSView& view, int id, bool editable);

} // namespace form_parts

} // namespace zek::cfgedit
