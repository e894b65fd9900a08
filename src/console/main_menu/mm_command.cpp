#include "console/main_menu/mm_command.h"

#include "console/bridgedeck_frame.h"
#include "console/main_menu/main_menu_frame.h"
#include "platform/ui/form.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zek::bridgedeck {

cMMCommand::cMMCommand()
    : m_exitButton(named<QPushButton>("exit", suiteIcon("console-exit"), "Exit")),
      m_exit(*m_exitButton, [this] { cMainMenuFrame::of(*this).mainWindow().requestClose(); })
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
    m_exit.request();
}

void cMMCommand::enableExit(bool enable)
{
    m_exit.enable(enable);
}

} // namespace zek::bridgedeck
