// The archive form of a template's lists of descriptions.
#pragma once

#include "platform/core/archive.h"

namespace zek::sarvex {

/// A count, then each element as an object behind its class tag. Null entries of a file are dropped.
template <typename Info>
void serializeList(Archive& archive, std::vector<Info>& list)
{
    const std::size_t count = archive.ioCount(list.size(), sizeof(std::uint16_t));
    if (archive.isStoring()) {
        for (Info& info : list) {
            archive.writeObject(&info);
        }
        return;
    }
    list.clear();
    for (std::size_t index = 0; index < count; ++index) {
        if (const auto info = archive.readObject<Info>()) {
            list.push_back(std::move(*info));
        }
    }
}

} // namespace zek::sarvex
