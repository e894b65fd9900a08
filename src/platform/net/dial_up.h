// The dial-up links that are up. Each is a running dial program, and outlives the process that dialled it.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zek::net {

/// The phonebook entries through which the suite reaches recorders.
inline constexpr char modemEntry[] = "ZEK_MODEM";
inline constexpr char serialEntry[] = "ZEK_SERIAL";

/// Users know these numbers from the error messages.
namespace dial_error {
enum : int {
    None = 0,
    InvalidLink = 6,
    PortAlreadyOpen = 602,
    EntryNotFound = 623,
    Disconnected = 628,
    CannotStart = 633,
    NoAddresses = 731,
};
}

/// Both ends of a link, as dotted text.
struct DialUpAddresses {
    QString local;
    QString remote;
};

class DialUpLink {
public:
    /// The entry's link, if it is up or being dialled.
    static std::optional<DialUpLink> find(const QString& entry);
    /// Notes a dial program that has just been started with its output going to `logPath(entry)`.
    static std::optional<DialUpLink> adopt(const QString& entry, qint64 processId);
    static QString logPath(const QString& entry);

    const QString& entry() const { return m_entry; }
    bool isUp() const;
    /// Nothing until both ends have agreed on them (`dial_error::NoAddresses`).
    std::optional<DialUpAddresses> addresses() const;
    /// What the dial program has written so far.
    QString log() const;
    /// Returns at once; the line is free when `isUp` turns false.
    void hangUp() const;

private:
    QString m_entry;
    qint64 m_processId = 0;
    QByteArray m_startTime; ///< Tells the program from a later one with the same process id.
};

/// All the links of this user, in order of their entries' names.
std::vector<DialUpLink> dialUpLinks();

} // namespace zek::net
