// The element that a function belongs to, filed by name.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

class CElementName;

class CrefElementName : public CFilerElement {
public:
    /// Creates the element when the function's channel group has none of that name.
    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    CElementName* element = nullptr;
};

} // namespace zek::voran
