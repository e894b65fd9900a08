#include "console_framework/ui/dialogs/delay_dlg.h"

#include "console_framework/ui/dialogs/message_label.h"

#include <QVBoxLayout>

namespace zek::keelson {

cDelayDlg::cDelayDlg() : cDelayDlg(tr("Getting File..."), tr("Fetching, wait")) {}

cDelayDlg::cDelayDlg(const QString& title, const QString& message, QWidget* parent)
    : ModelessDialog(title, parent), m_message(makeMessageLabel(message, this))
{
    constexpr int margin = 24;
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_message);
    showNow();
}

void cDelayDlg::ChangeText(const QString& message)
{
    m_message->setText(message);
    layout()->activate();
    repaint();
}

} // namespace zek::keelson
