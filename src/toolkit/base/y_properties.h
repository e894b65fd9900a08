// An ordered list of keys and values with a header comment.
#pragma once

#include "toolkit/base/y_serializable.h"

#include <QString>
#include <QStringList>

namespace zek {

/// Keys are compared as `YString`s, so without regard to case; an empty key is never found.
class YProperties : public YSerializable, public YStreamable {
public:
    YProperties() = default;
    explicit YProperties(YFileReader& reader);
    /// Like `copy`, copying and assignment leave the header text out.
    YProperties(const YProperties& other) : YSerializable(), YStreamable() { copy(other); }
    YProperties& operator=(const YProperties& other);

    void copy(const YProperties& other);

    int getPropertyCount() const { return static_cast<int>(m_keys.size()); }
    /// -1 when absent.
    int getKeyIndex(const QString& key) const;
    QString getKey(int index) const { return m_keys.value(index); }
    QString getProperty(int index) const { return m_values.value(index); }
    /// Empty when absent.
    QString getProperty(const QString& key) const { return getProperty(getKeyIndex(key)); }

    /// Replaces the value of an existing key, else appends the pair.
    void addProperty(const QString& key, const QString& value);
    /// Replaces the value of an existing key only.
    void setProperty(const QString& key, const QString& value);
    void removeProperty(const QString& key);
    void setHeaderText(const QString& text) { m_headerText = text; }

    /// Both ways of reading append to the pairs already held.
    bool read(YFileReader& reader) override;
    void write(YFileWriter& writer) override;
    void writeObject(Archive& archive) const override;
    void readObject(Archive& archive) override;

private:
    QStringList m_keys;
    QStringList m_values;
    QString m_headerText;
};

} // namespace zek
