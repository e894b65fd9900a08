#include "viewer/shell/dialogs/view_pick_list_dlg.h"

#include "platform/ui/commands.h"
#include "platform/ui/form.h"
#include "viewer/shell/dialogs/dialog_buttons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>

namespace zek::sarvex {

CViewPickListDlg::CViewPickListDlg(const QStringList& names, QWidget* parent)
    : QDialog(parent), m_views(named<QComboBox>("views"))
{
    setWindowTitle("Add View");
    m_views->setMinimumWidth(260);
    // Unlike the combo's own, this delegate shows an icon's selected look on the highlight.
    m_views->setItemDelegate(new QStyledItemDelegate(m_views));
    m_views->setIconSize({20, 20});
    for (const QString& name : names)
        m_views->addItem(suiteIcon("view-" + name.toLower()), name);
    m_views->setCurrentIndex(std::max(m_views->findText("Trend"), 0));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addWidget(new QLabel("Please select your choice and\nclick OK  to create a new view"));
    layout->addWidget(m_views);
    layout->addWidget(dialogButtons(this));
}

QString CViewPickListDlg::selectedText() const
{
    return m_views->currentText();
}

} // namespace zek::sarvex
