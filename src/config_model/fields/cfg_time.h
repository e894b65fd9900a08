// The time at which a configuration was set.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

/// Only written, as local time in the form "24 Mar 09 14:05:00".
class CCfgTime : public CFilerElement {
public:
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    /// The time that a text of the written form stands for.
    static std::optional<qint64> parse(const QString& text);

    qint64 time = 0; ///< Seconds since 1970.
};

} // namespace zek::voran
