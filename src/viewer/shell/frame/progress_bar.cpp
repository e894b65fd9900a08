#include "viewer/shell/frame/progress_bar.h"

#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/sarvex_app.h"

#include <QLabel>
#include <QProgressBar>

namespace zek::sarvex {
namespace {

/// Work that takes less than this is over before its bar is painted.
constexpr int paintIntervalMs = 50;

} // namespace

CProgressBar::CProgressBar(const QString& message, int sizePercent, int maximum, int pane)
{
    CreateInPane(message, sizePercent, maximum, pane);
}

CProgressBar::~CProgressBar()
{
    RestorePane();
    delete m_bar;
}

bool CProgressBar::CreateInPane(const QString& message, int sizePercent, int maximum, int pane)
{
    StatusBar* statusBar = mainFrame() ? mainFrame()->GetStatusBar() : nullptr;
    if (m_bar || !statusBar || !statusBar->paneLabel(pane))
        return false;

    m_statusBar = statusBar;
    m_message = message;
    m_previousText = statusBar->GetPaneText(pane);
    m_sizePercent = sizePercent;
    m_pane = pane;
    m_bar = new QProgressBar(statusBar->paneLabel(pane));
    m_bar->setTextVisible(false);
    SetLimits(0, maximum);
    Layout();
    m_sincePaint.start();
    return true;
}

bool CProgressBar::SetLimits(int lower, int upper, int step)
{
    if (!m_bar)
        return false;
    m_bar->setRange(lower, std::max(upper, lower + 1));
    m_step = step;
    return true;
}

void CProgressBar::SetText(const QString& message)
{
    m_message = message;
    if (m_bar)
        Layout();
}

void CProgressBar::SetPos(int position)
{
    m_position = position;
    if (!m_bar || (!m_bar->isHidden() && m_sincePaint.elapsed() < paintIntervalMs))
        return;
    Layout();
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
    m_statusBar->repaint();
    m_sincePaint.start();
}

void CProgressBar::RestorePane()
{
    if (!m_bar)
        return;
    m_bar->hide();
    m_statusBar->SetPaneText(m_pane, m_pane == StatusBar::messagePane ? QString() : m_previousText);
}

void CProgressBar::Layout()
{
    m_statusBar->SetPaneText(m_pane, m_message);
    const QWidget& pane = *m_bar->parentWidget();
    const int left = m_message.isEmpty() ? 0 : pane.fontMetrics().horizontalAdvance(m_message + "    ");
    const int inset = pane.height() / 10;
    m_bar->setGeometry(left, inset, std::max(pane.width() - left, 0) * m_sizePercent / 100, pane.height() - 2 * inset);
    m_bar->show();
}

} // namespace zek::sarvex
