#include "plugins/config_editor/cells/control_text.h"

#include "plugins/config_editor/cells/cell_bits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <iterator>

namespace zek::cfgedit {

namespace {

constexpr char refusedProperty[] = "refusedText";

/// Keeps what is typed to a length, while the choice texts such as "<unassigned>" show whole.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int maximum, QObject* parent) : QValidator(parent), m_maximum(maximum) {}

    int maximum() const { return m_maximum; }

    State validate(QString& input, int& position) const override
    {
        if (input.size() <= m_maximum)
            return Acceptable;
        for (const QString& whole : {QString(cell_text::unassigned), QString(cell_text::undefined)}) {
            if (whole.startsWith(input))
                return input == whole ? Acceptable : Intermediate;
        }
        input.truncate(m_maximum);
        position = std::min(position, m_maximum);
        return Acceptable;
    }

private:
    int m_maximum;
};

} // namespace

QString controlText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? QString(button->isChecked() ? "1" : "0") : button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    return {};
}

void setControlText(QWidget* control, const QString& text)
{
    forgetRefused(control);
    // Filling a control is not an edit of the user's.
    const QSignalBlocker quiet(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int line = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (line >= 0)
            combo->setCurrentIndex(line);
        if (combo->isEditable() || line < 0)
            combo->setEditText(text);
        if (!combo->isEditable() && line < 0)
            combo->setCurrentIndex(-1);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->isCheckable())
            button->setChecked(!text.isEmpty() && !text.startsWith('0'));
        else
            button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    }
}

bool isTyped(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(control) != nullptr;
}

std::optional<QString> refusedText(const QWidget* control)
{
    const QVariant refused = control ? control->property(refusedProperty) : QVariant();
    if (!refused.isValid() || controlText(control) != refused.toString())
        return std::nullopt;
    return refused.toString();
}

void markRefused(QWidget* control, const QString& typed)
{
    control->setProperty(refusedProperty, typed);
}

void forgetRefused(QWidget* control)
{
    control->setProperty(refusedProperty, QVariant());
}

bool fillChoices(QWidget* control, const QStringList& choices, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo)
        return false;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(choices);
    const int line = choices.indexOf(text);
    combo->setCurrentIndex(line);
    if (combo->isEditable())
        combo->setEditText(text);
    return line >= 0;
}

void limitLength(QWidget* control, int maximum)
{
    if (maximum <= 0)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setMaxLength(maximum);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        QLineEdit* line = combo->lineEdit();
        const auto* typed = dynamic_cast<const TypedLengthValidator*>(line->validator());
        if (line->validator() && !typed) {
            line->setMaxLength(maximum);
            return;
        }
        // A combo box also shows "<unassigned>", which is longer than a name may be.
        line->setMaxLength(std::max(maximum, int(std::size(cell_text::unassigned)) - 1));
        if (!typed || typed->maximum() != maximum)
            line->setValidator(new TypedLengthValidator(maximum, line));
    }
}

} // namespace zek::cfgedit
