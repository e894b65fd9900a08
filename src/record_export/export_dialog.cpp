#include "record_export/export_dialog.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "record_export/channel_catalog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zek::portico {
namespace {

constexpr const char* lastPathValue = "path";

RegistryKey exportKey()
{
    return RegistryKey::user("Software\\ZEK\\Outbinder");
}

template <typename Action>
QPushButton* button(const char* name, const char* text, Action action)
{
    auto* made = named<QPushButton>(name, text);
    made->setAutoDefault(false);
    QObject::connect(made, &QPushButton::clicked, made, action);
    return made;
}

QComboBox* choices(const char* name, const QStringList& items)
{
    auto* box = named<QComboBox>(name);
    box->addItems(items);
    return box;
}

QList<QListWidgetItem*> allItems(const QListWidget& list)
{
    return list.findItems({}, Qt::MatchContains);
}

} // namespace

ExportDialog::ExportDialog(orsel::cGenericRecord& record, const ExportFormat& format, ExportSettings& settings,
                           QWidget* parent)
    : QDialog(parent), m_record(record), m_format(format), m_settings(settings),
      m_groups(ChannelCatalog(record).BuildGroupList())
{
    setWindowTitle(format.title);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createFileSettings());
    layout->addSpacing(6);
    layout->addLayout(createChannelChooser(), 1);
    layout->addWidget(m_form.bindCheck(named<QCheckBox>("offsetToZero", "Offset negative start times to begin at zero"),
                                       settings.offsetToZero));

    auto* buttons = named<QDialogButtonBox>("buttons", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addButton(button("about", "About...", [this] { showAbout(); }), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_form.fill();
    showGroup(m_groupBox->currentIndex());
    connect(m_groupBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!reportExceptions([&] { showGroup(index); }))
            reject();
    });
    resize(620, 560);
}

QLayout* ExportDialog::createFileSettings()
{
    m_path = m_form.bindText(named<QLineEdit>("path"), m_settings.path);
    m_form.check(m_path, [this] {
        return QFileInfo(m_path->text()).fileName().trimmed().isEmpty() ? "Please enter a file name." : "";
    });
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path);
    pathRow->addWidget(button("browse", "Browse...", [this] { browse(); }));

    auto* station = m_form.bindText(named<QLineEdit>("stationName"), m_settings.stationName);
    auto* identification = m_form.bindText(named<QLineEdit>("identification"), m_settings.identification);
    station->setEnabled(m_format.editsIdentity);
    identification->setEnabled(m_format.editsIdentity);

    m_headerText = named<QPlainTextEdit>("headerText", m_settings.headerText);
    m_headerText->setEnabled(m_format.editsHeader);
    m_headerText->setTabChangesFocus(true);
    m_headerText->setFixedHeight(4 * fontMetrics().lineSpacing());

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_form.bindIndex(choices("version", m_format.versions), m_settings.version), 1);
    kindRow->addSpacing(12);
    kindRow->addWidget(new QLabel("Format"));
    kindRow->addWidget(m_form.bindIndex(choices("format", m_format.formats), m_settings.format), 1);

    auto* form = new QFormLayout;
    form->addRow("Export to...", pathRow);
    form->addRow("Station Name", station);
    form->addRow("Identification", identification);
    form->addRow("Header Text", m_headerText);
    form->addRow("Version", kindRow);
    return form;
}

QLayout* ExportDialog::createChannelChooser()
{
    m_groupBox = named<QComboBox>("group");
    for (const ChannelGroup& group : m_groups)
        m_groupBox->addItem(group.text());
    m_available = named<QListWidget>("available");
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available->setSortingEnabled(true);
    m_exported = named<QListWidget>("exported");
    m_exported->setSortingEnabled(true);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* move : {button("add", ">", [this] { addToExport(m_available->selectedItems()); }),
                              button("remove", "<", [this] { qDeleteAll(m_exported->selectedItems()); }),
                              button("addAll", ">>", [this] { addToExport(allItems(*m_available)); }),
                              button("removeAll", "<<", [this] { m_exported->clear(); })}) {
        move->setFixedWidth(44);
        moves->addWidget(move);
    }
    moves->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(m_groupBox, 0, 0);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(new QLabel("Exported Channels"), 0, 2);
    grid->addWidget(m_exported, 1, 2);
    return grid;
}

void ExportDialog::browse()
{
    const QString lastPath = exportKey().text(lastPathValue).value_or(QString());
    const QString chosen =
        prompts::askPath({.kind = prompts::FileRequest::Kind::Save,
                          .caption = "Export to...",
                          .initialPath = lastPath.isEmpty() ? m_settings.path : QFileInfo(lastPath).path(),
                          .filter = m_format.filter});
    if (!chosen.isEmpty())
        m_path->setText(withExtension(chosen, m_format.extension));
}

void ExportDialog::showGroup(int index)
{
    m_available->clear();
    m_exported->clear();
    if (index < 0)
        return;
    for (const ListedChannel& channel : ChannelCatalog(m_record).BuildChannelList(m_groups[index], Names::Decorated))
        m_available->addItem(channel.name);
}

void ExportDialog::addToExport(const QList<QListWidgetItem*>& items)
{
    for (const QListWidgetItem* item : items) {
        if (m_exported->findItems(item->text(), Qt::MatchExactly).isEmpty())
            m_exported->addItem(item->text());
    }
}

void ExportDialog::showAbout()
{
    prompts::inform("Outbinder v5.6\nWrites records as COMTRADE, CSV and PTI files.", "About Outbinder");
}

void ExportDialog::accept()
{
    const bool expectsChannels = !includes(m_record.GetRecordType(), orsel::RecordType::EventLog);
    const prompts::Message question{.text = "Export list is empty, proceed anyway?",
                                    .buttons = prompts::Buttons::OkCancel};
    if (expectsChannels && m_exported->count() == 0 && prompts::show(question) != prompts::Answer::Ok)
        return;
    if (!m_form.commit())
        return;

    exportKey().setText(lastPathValue, m_settings.path);
    m_settings.headerText = m_headerText->toPlainText();
    if (m_groupBox->currentIndex() >= 0)
        m_settings.group = m_groups[m_groupBox->currentIndex()];
    m_settings.exportList.clear();
    for (const QListWidgetItem* item : allItems(*m_exported))
        m_settings.exportList.append(item->text());
    QDialog::accept();
}

} // namespace zek::portico
