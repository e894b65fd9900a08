// The base of members that convert their own value to and from the text of a key.
#pragma once

#include <QString>

#include <optional>

namespace zek::voran {

class CFiler;

class CFilerElement {
public:
    virtual ~CFilerElement() = default;

    /// `owner` is the object that holds this field; `systemFrequency` is in Hz. False when the text is no value of the
    /// field's, which then stays as it was.
    virtual bool ConvertIn(CFiler& /*owner*/, const QString& /*text*/, int /*systemFrequency*/) { return true; }

    /// The text for a file of the given settings version; nothing leaves the line out.
    virtual std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const = 0;

protected:
    CFilerElement() = default;
    CFilerElement(const CFilerElement&) = default;
    CFilerElement& operator=(const CFilerElement&) = default;
};

} // namespace zek::voran
