// How the viewer gets an object of the math server.
#pragma once

#include "platform/core/automation/automation.h"

namespace zek::sarvex {

/// Null without the math server; whatever needs it then stays silent.
template <typename Interface>
std::shared_ptr<Interface> createMathObject()
{
    try {
        return automation::create<Interface>(Interface::progId);
    } catch (const automation::Error&) {
        return nullptr;
    }
}

} // namespace zek::sarvex
