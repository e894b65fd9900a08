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

constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString withoutReservedCharacters(QString text)
{
    return text.removeIf([](QChar character) { return QStringView(uR"(?\/:*"<>|)").contains(character); });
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
    m_working.reset();
    if (!s_shared)
        removeLeftCopies();
}

bool WorkingCopies::isWorkingCopy(const QString& path)
{
    // "<show name>.<serial>.<file name><counter>": the show name and the serial may be empty, the counter is not.
    static const QRegularExpression name(R"(^.*\..*\..+\d$)");
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink() && name.match(file.fileName()).hasMatch() &&
           orsel::cAiffIO(path, orsel::AiffMode::Read).Open() == orsel::RecordError::None;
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

void WorkingCopies::removeLeftCopies() const
{
    // What a link leads to is not the viewer's to delete.
    if (QFileInfo(m_folder).isSymLink())
        return;
    // Another viewer that works here keeps out, or finds this one done.
    const NamedLock alone(sharingLock, 0ms);
    if (!alone.isHeld())
        return;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isWorkingCopy(entry.filePath()))
            QFile::remove(entry.filePath());
    }
}

void WorkingCopies::noteOthers() const
{
    QStringList others;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList(everything, QDir::Name)) {
        if (!isWorkingCopy(entry.filePath()))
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
