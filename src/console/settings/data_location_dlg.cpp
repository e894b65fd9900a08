#include "console/settings/data_location_dlg.h"

#include "console/settings/folder_row.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/ui/controls/edit_folder_name.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/form.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zek::bridgedeck {

cDataLocationDlg::cDataLocationDlg(QWidget* parent)
    : QDialog(parent), m_location(named<keelson::cEditFolderName>("location"))
{
    constexpr int margin = 16;
    constexpr int width = 520;
    setWindowTitle("Set Data Location ...");
    setMinimumWidth(width);
    connect(m_location, &QLineEdit::editingFinished, this, &cDataLocationDlg::tidyLocation);

    auto* explanation = new QLabel(
        "The Data Location is the base directory where Bridgedeck stores\nRecording and Settings files of all IEDs.");
    explanation->setForegroundRole(QPalette::PlaceholderText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(new QLabel("Enter Data Location:"));
    layout->addWidget(
        folderRow(m_location, "Select the Data Location where Bridgedeck stores Recording and Setting files"));
    layout->addWidget(explanation);
    layout->addSpacing(margin / 2);
    layout->addStretch();
    layout->addWidget(buttons);
}

void cDataLocationDlg::SetLocation(const QString& location)
{
    m_location->setText(location);
}

QString cDataLocationDlg::GetLocation() const
{
    return m_location->text();
}

void cDataLocationDlg::accept()
{
    tidyLocation();
    if (GetLocation().isEmpty())
        prompts::warn("Data Location can not be an empty string", "Data Location...");
    else
        QDialog::accept();
}

void cDataLocationDlg::tidyLocation()
{
    static const QRegularExpression paddedSeparator(R"( *([/\\]) *)");
    SetLocation(GetLocation().trimmed().replace(paddedSeparator, "\\1"));
}

void changeDataLocation(QWidget* parent)
{
    const QString before = keelson::cIEDDef::GetDataSourceDir().value_or(QString());
    cDataLocationDlg dialog(parent);
    dialog.SetLocation(before);
    if (dialog.exec() != QDialog::Accepted || dialog.GetLocation() == before)
        return;

    const QString location = dialog.GetLocation();
    if (createFolder(location)) {
        keelson::cIEDDef::SetDataSourceDir(location);
        return;
    }
    prompts::inform(format("Unable to create the directory '%s'.\n"
                           "Check with your network Administrator if you have the write permission",
                           location),
                    "Unable to Create Directory...");
}

} // namespace zek::bridgedeck
