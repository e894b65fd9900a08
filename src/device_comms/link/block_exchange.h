// The exchange whose reply is one block of a fixed layout.
#pragma once

#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

template <typename Block>
Result cCommBase::readBlock(Block& block, const sPBReadFromIED& exchange, const QByteArray& request, AccessCheck access)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(request, reply, exchange, access))
        return failure;
    block = decode<Block>(reply + encode(block).mid(reply.size()));
    return result::Ok;
}

} // namespace zek::linkwell
