#include "platform/core/archive.h"

#include "platform/core/text.h"

#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>
#include <mutex>

namespace zek {
namespace {

using Cause = ArchiveException::Cause;

constexpr std::uint16_t nullTag = 0;
constexpr std::uint16_t newClassTag = 0xFFFF;
constexpr std::uint16_t knownClassFlag = 0x8000;
/// A slot number that needs more than 15 bits follows this tag as 32 bits.
constexpr std::uint16_t longSlotTag = 0x7FFF;
constexpr std::uint32_t longKnownClassFlag = 0x80000000;
constexpr std::uint8_t longLengthMark = 0xFF;
constexpr std::uint16_t longCountMark = 0xFFFF;
/// Deeper nesting than any real archive has; it would only exhaust the stack.
constexpr int maximumDepth = 200;

const char* describe(Cause cause)
{
    switch (cause) {
    case Cause::EndOfFile:
        return "The file ends too early.";
    case Cause::BadIndex:
        return "The file is damaged.";
    case Cause::BadClass:
        return "The file holds an unexpected object.";
    case Cause::BadSchema:
        return "The file is of an unknown version.";
    }
    return "";
}

struct ClassTable {
    std::mutex mutex;
    QHash<QString, const RuntimeClass*> byName;
};

ClassTable& classTable()
{
    static ClassTable table;
    return table;
}

} // namespace

ArchiveException::ArchiveException(Cause cause) : std::runtime_error(describe(cause)), m_cause(cause) {}

RuntimeClass::RuntimeClass(const char* name, std::uint16_t schema, Factory factory, bool versionable)
    : name(name), schema(schema), factory(factory), versionable(versionable)
{
    const std::lock_guard lock(classTable().mutex);
    classTable().byName.insert(QString::fromLatin1(name), this);
}

RuntimeClass::~RuntimeClass()
{
    const std::lock_guard lock(classTable().mutex);
    classTable().byName.remove(QString::fromLatin1(name));
}

const RuntimeClass* RuntimeClass::find(const QString& name)
{
    const std::lock_guard lock(classTable().mutex);
    return classTable().byName.value(name);
}

std::unique_ptr<Serializable> RuntimeClass::create() const
{
    return factory ? factory() : nullptr;
}

Archive::Archive(QByteArray bytes) : m_bytes(std::move(bytes)), m_storing(false) {}

void Archive::ioRaw(void* data, qsizetype size)
{
    if (size == 0)
        return;
    if (m_storing) {
        m_bytes.append(static_cast<const char*>(data), size);
    } else {
        std::memcpy(data, m_bytes.constData() + m_position, checkedCount(size));
    }
    m_position += size;
}

void Archive::io(bool& value)
{
    ioAs<std::uint8_t>(value);
}

void Archive::io(QByteArray& bytes)
{
    if (m_storing) {
        write(std::uint8_t(std::min<qsizetype>(bytes.size(), longLengthMark)));
        if (bytes.size() >= longLengthMark)
            ioCount(bytes.size());
    } else {
        const auto length = read<std::uint8_t>();
        bytes.resize(qsizetype(length == longLengthMark ? ioCount(0) : checkedCount(length)));
    }
    ioRaw(bytes.data(), bytes.size());
}

void Archive::io(QString& text)
{
    QByteArray bytes = toAnsi(text);
    io(bytes);
    if (!m_storing)
        text = fromAnsi(bytes);
}

void Archive::io(QStringList& texts)
{
    texts.resize(qsizetype(ioCount(texts.size())));
    for (QString& text : texts)
        io(text);
}

std::int32_t Archive::ioSchema(std::int32_t current)
{
    io(current);
    return current;
}

std::size_t Archive::ioCount(std::size_t count, std::size_t leastBytesPerItem)
{
    auto shortCount = std::uint16_t(std::min<std::size_t>(count, longCountMark));
    auto longCount = std::uint32_t(count);
    io(shortCount);
    if (shortCount == longCountMark)
        io(longCount);
    else
        longCount = shortCount;
    return checkedCount(longCount, leastBytesPerItem);
}

std::size_t Archive::checkedCount(std::int64_t count, std::size_t leastBytesPerItem) const
{
    if (!m_storing && (count < 0 || count > remaining() / qsizetype(std::max<std::size_t>(leastBytesPerItem, 1))))
        throw ArchiveException(Cause::EndOfFile);
    return std::size_t(count);
}

void Archive::writeObject(Serializable* object)
{
    if (!object) {
        write(nullTag);
        return;
    }
    writeClass(object->runtimeClass());
    serializeObject(*object, object->runtimeClass().schema);
}

std::unique_ptr<Serializable> Archive::readAnyObject()
{
    const auto tag = read<std::uint16_t>();
    if (tag == nullTag)
        return nullptr;
    const Slot slot = readClass(tag);
    auto object = slot.type->create();
    if (!object)
        throw ArchiveException(Cause::BadClass);
    serializeObject(*object, slot.schema);
    return object;
}

void Archive::writeClass(const RuntimeClass& type)
{
    const auto slot = std::size_t(std::ranges::find(m_slots, &type, &Slot::type) - m_slots.begin());
    if (slot == m_slots.size()) {
        QByteArray name(type.name);
        write(newClassTag);
        write(type.schema);
        write(std::uint16_t(name.size()));
        ioRaw(name.data(), name.size());
        m_slots.push_back({&type, type.schema});
    } else if (slot < longSlotTag) {
        write(std::uint16_t(knownClassFlag | slot));
    } else {
        write(longSlotTag);
        write(std::uint32_t(longKnownClassFlag | slot));
    }
}

Archive::Slot Archive::readClass(std::uint16_t tag)
{
    if (tag != newClassTag) {
        // A tag without the class flag turns into a number beyond every slot.
        const std::size_t slot = tag == longSlotTag     ? read<std::uint32_t>() ^ longKnownClassFlag
                                 : tag & knownClassFlag ? tag ^ knownClassFlag
                                                        : m_slots.size();
        if (slot >= m_slots.size() || !m_slots[slot].type)
            throw ArchiveException(Cause::BadIndex);
        return m_slots[slot];
    }

    const auto schema = read<std::uint16_t>();
    QByteArray name(qsizetype(checkedCount(read<std::uint16_t>())), Qt::Uninitialized);
    ioRaw(name.data(), name.size());
    const RuntimeClass* type = RuntimeClass::find(QString::fromLatin1(name));
    if (!type)
        throw ArchiveException(Cause::BadClass);
    if (schema != type->schema && !type->versionable)
        throw ArchiveException(Cause::BadSchema);
    return m_slots.emplace_back(Slot{type, schema});
}

void Archive::serializeObject(Serializable& object, std::uint16_t schema)
{
    if (m_depth >= maximumDepth)
        throw ArchiveException(Cause::BadIndex);
    m_slots.emplace_back();
    const QScopedValueRollback depth(m_depth, m_depth + 1);
    const QScopedValueRollback currentSchema(m_objectSchema, schema);
    object.Serialize(*this);
}

} // namespace zek
