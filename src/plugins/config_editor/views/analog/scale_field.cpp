#include "plugins/config_editor/views/analog/scale_field.h"

#include "plugins/config_editor/views/analog/scale_rules.h"

#include <QLineEdit>

namespace zek::cfgedit {

void ScaleField::show(float value)
{
    m_value = value;
    m_shown = scaleNumberText(value, m_shortDigits);
    m_edit->setText(m_shown);
}

float ScaleField::value() const
{
    return isTyped() ? static_cast<float>(scaleNumberFrom(m_edit->text())) : m_value;
}

bool ScaleField::isEmpty() const
{
    return m_edit->text().trimmed().isEmpty();
}

bool ScaleField::isTyped() const
{
    return m_edit->text() != m_shown;
}

} // namespace zek::cfgedit
