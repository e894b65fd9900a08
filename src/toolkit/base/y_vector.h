// An ordered list of pointers that does not own what they point to.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zek {

/// An index out of range is never an error: it gives null, -1 or false.
template <typename T>
class YVector {
public:
    YVector() = default;
    explicit YVector(int capacity) { ensureCapacity(capacity); }
    YVector(std::initializer_list<T*> elements) : m_elements(elements) {}
    YVector(std::vector<T*> elements) : m_elements(std::move(elements)) {}

    bool operator==(const YVector&) const = default;

    int size() const { return static_cast<int>(m_elements.size()); }
    int capacity() const { return static_cast<int>(m_elements.capacity()); }
    bool isEmpty() const { return m_elements.empty(); }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }
    auto rbegin() const { return m_elements.rbegin(); }
    auto rend() const { return m_elements.rend(); }

    void ensureCapacity(int count) { m_elements.reserve(std::max(count, 0)); }

    /// Makes room for `count` elements and drops those beyond; it never adds any.
    void setSize(int count)
    {
        if (isValidIndex(count))
            m_elements.resize(count);
        ensureCapacity(count);
    }

    T* getElement(int index) const { return isValidIndex(index) ? m_elements[index] : nullptr; }
    T* operator[](int index) const { return getElement(index); }

    void setElement(int index, T* element)
    {
        if (isValidIndex(index))
            m_elements[index] = element;
    }

    int indexOf(const T* element, int from = 0) const
    {
        const auto found = std::find(begin() + std::clamp(from, 0, size()), end(), element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool contains(const T* element) const { return indexOf(element) >= 0; }

    void addElement(T* element) { m_elements.push_back(element); }

    /// Adds the element unless it is there already; true when it was added.
    bool mergeElement(T* element)
    {
        if (contains(element))
            return false;
        addElement(element);
        return true;
    }

    /// True when the element was there.
    bool removeElement(const T* element) { return removeElementAt(indexOf(element)); }

    bool removeElementAt(int index)
    {
        if (!isValidIndex(index))
            return false;
        m_elements.erase(begin() + index);
        return true;
    }

    void removeAll() { m_elements.clear(); }

    void append(const YVector& other)
    {
        // By index, as `other` may be this vector.
        for (int index = 0, count = other.size(); index < count; ++index)
            addElement(other[index]);
    }

    void copy(const YVector& other) { *this = other; }

    /// One place toward the tail. Like the three below, true when the order changed.
    bool lower(const T* element) { return move(indexOf(element), indexOf(element) + 1); }
    /// One place toward the head.
    bool raise(const T* element) { return move(indexOf(element), indexOf(element) - 1); }
    bool toHead(const T* element) { return move(indexOf(element), 0); }
    bool toTail(const T* element) { return move(indexOf(element), size() - 1); }

    /// `less` takes two element pointers.
    template <typename Less>
    void sort(Less less)
    {
        std::stable_sort(m_elements.begin(), m_elements.end(), less);
    }

private:
    bool isValidIndex(int index) const { return index >= 0 && index < size(); }

    bool move(int from, int to)
    {
        if (from == to || !isValidIndex(from) || !isValidIndex(to))
            return false;
        T* const element = m_elements[from];
        m_elements.erase(begin() + from);
        m_elements.insert(begin() + to, element);
        return true;
    }

    std::vector<T*> m_elements;
};

using YVectorBuffer = YVector<void>;

} // namespace zek
