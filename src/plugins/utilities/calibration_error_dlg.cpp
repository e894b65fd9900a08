#include "plugins/utilities/calibration_error_dlg.h"

#include "platform/ui/form.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::toolhall {

cCalibrationErrorDlg::cCalibrationErrorDlg(int channel, const QString& text, QWidget* parent) : QDialog(parent)
{
    setObjectName("calibrationErrorDialog");
    setWindowTitle("Calibration Error ...");
    auto* channelField = named<QLineEdit>("channel", QString("Channel %1").arg(channel));
    channelField->setReadOnly(true);
    auto* message = named<QPlainTextEdit>("error", text);
    message->setReadOnly(true);
    message->setMinimumWidth(message->fontMetrics().averageCharWidth() * 60);
    message->setFixedHeight(message->fontMetrics().lineSpacing() * 4 + 12);

    auto* buttons = new QDialogButtonBox;
    QPushButton* next = buttons->addButton("Continue with Other Channels", QDialogButtonBox::AcceptRole);
    next->setObjectName("continue");
    next->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(channelField);
    layout->addWidget(message);
    layout->addWidget(buttons);
}

} // namespace zek::toolhall
