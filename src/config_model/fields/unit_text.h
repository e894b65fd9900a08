// The unit key of a computed function, which is written from the function's input.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

class cstrUnit : public CFilerElement {
public:
    bool ConvertIn(CFiler& owner, const QString& value, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    QString text; ///< As read.
};

} // namespace zek::voran
