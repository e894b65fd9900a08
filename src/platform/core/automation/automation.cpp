#include "platform/core/automation/automation.h"

#include "platform/core/automation/automation_wire.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"

#include <QLibrary>
#include <QThread>

#include <array>
#include <limits>
#include <mutex>
#include <optional>

namespace zek::automation {
namespace {

thread_local const GiveUpWhen* innermostGiveUp = nullptr;

/// Code that runs inside a wait or a modal box was started by an event, not by the code that waits.
int nesting()
{
    return waitDepth() + QThread::currentThread()->loopLevel();
}

enum class Hosting { Library, Program };

struct KnownServer {
    const char* progId;
    Hosting hosting;
    const char* deliverable;
};

/// The suite's own servers, which need no registration because they lie beside the program.
constexpr std::array knownServers = {
    KnownServer{"Sarvex.Document", Hosting::Program, "Sarvex"},
    KnownServer{"ZEK.Calcbay.MathHarmonics", Hosting::Library, "Calcbay"},
    KnownServer{"ZEK.Calcbay.MathRMS", Hosting::Library, "Calcbay"},
    KnownServer{"ZEK.Calcbay.MathSymCom", Hosting::Library, "Calcbay"},
    KnownServer{"ZEK.Glimmet.cGlimmet", Hosting::Library, "Glimmet"},
    KnownServer{"ZEK.Ledra.cLedra", Hosting::Library, "Ledra"},
    KnownServer{"ZEK.Ledra.cMailAPI", Hosting::Library, "Ledra"},
    KnownServer{"ZEK.RegManager.AutoRun", Hosting::Library, "ZEKRegManager"},
    KnownServer{"ZEKOutbinder.IExport", Hosting::Library, "ZEKOutbinder"},
    KnownServer{"ZOZevor", Hosting::Library, "ZOZevor"},
};

constexpr Milliseconds longestStart = 120s;

struct Location {
    Hosting hosting;
    QString path;
};

RegistryKey registration(const QString& progId, Hosting hosting)
{
    return {RegistryRoot::ClassesRoot, progId + (hosting == Hosting::Library ? "\\InprocServer" : "\\LocalServer")};
}

std::optional<Location> locate(const QString& progId)
{
    for (const Hosting hosting : {Hosting::Library, Hosting::Program}) {
        const auto path = registration(progId, hosting).text({});
        if (!path || !QFile::exists(*path))
            continue;
        // It would run as this user.
        if (const QString fault = othersCouldChange(*path); !fault.isEmpty())
            throw Error(format("The server of %s is not %s: %s", progId,
                               hosting == Hosting::Library ? "loaded" : "started", fault));
        return Location{hosting, *path};
    }
    for (const KnownServer& server : knownServers) {
        if (!equalsIgnoreCase(progId, QString(server.progId)))
            continue;
        if (server.hosting == Hosting::Program)
            return Location{server.hosting, siblingProgram(server.deliverable)};
        return Location{server.hosting, format("%s/../lib/lib%s.so", programFolder(), server.deliverable)};
    }
    return std::nullopt;
}

struct LoadedClass {
    const ClassRegistration* owner;
    QString progId;
    ClassRegistration::Factory factory;
};

struct LoadedClasses {
    std::mutex mutex;
    std::vector<LoadedClass> newestFirst;
};

LoadedClasses& loadedClasses()
{
    static LoadedClasses classes;
    return classes;
}

ClassRegistration::Factory findFactory(const QString& progId)
{
    const std::lock_guard lock(loadedClasses().mutex);
    for (const LoadedClass& loaded : loadedClasses().newestFirst) {
        if (equalsIgnoreCase(loaded.progId, progId))
            return loaded.factory;
    }
    return {};
}

std::unique_ptr<Object> createFromLibrary(const QString& progId, const QString& path)
{
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        throw Error(format("The server of %s cannot be loaded: %s", progId, library.errorString()));
    const auto factory = findFactory(progId);
    if (!factory)
        throw Error(format("%s does not serve %s", path, progId));
    return factory();
}

std::unique_ptr<Object> createFromProgram(const QString& progId, const QString& path)
{
    // A server could not listen, nor this process reach one: none is started.
    if (const QString fault = runtimeFolderFault(); !fault.isEmpty())
        throw Error(QStringLiteral("The server of %1 cannot be reached. %2").arg(progId, fault));
    std::unique_ptr<Object> proxy = connectRunning(progId);
    if (proxy)
        return proxy;
    if (const auto process = startDetached(path, {embeddingArgument})) {
        const GiveUpWhen* giveUp = GiveUpWhen::current();
        const auto connectedOrEnded = [&] {
            const bool ended = !isProcessRunning(*process);
            {
                // The connect is this start's own, though the wait runs it.
                std::optional<GiveUpWhen> sameGiveUp;
                if (giveUp)
                    sameGiveUp.emplace([giveUp] { return giveUp->holds(); });
                proxy = connectRunning(progId);
            }
            return proxy || ended || (giveUp && giveUp->holds());
        };
        waitUntil(connectedOrEnded, longestStart, giveUp ? UserInput::Deliver : UserInput::Hold);
        if (!proxy && giveUp && giveUp->holds())
            throw GivenUp(QStringLiteral("The start of the server of %1 was given up.").arg(progId));
    }
    if (!proxy)
        throw Error(format("The server of %s cannot be started: %s", progId, path));
    return proxy;
}

template <typename Integer>
QVariant toInteger(const QVariant& value)
{
    using Limits = std::numeric_limits<Integer>;
    const auto number = value.typeId() == QMetaType::Bool ? value.toInt() : parseInt(value.toString());
    return number && *number >= Limits::min() && *number <= Limits::max() ? QVariant(int(*number)) : QVariant();
}

QVariant toDouble(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}

/// Takes a list, or numbers separated by commas.
QVariant toDoubles(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QList<double>>())
        return value;
    const QVariant items = value.typeId() == QMetaType::QString ? value.toString().split(',') : value;
    if (!items.canConvert<QVariantList>())
        return {};
    QList<double> numbers;
    for (const QVariant& item : items.value<QVariantList>()) {
        if (!toDouble(item).isValid())
            return {};
        numbers.append(item.toDouble());
    }
    return QVariant::fromValue(numbers);
}

/// Invalid when the value is not of that type.
QVariant convert(const QVariant& value, Type type)
{
    switch (type) {
    case Type::Short:
        return toInteger<std::int16_t>(value);
    case Type::Long:
        return toInteger<std::int32_t>(value);
    case Type::Double:
        return toDouble(value);
    case Type::Bool:
        return value.canConvert<bool>() ? QVariant(value.toBool()) : QVariant();
    case Type::Text:
        return value.canConvert<QString>() ? QVariant(value.toString()) : QVariant();
    case Type::Doubles:
        return toDoubles(value);
    }
    return {};
}

} // namespace

Reply Object::invoke(int dispid, const QVariantList& inputs)
{
    return dispatch(dispid, inputs);
}

Reply Object::invoke(const QString& name, const QVariantList& inputs)
{
    return dispatch(name, inputs);
}

bool Object::notify(const QString& name)
{
    invoke(name);
    return true;
}

Reply Object::dispatch(const QVariant& wanted, const QVariantList& inputs)
{
    const QString name = wanted.toString();
    const auto dispid = parseInt(name);
    const auto method = std::ranges::find_if(m_methods, [&](const Method& candidate) {
        return dispid ? candidate.dispid == *dispid : equalsIgnoreCase(candidate.name, name);
    });
    if (method == m_methods.end())
        throw Error(format("There is no method %s", name));

    const auto expected = std::ranges::count(method->parameters, false, &Parameter::isOutput);
    if (inputs.size() != expected)
        throw Error(format("%s takes %d argument(s), not %d", method->name, expected, inputs.size()));

    QVariantList arguments;
    for (const Parameter& parameter : method->parameters) {
        if (parameter.isOutput)
            continue;
        const QVariant& input = inputs[arguments.size()];
        arguments.append(convert(input, parameter.type));
        if (!arguments.last().isValid())
            throw Error(format("\"%s\" is not a valid %s for %s", input.toString(), parameter.name, method->name));
    }
    return method->call(arguments);
}

std::unique_ptr<Object> create(const QString& progId)
{
    if (const auto factory = findFactory(progId))
        return factory();
    const auto location = locate(progId);
    if (!location)
        throw Error(format("No server is registered for %s", progId));
    return location->hosting == Hosting::Library ? createFromLibrary(progId, location->path)
                                                 : createFromProgram(progId, location->path);
}

std::unique_ptr<Object> connectRunning(const QString& progId)
{
    return wire::connect(progId);
}

ClassRegistration::ClassRegistration(const QString& progId, Factory factory)
{
    const std::lock_guard lock(loadedClasses().mutex);
    auto& classes = loadedClasses().newestFirst;
    classes.insert(classes.begin(), {this, progId, std::move(factory)});
}

ClassRegistration::~ClassRegistration()
{
    const std::lock_guard lock(loadedClasses().mutex);
    std::erase_if(loadedClasses().newestFirst, [this](const LoadedClass& loaded) { return loaded.owner == this; });
}

bool registerLibrary(const QString& progId, const QString& libraryPath)
{
    return registration(progId, Hosting::Library).setText({}, libraryPath);
}

bool registerProgram(const QString& progId, const QString& programPath)
{
    return registration(progId, Hosting::Program).setText({}, programPath);
}

bool unregisterServer(const QString& progId)
{
    return RegistryKey(RegistryRoot::ClassesRoot, progId).remove();
}

GiveUpWhen::GiveUpWhen(std::function<bool()> givenUp)
    : m_givenUp(std::move(givenUp)), m_outer(innermostGiveUp), m_depth(nesting())
{
    innermostGiveUp = this;
}

GiveUpWhen::~GiveUpWhen()
{
    innermostGiveUp = m_outer;
}

const GiveUpWhen* GiveUpWhen::current()
{
    return innermostGiveUp && innermostGiveUp->m_depth == nesting() ? innermostGiveUp : nullptr;
}

} // namespace zek::automation
