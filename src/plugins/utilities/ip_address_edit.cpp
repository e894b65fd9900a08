#include "plugins/utilities/ip_address_edit.h"

#include "plugins/utilities/notify_settings.h"

#include <QRegularExpressionValidator>

namespace zek::toolhall {

IpAddressEdit::IpAddressEdit(QWidget* parent) : QLineEdit(parent)
{
    // Up to four numbers of up to three digits; a field above 255 is refused as it is typed.
    const QString octet = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?";
    setValidator(new QRegularExpressionValidator(QRegularExpression(QString("%1(\\.%1){0,3}").arg(octet)), this));
    setMaximumWidth(fontMetrics().horizontalAdvance("000.000.000.000") + 16);
}

std::optional<std::uint32_t> IpAddressEdit::address() const
{
    const QStringList parts = text().split('.');
    if (parts.size() != 4 || std::ranges::any_of(parts, &QString::isEmpty))
        return std::nullopt;
    return parseAddress(text());
}

void IpAddressEdit::setAddress(std::uint32_t address)
{
    setText(addressText(address));
}

} // namespace zek::toolhall
