// The command listener: reads the clients' lines, keeps the table of links and answers.
#pragma once

#include "comm_server/link_table.h"
#include "platform/net/local_listener.h"

#include <QByteArrayList>

#include <list>
#include <memory>

namespace zek::net {
class SkifferPortNote;
}

namespace zek::skiffer {

class CommandSession;

class cCommand : public QObject {
    Q_OBJECT

public:
    cCommand();
    ~cCommand() override;

    bool isListening() const { return m_listener.port() != 0; }

signals:
    /// The process is to end at once. The command port is free by then.
    void quitRequested();

private:
    /// The parts of a line between its semicolons, the command word first. None is empty.
    using Fields = QByteArrayList;

    void accept(int descriptor);
    void dispatch(CommandSession& client, const QByteArray& line);

    void onConnect(CommandSession& client, const Fields& fields);
    void onCheck(CommandSession& client, const Fields& fields);
    void onSecurity(CommandSession& client, const Fields& fields);
    void onSetSecurity(CommandSession& client, const Fields& fields);
    void onGoodbye(CommandSession& client, const Fields& fields);
    void onDisconnect(CommandSession& client, const Fields& fields);
    void onCleanup(CommandSession& client, const Fields& fields);
    void onQuit(CommandSession& client, const Fields& fields);

    cLinkTable m_table;
    /// The clients connected, each for as long as its connection is open.
    std::list<std::unique_ptr<CommandSession>> m_sessions;
    net::LocalListener m_listener;
    std::unique_ptr<net::SkifferPortNote> m_portNote;
};

} // namespace zek::skiffer
