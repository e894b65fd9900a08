#include "viewer/shell/frame/status_bar.h"

#include "platform/ui/form.h"

#include <QLabel>

namespace zek::sarvex {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), m_panes{named<QLabel>("messagePane"), named<QLabel>("indicatorPane")}
{
    constexpr int indicatorWidth = 200;
    for (QLabel* pane : m_panes) {
        pane->setTextFormat(Qt::PlainText);
        pane->setIndent(4);
    }
    m_panes[messagePane]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_panes[indicatorPane]->setFixedWidth(indicatorWidth);
    addWidget(m_panes[messagePane], 1);
    addPermanentWidget(m_panes[indicatorPane]);
}

void StatusBar::SetPaneText(int pane, const QString& text)
{
    // A command's prompt would cover the message pane.
    if (pane == messagePane)
        clearMessage();
    if (QLabel* label = paneLabel(pane))
        label->setText(text);
}

QString StatusBar::GetPaneText(int pane) const
{
    return paneLabel(pane) ? paneLabel(pane)->text() : QString();
}

QLabel* StatusBar::paneLabel(int pane) const
{
    return pane >= 0 && pane < std::ssize(m_panes) ? m_panes[pane] : nullptr;
}

} // namespace zek::sarvex
