#include "plugins/config_editor/close/save_config_dlg.h"

#include "plugins/config_editor/close/dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::cfgedit {

cSaveConfigDlg::cSaveConfigDlg(QWidget* parent, const SaveRequest& request, const QStringList& existingNames,
                               ConfirmConversion confirmConversion)
    : QDialog(parent), m_request(request), m_confirmConversion(std::move(confirmConversion)),
      m_name(new QLineEdit(this)), m_existing(new QListWidget(this)), m_ok(new QPushButton("OK", this))
{
    setObjectName("saveConfigDialog");
    setWindowTitle(close_parts::caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please enter a name for the new configuration.  ", this));
    m_name->setObjectName("name");
    if (request.maxLength > 0)
        m_name->setMaxLength(request.maxLength);
    m_name->setText(request.initialName);
    m_name->selectAll();
    layout->addWidget(m_name);
    m_existing->setObjectName("existing");
    m_existing->setFlow(QListView::TopToBottom);
    m_existing->setWrapping(true);
    m_existing->setGridSize(QSize(180, m_existing->fontMetrics().height() + 4));
    m_existing->setMinimumSize(380, 140);
    m_existing->addItems(existingNames);
    layout->addWidget(m_existing, 1);
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel("Save file as settings version ", this));
    auto* version = new QLabel(QString::number(request.settingsVersion), this);
    version->setObjectName("version");
    versionRow->addWidget(version);
    versionRow->addStretch();
    layout->addLayout(versionRow);

    auto* row = new QHBoxLayout;
    m_ok->setObjectName("ok");
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    QPushButton* keepEditing = close_parts::addButton(row, this, "Continue &Editing", "continueEditing");
    QPushButton* exit = close_parts::addButton(row, this, "E&xit without Saving", "exitWithoutSaving");
    keepEditing->setEnabled(request.canContinue);
    layout->addLayout(row);

    const auto chosen = [this](QListWidgetItem* item) {
        if (item)
            m_name->setText(item->text());
    };
    connect(m_existing, &QListWidget::itemClicked, this, chosen);
    connect(m_existing, &QListWidget::itemDoubleClicked, this, chosen);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    m_ok->setEnabled(!m_name->text().isEmpty());
    connect(m_ok, &QPushButton::clicked, this, &cSaveConfigDlg::accept);
    connect(keepEditing, &QPushButton::clicked, this, &cSaveConfigDlg::reject);
    connect(exit, &QPushButton::clicked, this, [this] {
        m_code = SaveCode::ExitWithoutSaving;
        QDialog::reject();
    });
}

void cSaveConfigDlg::accept()
{
    const std::optional<QString> path = checkSaveTarget(m_request, m_name->text(), m_confirmConversion);
    if (!path)
        return;
    m_path = *path;
    m_code = SaveCode::Saved;
    QDialog::accept();
}

void cSaveConfigDlg::reject()
{
    // Escape, the close box and "Continue Editing" go back to editing only where that is allowed.
    if (!m_request.canContinue)
        return;
    m_code = m_request.fromFile ? SaveCode::ContinueEditing : SaveCode::ExitWithoutSaving;
    QDialog::reject();
}

} // namespace zek::cfgedit
