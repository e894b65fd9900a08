#include "toolkit/base/y_registry.h"

#include "platform/core/registry/registry.h"

namespace zek {

namespace {

RegistryKey keyAt(YRegistry::Context context, const QString& path)
{
    return context == YRegistry::LocalMachine ? RegistryKey::machine(path) : RegistryKey::user(path);
}

/// The path of the key that holds the value with this dotted name.
QString keyPathOf(const QString& applicationPath, const QString& name)
{
    QStringList levels = name.split('.');
    levels.removeLast();
    levels.prepend(applicationPath);
    return levels.join('\\');
}

QString valueNameOf(const QString& name)
{
    return name.section('.', -1);
}

} // namespace

YRegistry::YRegistry(int context, const QString& company, const QString& application)
{
    setContext(context);
    setParent(company, application);
}

void YRegistry::setContext(int context)
{
    if (context == CurrentUser || context == LocalMachine)
        m_context = static_cast<Context>(context);
}

void YRegistry::setParent(const QString& company, const QString& application)
{
    if (company.isEmpty())
        return;
    m_path = "Software\\" + company;
    if (!application.isEmpty())
        m_path += '\\' + application;
}

bool YRegistry::exists() const
{
    return !m_path.isEmpty() && keyAt(m_context, m_path).exists();
}

void YRegistry::addProperty(const QString& name, const QString& value) const
{
    if (!name.isEmpty())
        keyAt(m_context, keyPathOf(m_path, name)).setText(valueNameOf(name), value);
}

void YRegistry::setProperty(const QString& name, const QString& value) const
{
    if (keyAt(m_context, keyPathOf(m_path, name)).exists())
        addProperty(name, value);
}

QString YRegistry::getProperty(const QString& name) const
{
    if (name.isEmpty())
        return {};
    return keyAt(m_context, keyPathOf(m_path, name)).text(valueNameOf(name)).value_or(QString());
}

QStringList YRegistry::enumSubKeys() const
{
    return keyAt(m_context, m_path).childNames();
}

} // namespace zek
