#include "platform/ui/form.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace zek {

QString Form::NumberRule::toText(double value) const
{
    return isInteger ? QString::number(value, 'f', 0) : QString::number(value, 'g', significantDigits);
}

QString Form::NumberRule::complaint(const QString& text) const
{
    const auto value = parseDouble(text);
    const char* kind = isInteger ? "an integer" : "a number";
    if (!value || (isInteger && !parseInt(text)))
        return format("Please enter %s.", kind);
    if (*value < minimum || *value > maximum)
        return format("Please enter %s between %s and %s.", kind, toText(minimum), toText(maximum));
    return {};
}

QLineEdit* Form::bindText(QLineEdit* edit, QString& field, int maximumLength)
{
    edit->setMaxLength(maximumLength);
    connect(edit, &QLineEdit::textChanged, this, &Form::noteChange);
    m_bindings.push_back({edit, [edit, &field] { edit->setText(field); }, [edit, &field] { field = edit->text(); }});
    return edit;
}

QAbstractButton* Form::bindCheck(QAbstractButton* button, bool& field)
{
    connect(button, &QAbstractButton::toggled, this, &Form::noteChange);
    m_bindings.push_back(
        {button, [button, &field] { button->setChecked(field); }, [button, &field] { field = button->isChecked(); }});
    return button;
}

QComboBox* Form::bindText(QComboBox* combo, QString& field)
{
    connect(combo, &QComboBox::currentTextChanged, this, &Form::noteChange);
    m_bindings.push_back(
        {combo, [combo, &field] { combo->setCurrentText(field); }, [combo, &field] { field = combo->currentText(); }});
    return combo;
}

void Form::bindIndexOf(QComboBox* combo, std::function<int()> get, std::function<void(int)> set)
{
    connect(combo, &QComboBox::currentIndexChanged, this, &Form::noteChange);
    m_bindings.push_back({combo, [=] { combo->setCurrentIndex(get()); }, [=] { set(combo->currentIndex()); }});
}

void Form::bindChoiceOf(QButtonGroup* group, std::function<int()> get, std::function<void(int)> set)
{
    connect(group, &QButtonGroup::idToggled, this, &Form::noteChange);
    const auto fill = [=] {
        group->setExclusive(false); // an exclusive group cannot be cleared
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == get());
        group->setExclusive(true);
    };
    m_bindings.push_back({.fill = fill, .store = [=] { set(group->checkedId()); }, .group = group});
}

QStringList Form::unplacedControls(const QWidget& owner) const
{
    QStringList unplaced;
    for (const Binding& binding : m_bindings) {
        if (binding.control && !owner.isAncestorOf(binding.control))
            unplaced.append(binding.control->objectName());
        if (binding.group && std::ranges::none_of(binding.group->buttons(), [&owner](const QAbstractButton* button) {
                return owner.isAncestorOf(button);
            }))
            unplaced.append(binding.group->objectName());
    }
    return unplaced;
}

void Form::bindNumberOf(QLineEdit* edit, std::function<double()> get, std::function<void(double)> set, NumberRule rule)
{
    connect(edit, &QLineEdit::textChanged, this, &Form::noteChange);
    const auto store = [=] {
        // A field that was only shown keeps the digits that the text leaves out.
        if (rule.complaint(edit->text()).isEmpty() && edit->text() != rule.toText(get()))
            set(*parseDouble(edit->text()));
    };
    m_bindings.push_back(
        {edit, [=] { edit->setText(rule.toText(get())); }, store, [=] { return rule.complaint(edit->text()); }});
}

void Form::check(QWidget* control, std::function<QString()> complaint)
{
    m_bindings.push_back({.control = control, .complaint = std::move(complaint)});
}

void Form::checkRange(QLineEdit* edit, double minimum, double maximum, const QString& complaint)
{
    check(edit, [edit, minimum, maximum, complaint] {
        const auto value = parseDouble(edit->text());
        return value && *value >= minimum && *value <= maximum ? QString() : complaint;
    });
}

QWidget* Form::control(int id) const
{
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second.data() : nullptr;
}

int Form::idOf(const QWidget* control) const
{
    for (const auto& [id, widget] : m_controls) {
        if (widget == control)
            return id;
    }
    return 0;
}

void Form::fill()
{
    const QScopedValueRollback filling(m_filling, true);
    for (const Binding& binding : m_bindings) {
        if (binding.fill)
            binding.fill();
    }
    m_modified = false;
}

bool Form::commit()
{
    for (const Binding& binding : m_bindings) {
        const bool isChecked = binding.complaint && (!binding.control || binding.control->isEnabled());
        const QString complaint = isChecked ? binding.complaint() : QString();
        if (complaint.isEmpty())
            continue;
        complain(binding, complaint);
        return false;
    }
    store();
    m_modified = false;
    return true;
}

void Form::store()
{
    for (const Binding& binding : m_bindings) {
        if (binding.store)
            binding.store();
    }
}

bool Form::checkControl(QWidget* control)
{
    if (m_complaining)
        return true;
    for (const Binding& binding : m_bindings) {
        if (binding.control != control || !binding.complaint || !control->isEnabled())
            continue;
        if (const QString complaint = binding.complaint(); !complaint.isEmpty()) {
            complain(binding, complaint);
            return false;
        }
    }
    return true;
}

void Form::complain(const Binding& binding, const QString& complaint)
{
    {
        // The message box takes the focus from the control, which must not check it again meanwhile.
        const QScopedValueRollback complaining(m_complaining, true);
        prompts::warn(complaint, m_caption);
    }
    if (binding.control)
        binding.control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(binding.control))
        edit->selectAll();
}

QDialogButtonBox* Form::okCancelButtons(QDialog* dialog)
{
    auto* buttons = named<QDialogButtonBox>("buttons", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, dialog] {
        if (commit())
            dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void Form::noteChange()
{
    if (!m_filling) {
        m_modified = true;
        emit modified();
    }
}

} // namespace zek
