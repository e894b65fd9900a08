#include "config_model/ui/confirm_version_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::voran {

cConfirmVersionDlg::cConfirmVersionDlg(QWidget* parent, const QStringList& warnings) : QDialog(parent)
{
    // The warnings come broken into lines of at most this many characters.
    constexpr int columns = 84;
    constexpr int rows = 16;

    setWindowTitle("Generate VORAN Setting File");
    setModal(true);

    auto* introduction = new QLabel("Bridgedeck has scanned your configuration and identified the following "
                                    "consequences of saving with the version you have selected:");
    introduction->setObjectName("introduction");
    introduction->setWordWrap(true);

    auto* list = new QPlainTextEdit(warnings.join('\n'));
    list->setObjectName("warnings");
    list->setReadOnly(true);
    list->setMinimumSize(columns * fontMetrics().averageCharWidth(), rows * fontMetrics().lineSpacing());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("buttons");
    buttons->button(QDialogButtonBox::Ok)->setText("Continue");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introduction);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
}

} // namespace zek::voran
