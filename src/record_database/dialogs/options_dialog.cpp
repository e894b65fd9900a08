#include "record_database/dialogs/options_dialog.h"

#include "record_database/registry_settings.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>

namespace zek::ledra {

cAddRecordOptionsDlg::cAddRecordOptionsDlg(QWidget* parent)
    : QDialog(parent), m_launchViewer(new QCheckBox("Always launch Sarvex")),
      m_alwaysDelete(new QRadioButton("Always delete")), m_neverDelete(new QRadioButton("Never delete")),
      m_promptDelete(new QRadioButton("Prompt upon delete")), m_options(readAddRecordOptions(true))
{
    setObjectName("cAddRecordOptionsDlg");
    setWindowTitle("Add Record Options ...");
    m_launchViewer->setObjectName("launchViewer");
    m_alwaysDelete->setObjectName("alwaysDelete");
    m_neverDelete->setObjectName("neverDelete");
    m_promptDelete->setObjectName("promptDelete");

    auto* adding = new QGroupBox("When adding records");
    (new QVBoxLayout(adding))->addWidget(m_launchViewer);
    auto* deleting = new QGroupBox("Delete original record after adding it to Database");
    auto* choices = new QVBoxLayout(deleting);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {m_alwaysDelete, m_neverDelete, m_promptDelete}) {
        choices->addWidget(button);
        group->addButton(button);
    }

    // Prompting wins over never, which wins over always.
    QRadioButton* chosen = m_promptDelete;
    if (!(m_options & PromptDelete) && (m_options & NeverDelete))
        chosen = m_neverDelete;
    else if (!(m_options & PromptDelete) && (m_options & AlwaysDelete))
        chosen = m_alwaysDelete;
    chosen->setChecked(true);
    m_launchViewer->setChecked(m_options & LaunchViewer);

    connect(m_launchViewer, &QCheckBox::clicked, this, &cAddRecordOptionsDlg::saveControls);
    connect(group, &QButtonGroup::buttonClicked, this, &cAddRecordOptionsDlg::saveControls);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(adding);
    layout->addWidget(deleting);
    layout->addWidget(buttons);
    setFixedSize(sizeHint().expandedTo({360, 0}));
}

void cAddRecordOptionsDlg::saveControls()
{
    std::uint32_t options = m_launchViewer->isChecked() ? std::uint32_t(LaunchViewer) : 0u;
    if (m_alwaysDelete->isChecked())
        options |= AlwaysDelete;
    else if (m_neverDelete->isChecked())
        options |= NeverDelete;
    else
        options |= PromptDelete;
    m_options = options;
}

void cAddRecordOptionsDlg::accept()
{
    saveControls();
    writeAddRecordOptions(m_options);
    QDialog::accept();
}

} // namespace zek::ledra
