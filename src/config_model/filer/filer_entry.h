// One key of a section, bound to the member that holds its value.
#pragma once

#include "config_model/filer/filer_element.h"
#include "config_model/filer/member_path.h"
#include "config_model/filer/value_text.h"

#include <functional>

namespace zek::voran {

/// When a key or a whole section is written. Whatever is declared is read at every version.
enum FilerFlag : unsigned {
    Always = 0,
    ReadOnly = 1,
    FromVersion4 = 2,
    FromVersion5 = 4,
    FromVersion6 = 8,
    /// Left out when the key before it was left out by its field object.
    AfterPrevious = 16,
    FromVersion201 = 32,
};

/// The key of the entry that holds the number in the section's header.
inline constexpr char headerIndex[] = "";

struct CFilerEntry {
    /// False when the text is no value of the key's (a number that does not read whole); the member is then left as
    /// it was.
    using Reader = std::function<bool(CFiler& object, const QString& text, int systemFrequency)>;
    using Writer = std::function<std::optional<QString>(const CFiler& object, int version, int systemFrequency)>;

    QString key;
    unsigned flags = Always;
    Reader read;
    Writer write;

    /// The member's type chooses the text form: a `CFilerElement` has its own, the rest are in value_text.h.
    template <typename Path>
    static CFilerEntry bind(Path path, const QString& key, unsigned flags)
    {
        using Value = std::remove_reference_t<std::invoke_result_t<Path, CFiler&>>;
        constexpr bool convertsItself = std::is_base_of_v<CFilerElement, Value>;

        const auto read = [path](CFiler& object, const QString& text, [[maybe_unused]] int frequency) {
            if constexpr (convertsItself) {
                return path(object).ConvertIn(object, text, frequency);
            } else {
                const std::optional<Value> value = parsedValue<Value>(text);
                if (value)
                    path(object) = *value;
                return value.has_value();
            }
        };
        const auto write = [path](const CFiler& object, [[maybe_unused]] int version,
                                  [[maybe_unused]] int frequency) -> std::optional<QString> {
            if constexpr (convertsItself)
                return path(object).ConvertOut(object, version, frequency);
            else
                return valueText(path(object));
        };
        return {key, flags, read, write};
    }
};

} // namespace zek::voran
