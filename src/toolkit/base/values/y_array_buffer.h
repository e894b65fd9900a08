// A growable array of raw elements of one size.
#pragma once

#include <cstddef>
#include <vector>

namespace zek {

class YArrayBuffer {
public:
    explicit YArrayBuffer(std::size_t elementSize, std::size_t capacity = 0);

    std::size_t size() const { return m_count; }
    std::size_t capacity() const { return m_bytes.size() / m_elementSize; }
    bool isEmpty() const { return m_count == 0; }
    void* getData() { return m_bytes.data(); }
    const void* getData() const { return m_bytes.data(); }

    /// Sets the capacity and drops the elements beyond it. Throws "Memory Error" when it cannot be had.
    void setSize(std::size_t capacity);
    void ensureCapacity(std::size_t count);

    void addElement(const void* element);
    /// Valid up to the capacity, so that reserved room can be filled in place; null beyond.
    void* elementAt(std::size_t index);
    const void* elementAt(std::size_t index) const;
    void removeAll();

    /// Replaces the contents by `count` elements; nothing for a null source.
    void copy(const void* source, std::size_t count);
    /// Nothing unless the element sizes are equal.
    void copy(const YArrayBuffer& other);

private:
    std::vector<std::byte> m_bytes;
    std::size_t m_elementSize;
    std::size_t m_count = 0;
};

} // namespace zek
