// The base of every object that is kept as one section of a settings file.
#pragma once

#include <memory>
#include <vector>

namespace zek::voran {

class CFilerSection;
class cFilerContainer;

class CFiler {
public:
    explicit CFiler(cFilerContainer* owner = nullptr) : m_owner(owner) {}
    CFiler(const CFiler&) = default;
    CFiler& operator=(const CFiler&) = default;
    virtual ~CFiler() = default;

    /// The schema of a class; only containers have any.
    virtual const CFilerSection* GetSection(int /*classNumber*/) const { return nullptr; }
    virtual int GetClass() const { return -1; }

    cFilerContainer* owner() const { return m_owner; }
    void setOwner(cFilerContainer* owner) { m_owner = owner; }

private:
    cFilerContainer* m_owner;
};

using FilerList = std::vector<std::unique_ptr<CFiler>>;

/// Takes over an object whose class number has shown it to be an `Object`.
template <typename Object>
std::unique_ptr<Object> takeAs(std::unique_ptr<CFiler> object)
{
    return std::unique_ptr<Object>(static_cast<Object*>(object.release()));
}

} // namespace zek::voran
