// The exception that an error handler throws.
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace zek::mishap {

class cZEKexception : public std::runtime_error {
public:
    cZEKexception(const QString& text, std::uint16_t status) : std::runtime_error(text.toStdString()), m_status(status)
    {
    }

    /// The module in the high byte and the error number in the low byte.
    std::uint16_t status() const noexcept { return m_status; }

    QString text() const { return QString::fromUtf8(what()); }

private:
    std::uint16_t m_status;
};

} // namespace zek::mishap
