#include "toolkit/base/y_properties.h"

#include "platform/core/archive.h"
#include "toolkit/base/streams/y_file_reader.h"
#include "toolkit/base/streams/y_file_writer.h"
#include "toolkit/base/values/y_string.h"

namespace zek {

namespace {

constexpr int Schema = 1;

} // namespace

YProperties::YProperties(YFileReader& reader)
{
    YProperties::read(reader);
}

YProperties& YProperties::operator=(const YProperties& other)
{
    copy(other);
    return *this;
}

void YProperties::copy(const YProperties& other)
{
    m_keys = other.m_keys;
    m_values = other.m_values;
}

int YProperties::getKeyIndex(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    const YString wanted(key);
    for (int index = 0; index < getPropertyCount(); ++index) {
        if (wanted.equals(m_keys[index]))
            return index;
    }
    return -1;
}

void YProperties::addProperty(const QString& key, const QString& value)
{
    if (const int index = getKeyIndex(key); index >= 0) {
        m_values[index] = value;
    } else {
        m_keys.append(key);
        m_values.append(value);
    }
}

void YProperties::setProperty(const QString& key, const QString& value)
{
    if (const int index = getKeyIndex(key); index >= 0)
        m_values[index] = value;
}

void YProperties::removeProperty(const QString& key)
{
    if (const int index = getKeyIndex(key); index >= 0) {
        m_keys.removeAt(index);
        m_values.removeAt(index);
    }
}

bool YProperties::read(YFileReader& reader)
{
    const QString separator = "=";
    while (reader.ready()) {
        const QString line = reader.readLine();
        if (line.startsWith('#') || line.startsWith('!')) {
            m_headerText = line;
            continue;
        }

        const YString pair = YString(line.section("//", 0, 0)).trim();
        if (pair.isEmpty())
            continue;
        m_keys.append(pair.token(0, separator).trim());
        m_values.append(pair.token(1, separator).trim());
    }
    return true;
}

void YProperties::write(YFileWriter& writer)
{
    writer.writeLine(m_headerText.isEmpty() ? QString() : '#' + m_headerText);
    for (int index = 0; index < getPropertyCount(); ++index)
        writer.writeLine(m_keys[index] + '=' + m_values[index]);
}

void YProperties::writeObject(Archive& archive) const
{
    archive.ioSchema(Schema);
    archive.write(m_keys);
    archive.write(m_values);
}

void YProperties::readObject(Archive& archive)
{
    if (archive.ioSchema(Schema) > Schema)
        return;
    QStringList keys;
    QStringList values;
    archive.io(keys, values);
    values.resize(keys.size());
    m_keys += keys;
    m_values += values;
}

} // namespace zek
