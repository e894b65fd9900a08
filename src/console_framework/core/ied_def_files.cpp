#include "console_framework/core/ied_def.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace zek::keelson {

namespace {

constexpr char configExtension[] = ".vrs";
constexpr char recordExtension[] = ".vrr";
constexpr char continuousExtension[] = ".vrc";

/// Not through QDir and QFileInfo, which take several times as long over an archive of thousands of records.
std::optional<QStringList> listFiles(const QString& folder, const char* extension,
                                     SortOrder order = SortOrder::Ascending, SortKey key = SortKey::Name)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return std::nullopt;

    // Equal times fall back on the name, so that a list does not shuffle from one call to the next.
    std::vector<std::pair<fs::file_time_type, QString>> files;
    const QString wanted = extension;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const QString path = QFile::decodeName(entry->path().c_str());
        if (hasExtension(path, wanted) && entry->is_regular_file(error))
            files.emplace_back(key == SortKey::Time ? entry->last_write_time(error) : fs::file_time_type(), path);
    }
    std::ranges::sort(files);
    if (order != SortOrder::Ascending)
        std::ranges::reverse(files);

    QStringList paths;
    for (const auto& [time, path] : files)
        paths.append(path);
    return paths;
}

/// `place` is 1 for the records folder and 2 for the configurations folder. Nothing for a bad name.
std::optional<QString> placed(const sIEDDef& device, const QString& name, int place)
{
    QString path = name;
    if (place == ToRecordsFolder || place == ToConfigsFolder) {
        if (!isBareFileName(name))
            return std::nullopt;
        path = joinPath(place == ToRecordsFolder ? device.recordsFolder : device.configsFolder, name);
    }
    return path.size() < sIEDDef::maxFolderLength ? std::optional(path) : std::nullopt;
}

} // namespace

std::optional<QStringList> cIEDDef::GetConfigList() const
{
    return listFiles(configsFolder, configExtension);
}

std::optional<QStringList> cIEDDef::GetRecFilesList() const
{
    return listFiles(recordsFolder, recordExtension);
}

std::optional<QStringList> cIEDDef::GetCDRFilesList() const
{
    return listFiles(recordsFolder, continuousExtension);
}

std::optional<QStringList> cIEDDef::GetSortedRecFilesList(SortOrder order, SortKey key) const
{
    return listFiles(recordsFolder, recordExtension, order, key);
}

std::optional<QStringList> cIEDDef::GetSortedCDRFilesList(SortOrder order, SortKey key) const
{
    return listFiles(recordsFolder, continuousExtension, order, key);
}

RenameResult cIEDDef::RenameFile(const QString& from, const QString& to, int where) const
{
    constexpr int placeBits = ToRecordsFolder | ToConfigsFolder;
    const auto source = placed(*this, from, where / FromRecordsFolder & placeBits);
    const auto target = placed(*this, to, where & placeBits);
    if (!source || !target)
        return RenameBadName;
    if (*source == *target && QFileInfo::exists(*source))
        return RenameDone;

    const QString caption = "Rename File";
    const QString targetName = QFileInfo(*target).fileName();
    const bool replaces = QFileInfo::exists(*source) && QFileInfo::exists(*target);
    if (replaces) {
        prompts::Message question;
        question.text = format("A file named \"%s\" already exists.\nDo you want to replace it?", targetName);
        question.caption = caption;
        question.buttons = prompts::Buttons::YesNo;
        question.defaultAnswer = prompts::Answer::No;
        if (prompts::show(question) != prompts::Answer::Yes)
            return RenameDeclined;
    }

    const Status moved = moveFile(*source, *target, replaces ? Overwrite::Yes : Overwrite::No);
    if (moved)
        return RenameDone;
    prompts::error(
        format("Cannot rename \"%s\" to \"%s\":\n%s", QFileInfo(*source).fileName(), targetName, moved.error), caption);
    return RenameFailed;
}

} // namespace zek::keelson
