#include "console/main_menu/mm_command.h"

#include "console/bridgedeck_frame.h"
#include "console/main_menu/main_menu_frame.h"
#include "platform/ui/form.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zek::bridgedeck {

cMMCommand::cMMCommand() : m_exitButton(named<QPushButton>("exit", suiteIcon("console-exit"), "Exit"))
{
    constexpr int sideMargin = 12;
    connect(m_exitButton, &QPushButton::clicked, this, &cMMCommand::OnExit);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->addStretch();
    layout->addWidget(m_exitButton);
}

void cMMCommand::OnExit()
{
    m_exitPending = !m_exitAllowed;
    m_exitButton->setEnabled(!m_exitPending);
    if (!m_exitPending)
        exit();
}

void cMMCommand::enableExit(bool enable)
{
    m_exitAllowed = enable;
    if (enable && m_exitPending)
        OnExit();
}

void cMMCommand::exit()
{
    cMainMenuFrame::of(*this).mainWindow().requestClose();
}

} // namespace zek::bridgedeck
