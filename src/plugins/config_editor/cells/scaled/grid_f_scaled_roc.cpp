#include "plugins/config_editor/cells/scaled/grid_f_scaled_roc.h"

#include "config_model/functions/base/scale.h"

namespace zek::cfgedit {

QString cGridfScaledROC::convertedText(const voran::cScale& scale, const QString& text, bool toPrimary) const
{
    return scale.UpdateROCDlgItem(text, toPrimary);
}

} // namespace zek::cfgedit
