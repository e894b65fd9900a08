#include "viewer/shell/document/working_copies.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"

#include <QDir>

namespace zek::sarvex {
namespace {

/// Held shared by the viewers that run beside the user's first one.
constexpr char sharingLock[] = "sarvex.temprec";

QString withoutReservedCharacters(QString text)
{
    return text.removeIf([](QChar character) { return QStringView(uR"(?\/:*"<>|)").contains(character); });
}

} // namespace

WorkingCopies::WorkingCopies() : m_folder(joinPath(documentsFolder(), "temprec"))
{
    if (s_shared)
        m_sharing.emplace(sharingLock, 5s, LockKind::Shared);
    DeleteContents();
}

WorkingCopies::~WorkingCopies()
{
    for (const QString& copy : m_made)
        QFile::remove(copy);
    DeleteContents();
}

std::optional<QString> WorkingCopies::make(const QString& path, const QString& showName, const QString& serial,
                                           int& counter)
{
    QDir().mkpath(m_folder);
    const QString stem = format("%s.%s.%s", withoutReservedCharacters(showName), withoutReservedCharacters(serial),
                                brevet::CBrevet::ParseFileName(path));
    QString copy;
    do
        copy = joinPath(m_folder, stem + QString::number(counter++));
    while (QFileInfo::exists(copy));

    if (!copyFile(path, copy))
        return std::nullopt;
    m_made.append(copy);
    return copy;
}

void WorkingCopies::DeleteContents() const
{
    // What a link leads to is not the viewer's to delete, nor is what another viewer works on.
    if (s_shared || QFileInfo(m_folder).isSymLink())
        return;
    // Held while emptying it, so that a viewer beside this one either keeps out or finds the folder empty.
    const NamedLock alone(sharingLock, 0ms);
    if (!alone.isHeld())
        return;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace zek::sarvex
