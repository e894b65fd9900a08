// The working copy of a right-hand view: a copy of the shown object, of that object's own class, which the view's
// controls and cells edit and which reaches the object when the view saves.
#pragma once

#include "config_model/filer/filer.h"

namespace zek::cfgedit {

/// A blank working copy; a class without a default constructor says how it is made.
template <class Replica>
Replica blankReplica()
{
    return Replica{};
}

/// Gives the view `Base` a working copy of the class `Replica`.
template <class Base, class Replica>
class cReplicaView : public Base {
public:
    using Base::Base;

    voran::CFiler* GetpReplicaCfg() override { return workingCopy(); }
    void copyToReplica(const voran::CFiler& object) override
    {
        if (const auto* same = dynamic_cast<const Replica*>(&object))
            m_replica = *same;
    }
    const Replica& replica() const { return m_replica; }

protected:
    /// Whether the working copy stands for an object now; a view that can show nothing says when.
    virtual bool holdsReplica() const { return true; }
    /// The working copy while it stands for an object, else null: what the controls and cells edit.
    Replica* workingCopy() const { return holdsReplica() ? const_cast<Replica*>(&m_replica) : nullptr; }

    Replica m_replica = blankReplica<Replica>();
};

} // namespace zek::cfgedit
