// A rate of change, converted between units without the scale's offset.
#pragma once

#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"

namespace zek::cfgedit {

class cGridfScaledROC : public cGridfScaledFloat {
public:
    using cGridfScaledFloat::cGridfScaledFloat;

protected:
    QString convertedText(const voran::cScale& scale, const QString& text, bool toPrimary) const override;
};

} // namespace zek::cfgedit
