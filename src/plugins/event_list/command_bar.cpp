#include "plugins/event_list/command_bar.h"

#include "console_framework/core/update_hints.h"
#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_view.h"

#include <QHBoxLayout>

namespace zek::annalist {

cEventListCommView::cEventListCommView()
    : m_refresh(addButton("refresh", "Refresh")), m_erase(addButton("erase", "Erase")),
      m_print(addButton("print", "Print")), m_closeButton(addButton("close", "Close")),
      m_close(*m_closeButton, [this] { frame()->CloseView(this); })
{
    const auto onView = [this](auto operation) {
        return [this, operation] {
            if (cEventListView* view = frame()->eventView())
                operation(*view);
        };
    };
    connect(m_refresh, &QPushButton::clicked, this, onView([](cEventListView& view) { view.EventListRefresh(); }));
    connect(m_erase, &QPushButton::clicked, this, onView([](cEventListView& view) { view.EventListErase(); }));
    connect(m_print, &QPushButton::clicked, this, onView([](cEventListView& view) { view.EventListPrint(); }));
    connect(m_closeButton, &QPushButton::clicked, this, &cEventListCommView::OnClose);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    for (QPushButton* button : {m_refresh, m_erase, m_print})
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    m_close.onEnabled([this] { updateButtons(); });
    m_close.enable(false);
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
    if (hint.id() != keelson::HintConnected && hint.id() != keelson::HintDisconnected)
        return;
    m_connected = hint.id() == keelson::HintConnected;
    updateButtons();
}

void cEventListCommView::OnClose()
{
    m_close.request();
}

void cEventListCommView::updateButtons()
{
    m_refresh->setEnabled(m_connected && m_close.isEnabled());
    m_erase->setEnabled(m_connected && m_close.isEnabled());
    m_print->setEnabled(m_close.isEnabled());
}

cEventListFrame* cEventListCommView::frame() const
{
    return static_cast<cEventListFrame*>(GetParentFrame());
}

} // namespace zek::annalist
