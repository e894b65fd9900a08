#include "error_handler/error_log.h"

#include "platform/core/bytes.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"

#include <QFile>

#include <algorithm>

namespace zek::mishap {

namespace {

constexpr int headerSize = 28;
constexpr int defaultCapacity = 10;
constexpr int noSlot = -1;

void require(bool succeeded, const QString& path)
{
    if (!succeeded)
        throw LogFailure(path);
}

struct Header {
    static std::optional<Header> parse(QByteArrayView bytes, int expectedEntrySize)
    {
        ByteReader in(bytes);
        Header header;
        header.next = in.i32();
        header.first = in.i32();
        header.last = in.i32();
        const int maxIndex = in.i32();
        header.count = in.i32();
        header.capacity = in.i32();
        header.entrySize = in.i32();

        if (!in.ok() || header.capacity < 1 || header.capacity > cErrorLog::maxCapacity)
            return std::nullopt;
        const auto isSlot = [&](int slot) { return slot >= 0 && slot < header.capacity; };
        const bool endsFit = header.count == 0 ? header.first == noSlot && header.last == noSlot
                                               : isSlot(header.first) && isSlot(header.last);
        const bool sound = endsFit && isSlot(header.next) && maxIndex == header.capacity - 1 && header.count >= 0 &&
                           header.count <= header.capacity && header.entrySize == expectedEntrySize;
        return sound ? std::optional(header) : std::nullopt;
    }

    QByteArray toBytes() const
    {
        return ByteWriter()
            .i32(next)
            .i32(first)
            .i32(last)
            .i32(capacity - 1)
            .i32(count)
            .i32(capacity)
            .i32(entrySize)
            .take();
    }

    qint64 offsetOf(int slot) const { return headerSize + qint64(slot) * entrySize; }

    /// Takes account of an entry that was written to the next slot.
    void advance()
    {
        if (first == noSlot)
            first = next;
        else if (first == next)
            first = (first + 1) % capacity;
        last = next;
        next = (next + 1) % capacity;
        count = std::min(count + 1, capacity);
    }

    int next = 0;
    int first = noSlot;
    int last = noSlot;
    int count = 0;
    int capacity = defaultCapacity;
    int entrySize = 0;
};

NamedLock lockLog(const QString& path)
{
    NamedLock lock("QWVFileMutex", noTimeout);
    require(lock.isHeld(), path);
    return lock;
}

/// Opens or creates the log and gives its header; a file without a sound one is emptied.
Header Open(QFile& file, int entrySize)
{
    require(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered), file.fileName());
    if (const auto header = Header::parse(file.read(headerSize), entrySize))
        return *header;

    const Header fresh{.entrySize = entrySize};
    require(file.error() == QFile::NoError && file.resize(0) && file.seek(0) &&
                file.write(fresh.toBytes()) == headerSize,
            file.fileName());
    return fresh;
}

/// `index` counts from the oldest entry.
std::optional<QByteArray> ReadEntry(QFile& file, const Header& header, int index)
{
    if (!file.seek(header.offsetOf((header.first + index) % header.capacity)))
        return std::nullopt;
    const QByteArray entry = file.read(header.entrySize);
    return entry.size() == header.entrySize ? std::optional(entry) : std::nullopt;
}

} // namespace

void cErrorLog::Append(const QByteArray& entry) const
{
    const NamedLock lock = lockLog(m_path);
    QFile file(m_path);
    Header header = Open(file, m_entrySize);
    require(file.seek(header.offsetOf(header.next)) && file.write(entry) == m_entrySize, m_path);
    header.advance();
    require(file.seek(0) && file.write(header.toBytes()) == headerSize, m_path);
}

void cErrorLog::setCapacity(int capacity) const
{
    const NamedLock lock = lockLog(m_path);
    QFile file(m_path);
    const Header old = Open(file, m_entrySize);
    QByteArrayList entries;
    for (int index = 0; index < old.count; ++index) {
        if (const auto entry = ReadEntry(file, old, index))
            entries.append(*entry);
    }
    if (entries.size() > capacity)
        entries = entries.last(capacity);

    Header header{.capacity = capacity, .entrySize = m_entrySize};
    for (qsizetype kept = 0; kept < entries.size(); ++kept)
        header.advance();
    // A resized log has all its slots, and one blank after the last.
    ByteWriter out;
    out.bytes(header.toBytes()).bytes(entries.join()).padTo(header.offsetOf(capacity)).u8(' ');
    require(bool(replaceFile(m_path, out.data())), m_path);
}

} // namespace zek::mishap
