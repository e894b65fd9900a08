// The version of a recorder's software.
#pragma once

#include <QStringView>

#include <array>

namespace zek::keelson {

class cVersion {
public:
    /// Accepts "2.3", "v2.3a", "V.2i3" and the like; one number or three are invalid.
    explicit cVersion(QStringView text);
    explicit cVersion(const char* text);
    /// From a version field of four characters, which needs no terminator.
    explicit cVersion(const std::array<char, 4>& field);

    bool IsValid() const { return m_valid; }
    int majorNumber() const { return m_major; }
    int minorNumber() const { return m_minor; }

    /// A feature reached the pre-releases (major number 0) and the releases at different points:
    /// true for 0.`preReleaseMinor` or later, and for `major`.`minor` or later.
    bool IsAtLeast(int preReleaseMinor, int major, int minor) const;

private:
    int m_major = 0;
    int m_minor = 0;
    bool m_valid = false;
};

} // namespace zek::keelson
