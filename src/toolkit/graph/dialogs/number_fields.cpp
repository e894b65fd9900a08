#include "toolkit/graph/dialogs/number_fields.h"

#include "platform/core/text.h"
#include "toolkit/components/dialogs/y_dialog.h"

#include <algorithm>
#include <cmath>

namespace zek {

void NumberFields::show(int id, double value, const char* pattern)
{
    const QString text = std::isnan(value) ? QString() : format(pattern, value).trimmed();
    m_shown[id] = {value, text};
    m_dialog.setItemText(id, text);
}

bool NumberFields::isEdited(int id) const
{
    const auto shown = m_shown.find(id);
    return shown == m_shown.end() || shown->second.text != m_dialog.getItemText(id);
}

double NumberFields::read(int id) const
{
    return isEdited(id) ? leadingDouble(m_dialog.getItemText(id)) : m_shown.at(id).value;
}

bool NumberFields::refusesTyping() const
{
    return std::ranges::any_of(m_shown, [this](const auto& shown) {
        return isEdited(shown.first) && m_dialog.refusesNumberText(shown.first);
    });
}

} // namespace zek
