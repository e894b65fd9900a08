// A field for one of a device's folders, which follows the device's name until it names a folder in use.
#pragma once

#include <QLineEdit>

namespace zek::bridgedeck {

class DeviceFolderField : public QLineEdit {
    Q_OBJECT

public:
    DeviceFolderField();

    void setFollowing(bool following) { m_following = following; }
    /// True when the field names something that exists, unless it came there by following the name. A name that is
    /// being typed may pass through that of another device, whose folder it must not keep.
    bool namesFolderInUse() const;
    /// Shows the default folder of a new name, if the field still follows.
    void follow(const QString& defaultFolder);

private:
    QString m_followed;
    bool m_following = false;
};

} // namespace zek::bridgedeck
