#include "plugins/record_list/local_records.h"

#include "console_framework/ui/dialogs/progress_dlg.h"
#include "console_framework/ui/dialogs/verify_dlg.h"
#include "console_framework/ui/frames/pane_view.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_record.h"
#include "platform/core/automation/automation.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "plugins/record_list/record_tree.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace zek::stackroom {

namespace {

using keelson::cVerifyDlg;

void offerToDelete(const QString& path, const QString& caption, QWidget* parent)
{
    cVerifyDlg question(format("Local recording file\n%s\nis either invalid or has been corrupted.  Would you like\n"
                               "to remove it from the database?",
                               path),
                        "Delete", "Keep", parent);
    question.SetHeadingText("Refreshing Local Records List");
    question.MakeSecondButtonDefault();
    if (question.DoModal() == keelson::FirstButton && !QFile::remove(path))
        prompts::error("Unable to delete file.", caption);
}

void serveEventsOnce()
{
    waitUntil([] { return false; }, 0ms);
}

} // namespace

QStringList newestRecordFiles(const keelson::cIEDDef& device, std::optional<int> count)
{
    // Asking for each file's time pays only when some are left out; names begin with the record's date anyway.
    const auto key = count ? keelson::SortKey::Time : keelson::SortKey::Name;
    const QStringList paths = device.GetSortedRecFilesList(keelson::SortOrder::Descending, key).value_or(QStringList());
    return paths.mid(0, count.value_or(paths.size()));
}

void listLocalFiles(RecordTree& tree, const QStringList& paths, const QString& caption)
{
    // A listing that ends within the first interval is over before a progress box could be read.
    constexpr qint64 millisecondsBetweenUpdates = 80;
    std::optional<keelson::cProgressDlg> progress;
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();

    for (int position = 0; position < paths.size(); ++position) {
        if (sinceUpdate.hasExpired(millisecondsBetweenUpdates)) {
            if (!progress)
                progress.emplace(tree.window(), caption, "Reading Local Records ...", int(paths.size()));
            progress->SetProgress(position);
            serveEventsOnce();
            if (progress->isCancelled())
                return;
            sinceUpdate.restart();
        }
        if (!tree.addLocal(paths[position]) && QFileInfo::exists(paths[position]))
            offerToDelete(paths[position], caption, tree.window());
    }
}

bool confirmDeletion(const cRcdMgrFile& entry, std::size_t count)
{
    const QString what = count == 1 ? entry.GetDisplayName() : "multiple records";
    const char* place = entry.isRemote() ? "IED" : "database";
    cVerifyDlg question(format("Are you sure you want to delete %s from the %s?", what, place), "Delete", "Keep");
    question.MakeSecondButtonDefault();
    return question.DoModal() == keelson::FirstButton;
}

void deleteLocalRecord(RecordTree& tree, const cRcdMgrFile& entry)
{
    if (QFile::remove(entry.name()) || !QFileInfo::exists(entry.name())) {
        tree.remove(entry);
        return;
    }
    cVerifyDlg(format("Failed to delete record %s.  Possible cause: Record is being open for viewing, or is being "
                      "locked by another application.",
                      entry.GetDisplayName()),
               {}, "OK", tree.window())
        .DoModal();
}

bool renameLocalRecord(RecordTree& tree, cRcdMgrFile& entry, const QString& newName, const keelson::cIEDDef& device)
{
    if (entry.isRemote() || newName.isEmpty() || equalsIgnoreCase(newName, entry.GetDisplayName()))
        return false;
    const QString forbidden = R"(\/:*?"<>|)";
    if (std::ranges::any_of(newName, [&](QChar character) { return forbidden.contains(character); })) {
        prompts::error("A Recording filename cannot contain any of the following characters:\n\t\\ / : * ? \" < > |",
                       "Rename Recording file");
        return false;
    }
    const QString fileName = newName + '.' + QFileInfo(entry.name()).suffix().toLower();
    if (device.RenameFile(entry.name(), fileName, keelson::ToRecordsFolder) != keelson::RenameDone)
        return false;
    tree.changePath(entry, joinPath(device.recordsFolder, fileName));
    return true;
}

std::optional<sRcdSummary> summaryToShow(cRcdMgrFile& entry, linkwell::cIEDrecord* service, const QString& deviceName)
{
    std::optional<sRcdSummary> summary = entry.GetSummary(service);
    const int limit = GetRecordVersionLimit();
    if (summary && leadingInt(summary->version) <= limit)
        return summary;
    if (summary) {
        prompts::error(format("A file recorded on %s requires a later version\nof Bridgedeck than this one.  Contact "
                              "Tarnwick to request\nan update (RcdVersion %s, Supported %d). ",
                              deviceName, summary->version, limit),
                       "Incompatible Record Version");
    } else if (!service || !service->LastRequestCancelled()) {
        prompts::error("Unable to read record info from IED", "Reading Record Information");
    }
    return std::nullopt;
}

void saveRecordAs(const cRcdMgrFile& entry, const QString& filter)
{
    const QString caption = "Save As";
    const QString extension = QFileInfo(entry.name()).suffix().toLower();
    // The suggestion has its extension because the dots of a record's name would pass for one.
    const QString target = prompts::askPath({.kind = prompts::FileRequest::Kind::Save,
                                             .caption = caption,
                                             .initialPath = entry.GetDisplayName() + '.' + extension,
                                             .filter = filter,
                                             .defaultExtension = extension});
    if (target.isEmpty())
        return;
    if (const Status copied = copyFile(entry.name(), target, Overwrite::Yes); !copied)
        prompts::error(format("Cannot save \"%s\":\n%s", target, copied.error), caption);
}

void exportRecord(const QString& path)
{
    constexpr int exportDispid = 1;
    try {
        automation::create("ZEKOutbinder.IExport")->invoke(exportDispid, {path});
    } catch (const automation::Error&) {
        prompts::warn("Unable to export the record file, check to see that the application is registered!");
    }
}

void graphRecord(const QString& path)
{
    keelson::PaneView::GetDocument()->LaunchGraph(path, QFileInfo(path).fileName());
}

} // namespace zek::stackroom
