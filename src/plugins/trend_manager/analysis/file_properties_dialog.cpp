#include "plugins/trend_manager/analysis/file_properties_dialog.h"

#include "plugins/trend_manager/analysis/file_properties.h"
#include "plugins/trend_manager/analysis/value_fields.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace zek::drifter {

cTrendMgrAnalyzeFilePropDlg::cTrendMgrAnalyzeFilePropDlg(const TrendFile& file, QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(propertiesCaption(file));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int row = 0;
    for (const FileProperty& property : fileProperties(file)) {
        QString name = property.caption;
        name.remove(' ');
        addValueField(*grid, row++, 0, property.caption, name)->setText(property.text);
    }
    grid->setColumnStretch(1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

} // namespace zek::drifter
