#include "toolkit/base/values/y_array_buffer.h"

#include "toolkit/base/y_exception.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace zek {

namespace {

YException memoryError()
{
    return {"YArrayBuffer", "Memory Error"};
}

} // namespace

YArrayBuffer::YArrayBuffer(std::size_t elementSize, std::size_t capacity)
    : m_elementSize(std::max<std::size_t>(elementSize, 1))
{
    setSize(capacity);
}

void YArrayBuffer::setSize(std::size_t capacity)
{
    if (capacity > m_bytes.max_size() / m_elementSize)
        throw memoryError();
    try {
        m_bytes.resize(capacity * m_elementSize);
    } catch (const std::bad_alloc&) {
        throw memoryError();
    }
    m_count = std::min(m_count, capacity);
}

void YArrayBuffer::ensureCapacity(std::size_t count)
{
    if (count > capacity())
        setSize(std::max(count, 2 * capacity()));
}

void YArrayBuffer::addElement(const void* element)
{
    ensureCapacity(m_count + 1);
    std::memcpy(elementAt(m_count++), element, m_elementSize);
}

void* YArrayBuffer::elementAt(std::size_t index)
{
    return const_cast<void*>(std::as_const(*this).elementAt(index));
}

const void* YArrayBuffer::elementAt(std::size_t index) const
{
    return index < capacity() ? &m_bytes[index * m_elementSize] : nullptr;
}

void YArrayBuffer::removeAll()
{
    setSize(0);
}

void YArrayBuffer::copy(const void* source, std::size_t count)
{
    if (!source)
        return;
    // Through a second buffer, as the source may lie in this one.
    YArrayBuffer copied(m_elementSize, count);
    std::copy_n(static_cast<const std::byte*>(source), copied.m_bytes.size(), copied.m_bytes.begin());
    copied.m_count = count;
    *this = std::move(copied);
}

void YArrayBuffer::copy(const YArrayBuffer& other)
{
    if (other.m_elementSize == m_elementSize)
        copy(other.getData(), other.size());
}

} // namespace zek
