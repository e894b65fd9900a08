#include "viewer/shell/document/working_copies.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/format/aiff_io.h"
#include "record_info/brevet.h"
#include "viewer/shell/settings.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace zek::sarvex {
namespace {

/// Held shared by the viewers that work on copies, and alone by one that tidies the folder.
constexpr char sharingLock[] = "sarvex.temprec";

/// The names of what else the folder held when the viewer last told of it.
constexpr char toldOthersValue[] = "Working Copies Folder Others";
/// The paths of the copies that the viewers have made and not yet deleted.
constexpr char madeValue[] = "Working Copies Made";
/// Held while a viewer changes that list.
constexpr char listLock[] = "sarvex.temprec.list";

constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString withoutReservedCharacters(QString text)
{
    return text.removeIf([](QChar character) { return QStringView(uR"(?\/:*"<>|)").contains(character); });
}

QStringList listedCopies()
{
    return viewerKey().textList(madeValue).value_or(QStringList());
}

/// Adds the copies to the list, or takes them off it.
void changeList(const QStringList& copies, bool add)
{
    const NamedLock changing(listLock);
    QStringList listed = listedCopies();
    for (const QString& copy : copies) {
        listed.removeAll(copy);
        if (add)
            listed.append(copy);
    }
    viewerKey().setTextList(madeValue, listed);
}

} // namespace

WorkingCopies::WorkingCopies() : m_folder(joinPath(documentsFolder(), "temprec"))
{
    if (!s_shared)
        removeLeftCopies();
    m_working.emplace(sharingLock, 5s, LockKind::Shared);
    noteOthers();
}

WorkingCopies::~WorkingCopies()
{
    for (const QString& copy : m_made)
        QFile::remove(copy);
    changeList(m_made, false);
    m_working.reset();
    if (!s_shared)
        removeLeftCopies();
}

std::optional<QString> WorkingCopies::make(const QString& path, const QString& showName, const QString& serial,
                                           int& counter)
{
    QDir().mkpath(m_folder);
    const QString stem = format("%s.%s.%s", withoutReservedCharacters(showName), withoutReservedCharacters(serial),
                                brevet::CBrevet::ParseFileName(path));
    QString copy;
    do
        copy = QFileInfo(joinPath(m_folder, stem + QString::number(counter++))).absoluteFilePath();
    while (QFileInfo::exists(copy));

    // Listed before it is made, so that no viewer which ends meanwhile leaves it behind unknown.
    changeList({copy}, true);
    if (!copyFile(path, copy)) {
        changeList({copy}, false);
        return std::nullopt;
    }
    m_made.append(copy);
    return copy;
}

void WorkingCopies::removeLeftCopies() const
{
    // What a link leads to is not the viewer's to delete.
    if (QFileInfo(m_folder).isSymLink())
        return;
    // Another viewer that works here keeps out, or finds this one done; one that started before the runtime folder was
    // passed over holds its lock in the other folder.
    if (isRuntimeFolderPassedOver())
        return;
    const NamedLock alone(sharingLock, 0ms);
    if (!alone.isHeld())
        return;
    QStringList gone;
    for (const QString& copy : listedCopies()) {
        // Only a copy of a record in this folder: one that has become anything else is not the viewer's any more.
        const QFileInfo file(copy);
        if (file.absolutePath() == QFileInfo(m_folder).absoluteFilePath() && file.isFile() && !file.isSymLink() &&
            orsel::cAiffIO(copy, orsel::AiffMode::Read).Open() == orsel::RecordError::None)
            QFile::remove(copy);
        gone.append(copy);
    }
    changeList(gone, false);
}

void WorkingCopies::noteOthers() const
{
    const QStringList made = listedCopies();
    QStringList others;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList(everything, QDir::Name)) {
        if (!made.contains(entry.absoluteFilePath()) || !entry.isFile() || entry.isSymLink())
            others.append(entry.fileName());
    }
    // Said once: a start tells only of what was not in the folder when it last told.
    const QStringList told = viewerKey().textList(toldOthersValue).value_or(QStringList());
    const bool anyNew = std::ranges::any_of(others, [&](const QString& name) { return !told.contains(name); });
    if (others != told)
        viewerKey().setTextList(toldOthersValue, others);
    if (!anyNew)
        return;
    prompts::show({.text = format("The folder %s, where the viewer keeps its working copies of records, holds %d "
                                  "file(s) or folder(s) that it did not make. They are left as they are.",
                                  QDir::toNativeSeparators(m_folder), others.size()),
                   .caption = "Working copies",
                   .icon = prompts::Icon::Information});
}

} // namespace zek::sarvex
