#include "console/main_menu/mm_command.h"

#include "console/bridgedeck_frame.h"
#include "console/main_menu/main_menu_frame.h"
#include "platform/ui/form.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zek::bridgedeck {

cMMCommand::cMMCommand() : m_exit(named<QPushButton>("exit", suiteIcon("console-exit"), "Exit"))
{
    constexpr int sideMargin = 12;
    connect(m_exit, &QPushButton::clicked, this, &cMMCommand::OnExit);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->addStretch();
    layout->addWidget(m_exit);
}

void cMMCommand::OnExit()
{
    m_exitPending = !m_exit->isEnabled();
    if (!m_exitPending)
        cMainMenuFrame::of(*this).mainWindow().requestClose();
}

void cMMCommand::enableExit(bool enable)
{
    m_exit->setEnabled(enable);
    if (enable && m_exitPending)
        OnExit();
}

} // namespace zek::bridgedeck
