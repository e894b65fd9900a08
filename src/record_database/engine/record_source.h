// The user's record file while it is filed: read from one opening, and deleted only while its name still holds that
// file, unchanged.
#pragma once

#include "platform/core/files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zek::ledra {

class RecordSource {
public:
    /// Opens the file for reading; `openError` tells why it could not.
    explicit RecordSource(const QString& path);
    RecordSource(const RecordSource&) = delete;

    const QString& path() const { return m_path; }
    /// Empty once open; else the system's reason.
    const QString& openError() const { return m_openError; }

    enum class Copy {
        Done,
        ReadFailed,  ///< the source could not be read
        WriteFailed, ///< the copy could not be written
        Changed,     ///< another program wrote to the opened file meanwhile, so the bytes may be torn
    };
    /// Writes the whole opened file, from its start, into `into`; `reason` gets the system's reason of a failure.
    Copy copyTo(QIODevice& into, QString& reason);

    enum class Removal {
        Removed,
        Changed, ///< the name holds another file by now, or the file was written since it was opened or copied
        Gone,    ///< nothing is at the name any more
        Failed,  ///< the system refused
    };
    /// Deletes the file under its name, but only while that is the opened file, unwritten since and holding the bytes
    /// that were copied last.
    Removal remove();
    /// Where a file stays that `remove` took from the name and could not give back, as another program had put a
    /// file there meanwhile; empty when there is none.
    const QString& keptAs() const { return m_keptAs; }

private:
    enum class Look {
        Stamp, ///< its device, inode, size and time of the last write
        Bytes, ///< those, and its bytes
    };
    /// Whether the file at that path is the opened one, unwritten since and holding the bytes copied last.
    bool isTheFileCopied(const QString& path, Look look) const;

    QString m_path;
    QFile m_file;
    QString m_openError;
    FileStamp m_stamp;             ///< when opened
    std::int64_t m_modifiedNs = 0; ///< of the last write before it was opened
    QByteArray m_checkWord;        ///< of the bytes copied last; empty before a copy
    QString m_keptAs;
};

} // namespace zek::ledra
