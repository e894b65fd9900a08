#include "comm_server/command.h"

#include "comm_server/command_port.h"
#include "comm_server/command_session.h"
#include "comm_server/hang_up.h"
#include "comm_server/link_attempt.h"
#include "platform/core/text.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"

#include <limits>

namespace zek::skiffer {

namespace {

constexpr int nameField = 1;
constexpr int levelField = 2;

namespace connect_field {
enum { Type = 1, Address, Port, Name, Count };
}

/// A client uses a connection for each connect; one that keeps more waiting is not making links.
constexpr int maxAttemptsPerClient = 8;

/// Time for a client's last messages to cross a slow line before it is hung up.
constexpr Milliseconds lastWordsTime = 500ms;

/// The whole field as a decimal number, a minus sign perhaps before it: "2x", " 2" and "+2" are no level. An empty
/// one, already answered with an error of its own, goes on as level 0.
std::optional<int> levelIn(const QByteArray& field)
{
    if (field.isEmpty())
        return 0;
    const auto level = parseDecimal(field);
    if (!level || *level < std::numeric_limits<int>::min() || *level > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*level);
}

/// The command's word: the whole of the first field, so that "checkout;X" is no "check".
QByteArrayView commandWord(const QByteArray& line)
{
    return QByteArrayView(line).first(line.contains(';') ? line.indexOf(';') : line.size());
}

bool isPlainText(const QByteArray& field)
{
    return std::ranges::none_of(field,
                                [](uchar byte) { return byte < ' ' || byte == 0x7F || byte == '"' || byte == '\''; });
}

} // namespace

cCommand::cCommand()
{
    connect(&m_listener, &net::LocalListener::accepted, this, &cCommand::accept);
    // The user's own Skiffer already serves, and the clients go on using that one.
    if (cCommandPort().open())
        return;
    // Each user has a Skiffer of their own. When another user's holds the usual port, this one takes another, and
    // the user's programs find it where it is recorded.
    if (!m_listener.listen(net::preferredSkifferPort()) && !m_listener.listen(0))
        return;
    m_portNote = std::make_unique<net::SkifferPortNote>(m_listener.port());
    // On a port of the system's choosing nobody would find it without the note.
    if (!m_portNote->isWritten() && m_listener.port() != net::preferredSkifferPort())
        m_listener.close();
}

cCommand::~cCommand() = default;

void cCommand::accept(int descriptor)
{
    // A client uses a new connection for each line and awaits no reply to some, yet relies on their order. The event
    // loop keeps it: the lines that were sent before this connection was made are read before the ones that it
    // brings, so an accept need look at no other client.
    CommandSession& client = *m_sessions.emplace_front(std::make_unique<CommandSession>(descriptor));
    const auto place = m_sessions.begin();
    connect(&client, &CommandSession::lineReceived, this,
            [this, &client](const QByteArray& line) { dispatch(client, line); });
    connect(&client, &CommandSession::closed, this, [this, place] {
        // Its connection is still signalling.
        place->release()->deleteLater();
        m_sessions.erase(place);
    });
}

void cCommand::dispatch(CommandSession& client, const QByteArray& line)
{
    struct Command {
        const char* keyword;
        /// With fewer fields the client gets an extra "ERROR", and the command goes on.
        int neededFields;
        void (cCommand::*handler)(CommandSession&, const Fields&);
    };
    static constexpr Command commands[] = {
        {"security", 3, &cCommand::onSecurity},     {"check", 2, &cCommand::onCheck},
        {"ssecurity", 3, &cCommand::onSetSecurity}, {"goodbye", 0, &cCommand::onGoodbye},
        {"connect", 0, &cCommand::onConnect},       {"disconnect", 2, &cCommand::onDisconnect},
        {"cleanup", 2, &cCommand::onCleanup},       {"QuitNow", 0, &cCommand::onQuit},
    };
    const auto* command = std::ranges::find_if(
        commands, [word = commandWord(line)](const Command& each) { return word == QByteArrayView(each.keyword); });
    if (command == std::end(commands))
        return;

    Fields fields = line.split(';');
    fields.removeAll(QByteArray());
    if (fields.size() < command->neededFields)
        client.sendVerdict(false);
    (this->*command->handler)(client, fields);
}

void cCommand::onConnect(CommandSession& client, const Fields& fields)
{
    constexpr char invalid[] = "Connect line not valid, programming error";
    if (fields.size() != connect_field::Count || !isPlainText(fields[connect_field::Address])) {
        client.sendFailure(invalid);
        return;
    }
    const QByteArray& type = fields[connect_field::Type];
    const QByteArray& name = fields[connect_field::Name];
    const bool dialUp = type == "serial" || type == "modem";
    if (dialUp && m_table.Find(name)) {
        client.sendFailure("Attempting to connect serial/modem to an existing network connection");
        return;
    }
    if (!dialUp && type != "network") {
        client.sendFailure("Unknown connection type requested '" + type + '\'');
        return;
    }
    // A port out of range is refused rather than taken modulo 65536, which would reach another service.
    const auto devicePort = net::portIn(fields[connect_field::Port]);
    if (!devicePort) {
        client.sendFailure(invalid);
        return;
    }
    if (dialUp && std::ranges::any_of(findChildren<LinkAttempt*>(), &LinkAttempt::isDialling)) {
        client.sendFailure("Connection already in use");
        return;
    }

    // One recorder has one address however it is typed, so that its links are found again.
    std::uint32_t address = 0;
    if (!dialUp) {
        address = net::parseAddress(fromAnsi(fields[connect_field::Address])).value_or(0);
        if (address == 0) {
            client.sendFailure("Network address '" + fields[connect_field::Address] + "' not valid");
            return;
        }
    }
    if (client.owedReplies() >= maxAttemptsPerClient) {
        client.sendFailure(tooManyPending);
        return;
    }

    auto* attempt = new LinkAttempt(client, m_table, name, *devicePort, this);
    if (dialUp)
        attempt->dial(type == "modem" ? net::modemEntry : net::serialEntry, fields[connect_field::Address]);
    else
        attempt->reach(toAnsi(net::formatAddress(address)));
}

void cCommand::onCheck(CommandSession& client, const Fields& fields)
{
    sLinkEntry* entry = m_table.Find(fields.value(nameField));
    if (!entry) {
        client.sendVerdict(false);
        return;
    }
    client.sendPortReply(entry->redirector->GetPort(), entry->address);
    ++entry->users;
}

void cCommand::onSecurity(CommandSession& client, const Fields& fields)
{
    const auto held = m_table.GetSecurity(fields.value(nameField));
    const auto wanted = levelIn(fields.value(levelField));
    client.sendVerdict(held && wanted && *held >= *wanted);
}

void cCommand::onSetSecurity(CommandSession& client, const Fields& fields)
{
    const auto level = levelIn(fields.value(levelField));
    client.sendVerdict(level && m_table.SetSecurity(fields.value(nameField), *level));
}

void cCommand::onGoodbye(CommandSession&, const Fields& fields)
{
    m_table.ReleaseUser(fields.value(nameField));
}

void cCommand::onDisconnect(CommandSession& client, const Fields& fields)
{
    const auto dialUp = m_table.ReleaseUser(fields.value(nameField));
    if (!dialUp) {
        client.sendVerdict(true);
        return;
    }
    const auto reply = [waiting = QPointer(&client)] {
        if (waiting)
            waiting->sendVerdict(true);
    };
    QTimer::singleShot(scaled(lastWordsTime), this, [this, link = *dialUp, reply] { hangUp(link, this, reply); });
}

void cCommand::onCleanup(CommandSession&, const Fields& fields)
{
    m_table.Remove(fields.value(nameField));
}

void cCommand::onQuit(CommandSession&, const Fields&)
{
    // The client takes the end of its connection as the sign that another server can start.
    m_portNote.reset();
    m_listener.close();
    emit quitRequested();
}

} // namespace zek::skiffer
