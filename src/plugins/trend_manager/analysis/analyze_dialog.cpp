#include "plugins/trend_manager/analysis/analyze_dialog.h"

#include "plugins/trend_manager/analysis/data_dialog.h"
#include "plugins/trend_manager/analysis/event_data_dialog.h"
#include "plugins/trend_manager/analysis/file_properties.h"
#include "plugins/trend_manager/analysis/file_properties_dialog.h"
#include "plugins/trend_manager/analysis/segments_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zek::drifter {

namespace {

constexpr auto TrendRoot = "Trend Channels";
constexpr auto EventRoot = "Event Files";
constexpr int FileRole = Qt::UserRole;

TrendFile* fileOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TrendFile*>(item->data(0, FileRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* fileItem(QTreeWidgetItem* parent, TrendFile* file)
{
    auto* item = new QTreeWidgetItem(parent, {fileItemText(*file)});
    item->setData(0, FileRole, QVariant::fromValue(reinterpret_cast<quintptr>(file)));
    return item;
}

QAction* command(const char* name, const char* text, QWidget* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    return action;
}

} // namespace

cTrendMgrAnalyzeMainDlg::cTrendMgrAnalyzeMainDlg(const std::vector<std::unique_ptr<TrendChannel>>& channels,
                                                 const std::map<LocalSeconds, TrendFile*>& eventFiles, QWidget* parent)
    : ModalDialog(parent), m_channels(channels), m_eventFiles(eventFiles), m_tree(new QTreeWidget(this)),
      m_properties(command("properties", "&Properties", this)), m_segments(command("segments", "Segments", this)),
      m_data(command("data", "&Data", this))
{
    setWindowTitle("Trend Information");
    m_tree->setObjectName("files");
    m_tree->setHeaderHidden(true);
    // A local file is named by its whole path, whose end tells the files apart: scroll rather than cut it.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_properties->setStatusTip("Display file properties");
    m_segments->setStatusTip("Display file segment information");
    m_data->setStatusTip("Display file data");
    connect(m_tree, &QWidget::customContextMenuRequested, this, &cTrendMgrAnalyzeMainDlg::OnRclickTree);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &cTrendMgrAnalyzeMainDlg::updateCommands);
    connect(m_properties, &QAction::triggered, this, &cTrendMgrAnalyzeMainDlg::OnProperties);
    connect(m_segments, &QAction::triggered, this, &cTrendMgrAnalyzeMainDlg::OnSegments);
    connect(m_data, &QAction::triggered, this, &cTrendMgrAnalyzeMainDlg::OnData);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);
    resize(760, 460);
    OnInitDialog();
}

QString cTrendMgrAnalyzeMainDlg::channelItemText(const TrendChannel& channel)
{
    const QString shown = channel.prefix().isEmpty() ? channel.display() : channel.prefix() + ':' + channel.display();
    return shown + '[' + optionChoice(channel.option()) + ']';
}

void cTrendMgrAnalyzeMainDlg::OnInitDialog()
{
    if (!m_channels.empty()) {
        auto* root = new QTreeWidgetItem(m_tree, {TrendRoot});
        for (const auto& channel : m_channels) {
            auto* item = new QTreeWidgetItem(root, {channelItemText(*channel)});
            for (const auto& [start, file] : channel->files)
                fileItem(item, file);
        }
        root->setExpanded(true);
    }
    if (!m_eventFiles.empty()) {
        auto* root = new QTreeWidgetItem(m_tree, {EventRoot});
        for (const auto& [start, file] : m_eventFiles)
            fileItem(root, file);
    }
    m_tree->expandAll();
    updateCommands();
}

cTrendMgrAnalyzeMainDlg::Kind cTrendMgrAnalyzeMainDlg::selectedKind(TrendFile** file) const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    *file = fileOf(item);
    if (!item || !*file || !item->parent())
        return Kind::None;
    const QTreeWidgetItem* grandparent = item->parent()->parent();
    if (grandparent && !grandparent->parent() && grandparent->text(0) == TrendRoot)
        return Kind::TrendFile;
    if (!grandparent && item->parent()->text(0) == EventRoot)
        return Kind::EventFile;
    return Kind::None;
}

void cTrendMgrAnalyzeMainDlg::updateCommands()
{
    TrendFile* file = nullptr;
    const Kind kind = selectedKind(&file);
    const bool isLocal = file && file->isLocal();
    m_properties->setEnabled(kind != Kind::None);
    m_segments->setEnabled(kind == Kind::TrendFile && isLocal);
    m_data->setEnabled(kind != Kind::None && isLocal);
}

void cTrendMgrAnalyzeMainDlg::OnRclickTree(const QPoint& position)
{
    if (QTreeWidgetItem* item = m_tree->itemAt(position))
        m_tree->setCurrentItem(item);
    updateCommands();
    QMenu menu(this);
    menu.addActions({m_properties, m_segments, m_data});
    menu.exec(m_tree->viewport()->mapToGlobal(position));
}

void cTrendMgrAnalyzeMainDlg::OnProperties()
{
    TrendFile* file = nullptr;
    if (selectedKind(&file) == Kind::None)
        return;
    cTrendMgrAnalyzeFilePropDlg(*file, this).DoModal();
}

void cTrendMgrAnalyzeMainDlg::OnSegments()
{
    TrendFile* file = nullptr;
    if (selectedKind(&file) != Kind::TrendFile || !file->isLocal())
        return;
    cTrendMgrAnalyzeFileSegsDlg(*file, this).DoModal();
}

void cTrendMgrAnalyzeMainDlg::OnData()
{
    TrendFile* file = nullptr;
    const Kind kind = selectedKind(&file);
    if (kind == Kind::None || !file->isLocal())
        return;
    if (kind == Kind::TrendFile)
        cTrendMgrAnalyzeFileDataDlg(*file, this).DoModal();
    else
        cTrendMgrAnalyzeEventDataDlg(*file, this).DoModal();
}

} // namespace zek::drifter
