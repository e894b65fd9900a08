#include "platform/core/registry/registry.h"

#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry_tree.h"
#include "platform/core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>
#include <mutex>

namespace zek {
namespace {

using detail::RegistryNode;
using Tree = std::shared_ptr<const RegistryNode>;

const QString fileName = QStringLiteral("/zek/registry.json");

struct Loaded {
    enum class State { Good, Unreadable, Damaged, Refused };

    QByteArray json;
    Tree tree = std::make_shared<RegistryNode>();
    State state = State::Good;
    /// Why a refused file is not used.
    QString fault;
};

/// Why the settings may not be used, since another user could have written them or could put others in their place;
/// empty when nobody else could. Where the file is missing, that is asked of the nearest folder that is there.
QString trustFault(const QString& path)
{
    QFileInfo place(path);
    while (!place.exists() && !place.isSymLink() && !place.isRoot())
        place.setFile(place.path());
    return othersCouldChange(place.filePath());
}

/// Reads the file every time, since time stamps are too coarse to show every change, but parses only new contents.
/// Settings name the libraries and programs that are loaded and run, so those that another user could have written
/// are not read.
Loaded load(const QString& path)
{
    static std::mutex mutex;
    static std::map<QString, Loaded> cache;

    if (QString fault = trustFault(path); !fault.isEmpty())
        return {.state = Loaded::State::Refused, .fault = std::move(fault)};
    const auto json = readFile(path);
    if (!json)
        return {.state = QFileInfo::exists(path) ? Loaded::State::Unreadable : Loaded::State::Good};

    const std::lock_guard lock(mutex);
    if (const auto known = cache.find(path); known != cache.end() && known->second.json == *json)
        return known->second;
    Loaded loaded{.json = *json, .state = Loaded::State::Damaged};
    if (auto root = detail::registryFromJson(*json))
        loaded = {*json, std::make_shared<RegistryNode>(std::move(*root))};
    return cache[path] = loaded;
}

NamedLock lockFor(const QString& path)
{
    // The user's folder is made closed to others.
    if (const QString folder = QFileInfo(path).path(); folder != configFolder())
        QDir().mkpath(folder);
    return NamedLock::onFile(path + ".lock");
}

/// Moves a damaged file to a name of its own, and tells the user once.
void setAsideIfDamaged(const QString& path)
{
    QString keptAs;
    {
        const NamedLock lock = lockFor(path);
        if (load(path).state != Loaded::State::Damaged)
            return;
        QString candidate = path + ".damaged";
        for (int number = 2; QFileInfo::exists(candidate); ++number)
            candidate = format("%s.damaged%d", path, number);
        if (lock.isHeld() && moveFile(path, candidate))
            keptAs = candidate;
    }
    static std::atomic<bool> toldOfImmovableFile = false;
    if (!keptAs.isEmpty())
        prompts::warn(format("The settings file %s is damaged. It has been kept as %s.", path, keptAs));
    else if (!toldOfImmovableFile.exchange(true))
        prompts::warn(format("The settings file %s is damaged and is ignored.", path));
}

Tree read(RegistryRoot root)
{
    const QString path = registryFilePath(root);
    const Loaded loaded = load(path);
    if (loaded.state == Loaded::State::Damaged)
        setAsideIfDamaged(path);
    if (loaded.state == Loaded::State::Refused)
        prompts::tellOnce(format("The settings file %s is not used, nor changed: %s.", path, loaded.fault));
    return loaded.tree;
}

bool write(const QString& path, const QByteArray& json, bool isPrivate)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (isPrivate)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(json) == json.size() && file.flush() && file.commit();
}

bool change(RegistryRoot root, const std::function<void(RegistryNode&)>& edit)
{
    read(root); // sets a damaged file aside, which shows a box and so must not happen under the lock
    const QString path = registryFilePath(root);
    // Not even a lock is left where another user could change what is written.
    if (!trustFault(path).isEmpty())
        return false;
    const NamedLock lock = lockFor(path);
    const Loaded loaded = load(path);
    if (!lock.isHeld() || loaded.state != Loaded::State::Good)
        return false;

    RegistryNode tree = *loaded.tree;
    edit(tree);
    return tree == *loaded.tree || write(path, toJson(tree), root != RegistryRoot::LocalMachine);
}

QStringList storedPath(RegistryRoot root, const QStringList& path)
{
    return root == RegistryRoot::ClassesRoot ? QStringList{"Software", "Classes"} + path : path;
}

/// The key's node, which keeps its tree alive; null when the key does not exist.
Tree findKey(RegistryRoot root, const QStringList& path)
{
    const Tree tree = read(root);
    if (const RegistryNode* node = tree->find(storedPath(root, path)))
        return {tree, node};
    return root == RegistryRoot::ClassesRoot ? findKey(RegistryRoot::LocalMachine, storedPath(root, path)) : nullptr;
}

} // namespace

QString registryFilePath(RegistryRoot root)
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString userFolder = folders.takeFirst();
    if (root != RegistryRoot::LocalMachine)
        return userFolder + fileName;
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + fileName))
            return folder + fileName;
    }
    return folders.value(0, "/etc/xdg") + fileName;
}

RegistryKey::RegistryKey(RegistryRoot root, const QString& path)
    : m_root(root), m_path(path.split('\\', Qt::SkipEmptyParts))
{
}

RegistryKey RegistryKey::child(const QString& childPath) const
{
    return {m_root, path() + '\\' + childPath};
}

bool RegistryKey::exists() const
{
    return findKey(m_root, m_path) != nullptr;
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    if (const Tree node = findKey(m_root, m_path)) {
        for (const auto& entry : node->values)
            names.append(entry.first);
    }
    return names;
}

QStringList RegistryKey::childNames() const
{
    QStringList names;
    if (const Tree node = findKey(m_root, m_path)) {
        for (const RegistryNode& child : node->children)
            names.append(child.name);
    }
    return names;
}

std::optional<RegistryValue> RegistryKey::value(const QString& name) const
{
    const Tree node = findKey(m_root, m_path);
    const RegistryValue* found = node ? node->value(name) : nullptr;
    return found ? std::optional(*found) : std::nullopt;
}

bool RegistryKey::create() const
{
    return change(m_root, [&](RegistryNode& tree) { tree.findOrCreate(storedPath(m_root, m_path)); });
}

bool RegistryKey::setValue(const QString& name, const RegistryValue& value) const
{
    return change(m_root,
                  [&](RegistryNode& tree) { tree.findOrCreate(storedPath(m_root, m_path)).setValue(name, value); });
}

bool RegistryKey::removeValue(const QString& name) const
{
    return change(m_root, [&](RegistryNode& tree) {
        if (RegistryNode* node = tree.find(storedPath(m_root, m_path)))
            std::erase_if(node->values, [&](const auto& entry) { return equalsIgnoreCase(entry.first, name); });
    });
}

bool RegistryKey::remove() const
{
    if (m_path.isEmpty())
        return false;
    return change(m_root, [&](RegistryNode& tree) {
        QStringList parentPath = storedPath(m_root, m_path);
        const QString name = parentPath.takeLast();
        if (RegistryNode* parent = tree.find(parentPath))
            std::erase_if(parent->children, [&](const RegistryNode& key) { return equalsIgnoreCase(key.name, name); });
    });
}

bool RegistryKey::copyTo(const RegistryKey& target) const
{
    const Tree source = findKey(m_root, m_path);
    return source && change(target.m_root, [&](RegistryNode& tree) {
               tree.findOrCreate(storedPath(target.m_root, target.m_path)).merge(*source);
           });
}

} // namespace zek
