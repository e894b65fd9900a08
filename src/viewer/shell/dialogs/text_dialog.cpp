#include "viewer/shell/dialogs/text_dialog.h"

#include "platform/ui/form.h"
#include "viewer/shell/dialogs/dialog_buttons.h"

#include <QFormLayout>
#include <QLineEdit>

namespace zek::sarvex {

TextDialog::TextDialog(const QString& caption, const QString& label, const QString& text, int maxLength,
                       QWidget* parent)
    : QDialog(parent), m_edit(named<QLineEdit>("text", text))
{
    constexpr int fewestVisible = 32;
    constexpr int mostVisible = 64;

    setWindowTitle(caption);
    m_edit->setMaxLength(maxLength);
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * std::clamp(maxLength, fewestVisible, mostVisible));
    m_edit->selectAll();

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addRow(label, m_edit);
    layout->addRow(dialogButtons(this));
}

QString TextDialog::text() const
{
    return m_edit->text();
}

} // namespace zek::sarvex
