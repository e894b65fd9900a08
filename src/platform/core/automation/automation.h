// Objects that are created by ProgID and called by DISPID or name, in this process or in another.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zek::automation {

/// The call was not made, or its server went away; what() is one line for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

/// A server that is there but says nothing, as one that has stopped.
class NoAnswer : public Error {
public:
    using Error::Error;
};

/// The user gave the call up, under a `GiveUpWhen`.
class GivenUp : public Error {
public:
    using Error::Error;
};

/// While it lives, this thread's calls into other processes, and their starts, end with `GivenUp` once the condition
/// holds; meanwhile the user's input is delivered, so that the window that counts the wait takes its Cancel. A call
/// that something running meanwhile makes, such as a timer, is not one of them: it waits as it would without.
class GiveUpWhen {
public:
    explicit GiveUpWhen(std::function<bool()> givenUp);
    GiveUpWhen(const GiveUpWhen&) = delete;
    ~GiveUpWhen();

    /// The innermost one of this thread, if any.
    static const GiveUpWhen* current();
    bool holds() const { return m_givenUp(); }

private:
    std::function<bool()> m_givenUp;
    const GiveUpWhen* m_outer;
    /// How many waits and event loops ran, one inside another, as it was made.
    int m_depth;
};

enum class Type { Short, Long, Double, Bool, Text, Doubles };

struct Parameter {
    QString name;
    Type type = Type::Text;
    bool isOutput = false;
};

struct Reply {
    QVariant result;
    QVariantList outputs; ///< one for each output parameter, in order
    /// The call was made but left part of its work undone, as a batch that could not file every record; the script
    /// host's exit status tells a script so.
    bool incomplete = false;
    /// What a server that nobody sees had to say, which its client tells on instead; the script host on standard
    /// error.
    QStringList notes;
};

struct Method {
    int dispid = 0;
    QString name;
    std::vector<Parameter> parameters;
    /// Gets the inputs in order, already of their declared types (Doubles as QList<double>).
    std::function<Reply(const QVariantList& inputs)> call;
};

/// The base of every automation object. A server's class has its typed C++ methods, and lists them in its constructor
/// for callers that bind late:
///
///     addMethod({8, "Delete", {{"path"}}, [this](const auto& in) { return Reply{Delete(in[0].toString())}; }});
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    virtual ~Object() = default;

    const std::vector<Method>& methods() const { return m_methods; }
    /// Inputs are converted to the parameters' types; names are case-blind. Throws Error.
    Reply invoke(int dispid, const QVariantList& inputs = {});
    Reply invoke(const QString& name, const QVariantList& inputs = {});
    /// Calls a method without arguments; another process's answer is not waited for. False when it cannot be sent.
    virtual bool notify(const QString& name);

protected:
    void addMethod(Method method) { m_methods.push_back(std::move(method)); }
    /// `method` is a DISPID or a name.
    virtual Reply dispatch(const QVariant& method, const QVariantList& inputs);

private:
    std::vector<Method> m_methods;
};

/// Loads or starts the class's server as needed; `knownServers` in automation.cpp tells where each is. An object of
/// another process is a proxy whose calls run the event loop until the answer comes, however long that takes.
/// Throws Error.
std::unique_ptr<Object> create(const QString& progId);
/// The object of a program that is already running; null when it is not. Throws NoAnswer for one that is there but
/// does not answer; a call to an object of another program throws it likewise.
std::unique_ptr<Object> connectRunning(const QString& progId);
/// What a program's server is known by to the user's other processes: the ProgID together with the display that
/// this process would show its windows on ("offscreen" when it has none). A program that shows nothing to anybody
/// thus never serves a call made from a desktop, nor the other way round.
QString servedName(const QString& progId);

/// An in-process object through its typed interface: an abstract class derived from Object, in a header of its own
/// that clients include without linking the server.
template <typename Interface>
std::unique_ptr<Interface> create(const QString& progId)
{
    auto object = create(progId);
    if (!dynamic_cast<Interface*>(object.get()))
        throw Error(QStringLiteral("%1 does not have the interface asked for").arg(progId));
    return std::unique_ptr<Interface>(static_cast<Interface*>(object.release()));
}

/// A static one in a server library makes a class creatable once the library is loaded:
///
///     const automation::ClassRegistration registration("ZEK.Calcbay.MathRMS", automation::make<MathRMS>);
///
/// The latest registration of a ProgID counts for as long as it lives, so a test can put its own object in place.
class ClassRegistration {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    ClassRegistration(const QString& progId, Factory factory);
    ClassRegistration(const ClassRegistration&) = delete;
    ~ClassRegistration();
};

template <typename T>
std::unique_ptr<Object> make()
{
    return std::make_unique<T>();
}

/// Records in the registry which library or program serves a ProgID; that entry comes before `knownServers`.
/// False when it cannot be written.
bool registerLibrary(const QString& progId, const QString& libraryPath);
bool registerProgram(const QString& progId, const QString& programPath);
bool unregisterServer(const QString& progId);

/// The argument that a program gets when it is started to serve a caller.
inline const QString embeddingArgument = QStringLiteral("-Embedding");

} // namespace zek::automation
