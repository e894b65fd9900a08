#include "console_framework/ui/dialogs/option_exclusive_dlg.h"

#include "console_framework/ui/dialogs/message_label.h"
#include "console_framework/ui/dialogs/ok_cancel_buttons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zek::keelson {

namespace {
constexpr int optionCount = 4;
}

cOptionExclusiveDlg::cOptionExclusiveDlg(QWidget* parent)
    : ModalDialog(parent), m_message(makeMessageLabel({}, this)), m_options(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);

    for (int index = 0; index < optionCount; ++index) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QString("option%1").arg(index + 1));
        option->hide();
        m_options->addButton(option, index);
        layout->addWidget(option);
    }
    SetDefaultOption(0);

    QDialogButtonBox* buttons = okCancelButtons(this);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Cancel)->setFocus();
}

void cOptionExclusiveDlg::SetMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setHidden(message.isEmpty());
}

bool cOptionExclusiveDlg::SetDefaultOption(int index)
{
    if (index < 0 || index >= optionCount)
        return false;
    m_options->button(index)->setChecked(true);
    return true;
}

void cOptionExclusiveDlg::accept()
{
    m_selected = m_options->checkedId();
    ModalDialog::accept();
}

void cOptionExclusiveDlg::setOptionText(int index, const QString& text)
{
    QAbstractButton* option = m_options->button(index);
    option->setText(text);
    option->setHidden(text.isEmpty());
}

} // namespace zek::keelson
