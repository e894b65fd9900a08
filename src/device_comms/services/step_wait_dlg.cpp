#include "device_comms/services/step_wait_dlg.h"

#include "console_framework/ui/controls/label.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace zek::linkwell {

namespace {

constexpr int fontSize = 20;

} // namespace

cStepWaitDlg::cStepWaitDlg(const QString& text, int steps, QWidget* parent)
    : ModelessDialog({}, parent), m_bar(new QProgressBar(this))
{
    auto* label = new keelson::CLabel(text, this);
    label->setObjectName("text");
    label->SetFontSize(fontSize);
    m_bar->setObjectName("bar");
    m_bar->setRange(0, steps);
    m_bar->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(m_bar);
    setWindowModality(Qt::ApplicationModal);
    showNow();
}

void cStepWaitDlg::Step()
{
    m_bar->setValue(m_bar->value() + 1);
}

} // namespace zek::linkwell
