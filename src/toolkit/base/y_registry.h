// Text settings under one application key of the registry.
#pragma once

#include <QString>
#include <QStringList>

namespace zek {

/// A dotted name such as "display.colors.background" addresses a value in a subkey. Failures are silent.
class YRegistry {
public:
    enum Context : int { CurrentUser, LocalMachine };

    YRegistry(int context, const QString& company, const QString& application);

    /// A value that is no `Context` changes nothing.
    void setContext(int context);
    void setParent(const QString& company, const QString& application);

    bool exists() const;
    /// Creates the key when it is missing.
    void addProperty(const QString& name, const QString& value) const;
    /// Nothing when the key is missing.
    void setProperty(const QString& name, const QString& value) const;
    /// Empty when the key or the value is missing.
    QString getProperty(const QString& name) const;
    QStringList enumSubKeys() const;

private:
    Context m_context = CurrentUser;
    QString m_path;
};

} // namespace zek
