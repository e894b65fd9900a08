#include "console_framework/ui/dialogs/verify_dlg.h"

#include "console_framework/ui/dialogs/message_label.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zek::keelson {

cVerifyDlg::cVerifyDlg(const QString& question, const QString& firstButton, const QString& secondButton,
                       QWidget* parent)
    : ModalDialog(parent)
{
    constexpr int margin = 16;
    constexpr int widestUnwrappedText = 560;
    setWindowTitle(tr("Acknowledge Request"));

    QLabel* message = makeMessageLabel(question, this);
    // Most questions bring their own line breaks, which wrapping would only disturb.
    if (message->sizeHint().width() > widestUnwrappedText) {
        message->setWordWrap(true);
        message->setMinimumWidth(widestUnwrappedText);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const char* name, const QString& text, void (QDialog::*answer)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        if (text.isEmpty())
            button->hide();
        connect(button, &QPushButton::clicked, this, answer);
        buttons->addWidget(button);
    };
    addButton("ok", firstButton, &QDialog::accept);
    addButton("cancel", secondButton, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(message);
    layout->addLayout(buttons);
    buttons->setSpacing(margin / 2);
}

void cVerifyDlg::MakeSecondButtonDefault()
{
    auto* first = findChild<QPushButton*>("ok");
    auto* second = findChild<QPushButton*>("cancel");
    first->setAutoDefault(false);
    first->setDefault(false);
    second->setDefault(true);
    second->setFocus();
}

} // namespace zek::keelson
