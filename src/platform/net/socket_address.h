// The system's form of an IPv4 address and port, for this library's own use.
#pragma once

#include <netinet/in.h>

#include <cstdint>

namespace zek::net {

inline sockaddr_in socketAddress(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_addr.s_addr = htonl(address);
    result.sin_port = htons(port);
    return result;
}

} // namespace zek::net
