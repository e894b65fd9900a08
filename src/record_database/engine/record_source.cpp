#include "record_database/engine/record_source.h"
#include "record_database/utilities.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>

namespace zek::ledra {
namespace {

constexpr qint64 copyBlock = 1 << 20;
/// Only to tell another program's writing from none: no foe chooses the bytes.
constexpr auto checkAlgorithm = QCryptographicHash::Md5;

} // namespace

RecordSource::RecordSource(const QString& path) : m_path(path), m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_openError = m_file.errorString();
        return;
    }
    m_stamp = fileStampOfOpen(int(m_file.handle()), &m_modifiedNs);
}

RecordSource::Copy RecordSource::copyTo(QIODevice& into, QString& reason)
{
    m_checkWord.clear();
    if (!m_openError.isEmpty()) {
        reason = m_openError;
        return Copy::ReadFailed;
    }
    if (!m_file.seek(0)) {
        reason = m_file.errorString();
        return Copy::ReadFailed;
    }
    QCryptographicHash check(checkAlgorithm);
    qint64 copied = 0;
    while (!m_file.atEnd()) {
        const QByteArray bytes = m_file.read(copyBlock);
        if (bytes.isEmpty() && m_file.error() != QFile::NoError) {
            reason = m_file.errorString();
            return Copy::ReadFailed;
        }
        if (bytes.isEmpty())
            break;
        if (into.write(bytes) != bytes.size()) {
            reason = into.errorString();
            return Copy::WriteFailed;
        }
        check.addData(bytes);
        copied += bytes.size();
    }
    // A program that writes the file in place while it is read leaves a torn copy; its writing changes the size or
    // the time of the last write. A name that it moves over this one, or deletes, leaves the bytes whole.
    std::int64_t modifiedNs = 0;
    const FileStamp now = fileStampOfOpen(int(m_file.handle()), &modifiedNs);
    if (copied != m_stamp.size || now.size != m_stamp.size || modifiedNs != m_modifiedNs)
        return Copy::Changed;
    m_checkWord = check.result();
    return Copy::Done;
}

bool RecordSource::isTheFileCopied(const QString& path, Look look) const
{
    // A program that writes in place within one tick of the file system's clock keeps the size and the time: the
    // bytes themselves tell. The stamp's time of change is left out, as a rename changes it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::int64_t modifiedNs = 0;
    const FileStamp stamp = fileStampOfOpen(int(file.handle()), &modifiedNs);
    if (stamp.device != m_stamp.device || stamp.inode != m_stamp.inode || stamp.size != m_stamp.size ||
        modifiedNs != m_modifiedNs)
        return false;
    if (look == Look::Stamp)
        return true;
    QCryptographicHash check(checkAlgorithm);
    return check.addData(&file) && check.result() == m_checkWord;
}

RecordSource::Removal RecordSource::remove()
{
    m_keptAs.clear();
    if (fileStamp(m_path).size < 0)
        return Removal::Gone;
    // The bytes are read while the file still has its name, so that the two steps below follow each other at once: a
    // kill between them leaves the file under a name of its own.
    if (m_checkWord.isEmpty() || fileStamp(m_path) != m_stamp || !isTheFileCopied(m_path, Look::Bytes))
        return Removal::Changed;
    // The name gives up its file in one step, under a name of this program's beside it, and only then is the file
    // looked at again: another program that puts a file at the name meanwhile keeps it, and one that writes to it
    // now gives it a later time of its last write. The name is not hidden, so that a user finds the file where a kill
    // left it. A name of the longest length gives up its end for it.
    const QFileInfo name(m_path);
    const QString folder = name.absolutePath();
    const QString tag = QString("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    const QString aside = joinPath(folder, freeFileName(folder, QString("%1.%2.deleting").arg(name.fileName(), tag)));
    if (!moveFile(m_path, aside, Overwrite::No))
        return Removal::Failed;
    if (isTheFileCopied(aside, Look::Stamp)) {
        if (QFile::remove(aside))
            return Removal::Removed;
        if (moveFile(aside, m_path, Overwrite::No))
            return Removal::Failed;
        m_keptAs = aside;
        return Removal::Failed;
    }
    if (!moveFile(aside, m_path, Overwrite::No))
        m_keptAs = aside;
    return Removal::Changed;
}

} // namespace zek::ledra
