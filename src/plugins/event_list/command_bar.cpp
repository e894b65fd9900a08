#include "plugins/event_list/command_bar.h"

#include "console_framework/core/update_hints.h"
#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_view.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zek::annalist {

cEventListCommView::cEventListCommView()
    : m_refresh(addButton("refresh", "&Refresh")), m_erase(addButton("erase", "&Erase")),
      m_print(addButton("print", "&Print")), m_close(addButton("close", "Close"))
{
    const auto onView = [this](void (cEventListView::*operation)()) {
        return [this, operation] {
            if (cEventListView* view = frame()->eventView())
                (view->*operation)();
        };
    };
    connect(m_refresh, &QPushButton::clicked, this, onView(&cEventListView::EventListRefresh));
    connect(m_erase, &QPushButton::clicked, this, onView(&cEventListView::EventListErase));
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (cEventListView* view = frame()->eventView())
            view->EventListPrint();
    });
    connect(m_close, &QPushButton::clicked, this, &cEventListCommView::OnClose);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    for (QPushButton* button : {m_refresh, m_erase, m_print})
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(m_close);
}

QPushButton* cEventListCommView::addButton(const char* name, const char* text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setMinimumWidth(button->sizeHint().width() + 16);
    return button;
}

void cEventListCommView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() == keelson::HintConnected || hint.id() == keelson::HintDisconnected)
        EnableLinkButtons(hint.id() == keelson::HintConnected);
}

void cEventListCommView::OnClose()
{
    m_closePending = !m_viewComplete;
    if (!m_closePending)
        frame()->CloseView(this);
}

void cEventListCommView::EnableLinkButtons(bool on)
{
    m_connected = on;
    updateButtons();
}

void cEventListCommView::SetViewComplete(bool complete)
{
    m_viewComplete = complete;
    updateButtons();
    if (complete && m_closePending)
        OnClose();
}

void cEventListCommView::updateButtons()
{
    m_refresh->setEnabled(m_connected && m_viewComplete);
    m_erase->setEnabled(m_connected && m_viewComplete);
    m_print->setEnabled(m_viewComplete);
    m_close->setEnabled(m_viewComplete);
}

cEventListFrame* cEventListCommView::frame() const
{
    return static_cast<cEventListFrame*>(GetParentFrame());
}

} // namespace zek::annalist
