// Asks for the Y range and the reference line of an analog graph.
#pragma once

#include "platform/ui/form.h"

#include <QDialog>

namespace zek::sarvex {

/// After `exec` has accepted, the fields hold the user's values.
class CVertcalScale : public QDialog {
    Q_OBJECT

public:
    CVertcalScale(QWidget* parent, double yMinimum, double yMaximum, double yReference, bool isAutomatic);

    double minimum;
    double maximum;
    double referenceLine;
    bool automatic;

private:
    Form m_form;
};

} // namespace zek::sarvex
