#include "console_framework/ui/frames/close_button.h"

namespace zek::keelson {

cCloseButton::cCloseButton(QPushButton& button, std::function<void()> close)
    : m_button(&button), m_close(std::move(close))
{
}

void cCloseButton::request()
{
    m_pending = !isEnabled();
    if (!m_pending)
        m_close();
}

void cCloseButton::enable(bool on)
{
    if (!m_button)
        return;
    m_button->setEnabled(on);
    if (on && m_pending)
        request();
    if (m_enabled)
        m_enabled();
}

} // namespace zek::keelson
