// The viewer's side of the queue of records that are to be printed unattended.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace zek::autorun {
class IAutoRun;
}

namespace zek::sarvex {

struct QueuedRecord {
    QString path;
    QString showName;
};

/// Without the auto-run server the queue reads as empty, and changes do nothing.
class CLaunchManager {
public:
    CLaunchManager();
    ~CLaunchManager();

    /// Nothing when there is no server to ask.
    std::optional<bool> isAutoMode() const;
    /// False when the switch stays on.
    bool switchOff();
    /// The first record, which stays queued.
    std::optional<QueuedRecord> FetchNext() const;
    /// False when the record stays queued.
    bool RemoveRecord(const QString& path);
    /// Tells whoever reads the run; an empty text withdraws what was told. False when no script could read it.
    bool tellOfTrouble(const QString& text);

private:
    std::unique_ptr<autorun::IAutoRun> m_server;
};

/// False when the entry was not written.
bool WriteQueueEntry(const QString& path, const QString& showName);

} // namespace zek::sarvex
