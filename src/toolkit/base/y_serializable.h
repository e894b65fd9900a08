// The two interfaces through which value classes persist: the archive form and the text form.
#pragma once

namespace zek {

class Archive;
class YFileReader;
class YFileWriter;

/// A value that an object keeps as a member and archives with its other fields.
class YSerializable {
public:
    virtual ~YSerializable() = default;

    virtual void writeObject(Archive& archive) const = 0;
    virtual void readObject(Archive& archive) = 0;

    /// Writes or reads, as the archive's direction says.
    void serialize(Archive& archive);
};

/// A value with a text form.
class YStreamable {
public:
    virtual ~YStreamable() = default;

    virtual bool read(YFileReader& reader) = 0;
    virtual void write(YFileWriter& writer) = 0;
};

} // namespace zek
