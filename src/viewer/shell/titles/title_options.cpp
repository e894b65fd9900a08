#include "viewer/shell/titles/title_options.h"

#include <algorithm>

namespace zek::sarvex {

std::vector<std::uint32_t> orderedFields(std::uint32_t chosen, const TitleOrder& order)
{
    std::vector<std::uint32_t> fields;
    for (const auto& [field, position] : order) {
        if ((chosen & field) != 0)
            fields.push_back(field);
    }
    std::ranges::stable_sort(fields, {}, [&order](std::uint32_t field) { return order.at(field); });
    return fields;
}

} // namespace zek::sarvex
