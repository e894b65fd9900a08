// The properties of a canvas, with the drawing preferences that hold for all of them.
#pragma once

#include "toolkit/components/dialogs/y_component_dialog.h"

namespace zek {

class YCanvas;

class YWorksheetDialog : public YComponentDialog {
public:
    enum ItemId {
        GridDotsId = 110,
        DoubleBufferingId = 130,
        FastScrollId = 140,
        AnimateTipsId = 150,
        CalcOnDragId = 151,
        OrientationId = 200,
    };

    YWorksheetDialog(QWidget* parent, YCanvas& canvas);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    YCanvas& m_canvas;
};

} // namespace zek
