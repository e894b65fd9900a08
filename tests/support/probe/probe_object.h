// An automation object for testing the platform layer: "Test.Probe" in this library, "Test.Remote" in `probe`.
#pragma once

#include "platform/core/automation/automation.h"

namespace zek::test {

class ProbeObject : public automation::Object {
public:
    ProbeObject();
};

} // namespace zek::test
