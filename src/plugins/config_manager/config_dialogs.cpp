#include "plugins/config_manager/config_dialogs.h"

#include "config_model/config_file_name.h"
#include "console_framework/core/ied_def.h"
#include "plugins/config_manager/core/config_files.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zek::setkeeper {

namespace {

QTreeWidget* oneColumnList(QWidget* parent, const char* name, const char* heading)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({heading});
    list->setRootIsDecorated(false);
    list->setMinimumWidth(220);
    return list;
}

} // namespace

cImportConfigDlg::cImportConfigDlg(QWidget* parent, const QString& suggestedName, const QString& folder,
                                   const QStringList& existing)
    : QDialog(parent), m_folder(folder)
{
    setWindowTitle("VORAN Import Configuration");
    setObjectName("importConfiguration");
    m_name = new QLineEdit(suggestedName, this);
    m_name->setObjectName("name");
    m_name->selectAll();
    m_existing = new QListWidget(this);
    m_existing->setObjectName("existing");
    for (const QString& path : existing)
        m_existing->addItem(voran::configDisplayName(path));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName("ok");
    m_ok->setEnabled(!suggestedName.isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please enter a name for the new configuration.", this));
    layout->addWidget(m_name);
    layout->addWidget(m_existing);
    layout->addWidget(buttons);
    resize(380, 320);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_existing, &QListWidget::currentTextChanged, m_name, &QLineEdit::setText);
    connect(m_existing, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { m_name->setText(item->text()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &cImportConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &cImportConfigDlg::reject);
}

void cImportConfigDlg::accept()
{
    if (const std::optional<QString> target = acceptImportName(m_folder, m_name->text())) {
        m_target = *target;
        QDialog::accept();
    }
}

cCopyConfigFromIEDDlg::cCopyConfigFromIEDDlg(QWidget* parent, const QString& currentIED,
                                             std::function<void(const QString&)> copy)
    : QDialog(parent), m_copy(std::move(copy))
{
    setWindowTitle(QStringLiteral("Copy Configuration file to %1 ...").arg(currentIED));
    setObjectName("copyFromIED");
    m_devices = oneColumnList(this, "devices", "IEDs List");
    m_files = oneColumnList(this, "files", "Config Files");
    m_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_copyButton = new QPushButton("Co&py", this);
    m_copyButton->setObjectName("copy");
    m_copyButton->setEnabled(false);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cancel");

    QStringList names;
    keelson::cIEDDef::GetDevicesFromRegistry(names);
    for (const QString& name : names)
        new QTreeWidgetItem(m_devices, {name});

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_devices);
    lists->addWidget(m_files);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(520, 340);

    m_devices->installEventFilter(this);
    m_files->installEventFilter(this);
    connect(m_devices, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showFilesOf(item ? item->text(0) : QString()); });
    connect(m_files, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_copyButton->setEnabled(!m_files->selectedItems().isEmpty()); });
    connect(m_copyButton, &QPushButton::clicked, this, &cCopyConfigFromIEDDlg::copySelected);
    connect(cancel, &QPushButton::clicked, this, &cCopyConfigFromIEDDlg::reject);
}

bool cCopyConfigFromIEDDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_devices)
            m_copyButton->setEnabled(false);
        else if (watched == m_files)
            m_copyButton->setEnabled(!m_files->selectedItems().isEmpty());
    }
    return QDialog::eventFilter(watched, event);
}

void cCopyConfigFromIEDDlg::showFilesOf(const QString& deviceName)
{
    m_files->clear();
    m_paths.clear();
    m_copyButton->setEnabled(false);
    keelson::cIEDDef device;
    if (deviceName.isEmpty() || !device.ReadFromRegistry(deviceName))
        return;
    m_paths = device.GetConfigList().value_or(QStringList());
    for (int index = 0; index < m_paths.size(); ++index) {
        auto* item = new QTreeWidgetItem(m_files, {QFileInfo(m_paths[index]).fileName()});
        item->setData(0, Qt::UserRole, index);
    }
}

void cCopyConfigFromIEDDlg::copySelected()
{
    // In the list's order; the first row is copied like any other.
    for (int row = 0; row < m_files->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_files->topLevelItem(row);
        if (!item->isSelected())
            continue;
        const int index = item->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < m_paths.size() && !m_paths[index].isEmpty())
            m_copy(m_paths[index]);
    }
    accept();
}

} // namespace zek::setkeeper
