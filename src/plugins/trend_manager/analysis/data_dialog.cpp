#include "plugins/trend_manager/analysis/data_dialog.h"

#include "plugins/trend_manager/analysis/sample_list.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace zek::drifter {

cTrendMgrAnalyzeFileDataDlg::cTrendMgrAnalyzeFileDataDlg(const TrendFile& file, QWidget* parent)
    : ModalDialog(parent), m_samples(new SampleList(readTrendSamples(file.localPath), this)),
      m_list(new QTableView(this))
{
    setWindowTitle("Trend Data");
    m_list->setObjectName("samples");
    m_list->setModel(m_samples);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Every row is as high as the first, so a day of samples needs no measuring.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(420, 480);
}

} // namespace zek::drifter
