// The base of every object that is kept as one section of a settings file.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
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

/// Takes `object` out of the list that owns it; null when it is not there.
template <typename Object>
std::unique_ptr<Object> takeFrom(std::vector<std::unique_ptr<Object>>& list, const Object& object)
{
    const auto found = std::ranges::find(list, &object, &std::unique_ptr<Object>::get);
    if (found == list.end())
        return nullptr;
    std::unique_ptr<Object> taken = std::move(*found);
    list.erase(found);
    return taken;
}

/// The addresses of the objects in a list that holds them by value or by pointer.
template <typename List>
std::vector<const CFiler*> addressesOf(const List& objects)
{
    std::vector<const CFiler*> addresses;
    for (const auto& object : objects) {
        if constexpr (requires { *object; })
            addresses.push_back(&*object);
        else
            addresses.push_back(&object);
    }
    return addresses;
}

template <typename Object>
std::vector<const CFiler*> addressesOf(const std::optional<Object>& object)
{
    return object ? std::vector<const CFiler*>{&*object} : std::vector<const CFiler*>{};
}

} // namespace zek::voran
