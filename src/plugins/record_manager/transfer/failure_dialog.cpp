#include "plugins/record_manager/transfer/failure_dialog.h"

#include "platform/core/text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zek::stackroom {

namespace {

QString reasonText(FetchFailure failure)
{
    switch (failure) {
    case FetchFailure::CannotWrite:
        return "Unable to write to local file";
    case FetchFailure::Cancelled:
        return "Operation cancelled";
    case FetchFailure::Bypassed:
        return "Operation bypassed";
    case FetchFailure::TimedOut:
        return "The IED stopped answering";
    case FetchFailure::CutOff:
        return "Transfer cut off";
    case FetchFailure::Refused:
        return "Refused by the IED";
    case FetchFailure::Failed:
        return "Transfer failed";
    case FetchFailure::NoLongerExists:
        return "Remote file no longer exists";
    default:
        return format("Error %d", failure);
    }
}

} // namespace

void cRcdMgrTfrFailDlg::report(const std::vector<FetchResult>& results, QWidget* parent)
{
    QStringList lines;
    for (const FetchResult& result : results) {
        if (result.failure != FetchFailure::None)
            lines << result.key.GetLocalName() + ": " + reasonText(result.failure);
    }
    if (!lines.isEmpty())
        cRcdMgrTfrFailDlg(lines, parent).DoModal();
}

cRcdMgrTfrFailDlg::cRcdMgrTfrFailDlg(const QStringList& lines, QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle("VORAN Record Transfer from IED");
    auto* failures = new QPlainTextEdit(lines.join('\n'), this);
    failures->setObjectName("failures");
    failures->setReadOnly(true);
    failures->setLineWrapMode(QPlainTextEdit::NoWrap);
    failures->setMinimumSize(520, 180);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a long list scrolls
    layout->addWidget(new QLabel("Bridgedeck was unable to transfer the following file(s).", this));
    layout->addWidget(failures);
    layout->addWidget(buttons);
    buttons->setFocus();
}

} // namespace zek::stackroom
