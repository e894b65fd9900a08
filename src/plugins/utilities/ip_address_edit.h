// An edit field for an IPv4 address in dotted form.
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace zek::toolhall {

class IpAddressEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit IpAddressEdit(QWidget* parent = nullptr);

    /// The address, first octet most significant, when all four fields are filled.
    std::optional<std::uint32_t> address() const;
    void setAddress(std::uint32_t address);
};

} // namespace zek::toolhall
