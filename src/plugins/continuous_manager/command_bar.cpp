#include "plugins/continuous_manager/command_bar.h"

#include "console_framework/core/update_hints.h"
#include "plugins/continuous_manager/cdr_frame.h"

#include <QHBoxLayout>

namespace zek::longtape {

cCDRMgrCommView::cCDRMgrCommView()
    : m_closeButton(new QPushButton("Close")), m_close(*m_closeButton, [this] { frame()->CloseView(this); })
{
    m_closeButton->setObjectName("close");
    connect(m_closeButton, &QPushButton::clicked, this, &cCDRMgrCommView::OnClose);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    m_close.enable(false);
}

void cCDRMgrCommView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() == keelson::HintConnected || hint.id() == keelson::HintDisconnected)
        frame()->UpdateRHS();
}

void cCDRMgrCommView::OnClose()
{
    m_close.request();
}

cCDRMgrFrame* cCDRMgrCommView::frame() const
{
    return static_cast<cCDRMgrFrame*>(GetParentFrame());
}

} // namespace zek::longtape
