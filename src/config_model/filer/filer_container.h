// An object that declares sections, takes in the objects read for them and offers those to be written.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/filer/filer_sections.h"

#include <array>
#include <map>

namespace zek::voran {

/// A plain container overrides `ConstructChild` alone and finds its objects in `instances`.
class cFilerContainer : public CFiler {
public:
    cFilerContainer() = default;
    cFilerContainer(const cFilerContainer&) = delete;
    cFilerContainer& operator=(const cFilerContainer&) = delete;

    const CFilerSection* GetSection(int classNumber) const override;
    /// Sections are written in the order they were added. `section` must outlive the container.
    void AddFilerSection(const CFilerSection& section) { m_sections.add(section); }

    cFilerSections& sections() { return m_sections; }
    const cFilerSections& sections() const { return m_sections; }

    /// The objects of a class that were read, or are to be written.
    FilerList& instances(int classNumber) { return m_instances[classNumber]; }

    static constexpr std::array<const char*, 5> strFilerError{
        "UNDEFINED ERROR", "Unable to open File", "Error reading File", "Error writing File", "File has invalid CRC"};
    static QString ErrorString(eFilerError error);

    /// How many meter numbers one channel group takes up.
    static int GetMeterSize(int version);

protected:
    friend class cFilerSections;

    /// An empty object for a section that is about to be read.
    virtual std::unique_ptr<CFiler> ConstructChild(int classNumber);
    /// Called before the first section of `lines` is read.
    virtual void beginReading(const QStringList& /*lines*/) {}
    /// The frequency in Hz that delays are converted with at this point of a read.
    virtual int readingFrequency() const { return 0; }
    /// Takes over an object that has just been read.
    virtual void place(int classNumber, std::unique_ptr<CFiler> object);
    virtual std::vector<const CFiler*> objectsToWrite(int classNumber) const;
    /// The containers that the group number of a header selects, from group 1 on.
    virtual std::vector<cFilerContainer*> nestedContainers() const { return {}; }

    /// Becomes the owner of objects that were copied in.
    template <typename Objects>
    void adopt(Objects& objects)
    {
        for (CFiler& object : objects)
            object.setOwner(this);
    }

private:
    cFilerSections m_sections{*this};
    std::map<int, FilerList> m_instances;
};

} // namespace zek::voran
