// Tells whether a request went unanswered while the watch lived: the recorder may have carried it out all the same.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

/// A request that was refused was not carried out; one that got no answer may well have been.
class UnansweredWatch {
public:
    bool seen() const { return cCommBase::UnansweredCount() != m_before; }

private:
    int m_before = cCommBase::UnansweredCount();
};

} // namespace zek::linkwell
