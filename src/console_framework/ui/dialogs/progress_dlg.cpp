#include "console_framework/ui/dialogs/progress_dlg.h"

#include "console_framework/ui/dialogs/message_label.h"

#include <QGuiApplication>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zek::keelson {

cProgressDlg::cProgressDlg(QWidget* parent, const QString& caption, const QString& activity, int range)
    : ModelessDialog(caption, parent), m_activity(makeMessageLabel(activity, this)), m_bar(new QProgressBar(this))
{
    m_activity->setWordWrap(true);
    m_bar->setObjectName("progress");
    SetRange(range);
    SetProgress(0);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &cProgressDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_activity);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    showNow();
}

cProgressDlg::~cProgressDlg()
{
    setWaitCursor(false);
}

void cProgressDlg::SetRange(int maximum)
{
    m_bar->setRange(0, std::max(maximum, 0));
}

void cProgressDlg::SetProgress(int position)
{
    m_bar->setValue(std::clamp(position, 0, m_bar->maximum()));
}

void cProgressDlg::SetActivity(const QString& activity)
{
    m_activity->setText(activity);
    // A longer text, such as a count under the activity, makes the window taller rather than being clipped.
    if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
        resize(width(), needed);
    m_activity->repaint();
}

void cProgressDlg::reject()
{
    m_cancelled = true;
    ModelessDialog::reject();
}

void cProgressDlg::setVisible(bool visible)
{
    setWaitCursor(visible);
    ModelessDialog::setVisible(visible);
}

void cProgressDlg::setWaitCursor(bool on)
{
    if (on == m_waitCursor)
        return;
    m_waitCursor = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zek::keelson
