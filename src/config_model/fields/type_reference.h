// The type of a function, filed by name.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

struct sTypesEntry;

class CrefTypesEntry : public CFilerElement {
public:
    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    const sTypesEntry* entry = nullptr;
};

} // namespace zek::voran
