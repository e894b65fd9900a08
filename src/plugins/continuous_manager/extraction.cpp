#include "plugins/continuous_manager/extraction.h"

#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zek::longtape {

namespace {

using linkwell::sICCdrData;

constexpr char getCaption[] = "Get CDR Data";
constexpr char eraseCaption[] = "Erase CDR Data";
constexpr char creating[] = "Creating Continuous Disturbance recording on IED.\n"
                            "This may take several minutes - please wait";
constexpr char unexpectedError[] = "VORAN is reporting an unexpected error. Please wait and try again.";

void warnOnGet(const QString& text)
{
    prompts::warn(text, getCaption);
}

/// A recorder that stopped answering is not busy: the link is lost, and the question about it follows.
void warnOfFailedExchange(const linkwell::UnansweredWatch& watch)
{
    warnOnGet(watch.seen() ? "Communication failure: the IED stopped answering."
                           : "Communication failure; VORAN may be busy. Please wait and try again.");
}

/// False, after telling the user, unless the answer has files to fetch.
bool hasFilesToFetch(const std::optional<sICCdrData>& answer, std::int16_t status,
                     const linkwell::UnansweredWatch& watch)
{
    if (!answer && status == sICCdrData::Failed) {
        warnOfFailedExchange(watch);
        return false;
    }
    switch (answer ? answer->status : status) {
    case sICCdrData::Made:
        break;
    case sICCdrData::Rebooting:
        warnOnGet("VORAN application is rebooting. Please wait and try again.");
        return false;
    case sICCdrData::Busy:
        warnOnGet("VORAN is busy. Please wait and try again.");
        return false;
    case sICCdrData::Failed:
        warnOnGet("Recording has failed. Try again or check Storage Alarm conditions.");
        return false;
    default:
        warnOnGet(unexpectedError);
        return false;
    }
    if (!answer) {
        warnOfFailedExchange(watch);
        return false;
    }
    if (answer->files.empty()) {
        prompts::warn("VORAN reports it has no data to fetch from this period");
        return false;
    }
    // The names join local paths.
    if (!std::ranges::all_of(answer->files, [](const sICCdrData::File& file) { return isBareFileName(file.name); })) {
        warnOnGet(unexpectedError);
        return false;
    }
    return true;
}

/// False, after telling the user, when there is no folder to store the recordings in: an empty one would put them
/// in whatever folder the program was started from.
bool hasRecordsFolder(const QString& recordsFolder)
{
    if (recordsFolder.trimmed().isEmpty()) {
        prompts::error("No records folder is set for this IED, so the recordings cannot be stored.", getCaption);
        return false;
    }
    if (!QDir().mkpath(recordsFolder)) {
        prompts::error(format("Cannot make the records folder \"%s\".", recordsFolder), getCaption);
        return false;
    }
    return true;
}

} // namespace

Extraction extractPeriod(linkwell::cCDR& service, const RequestFields& fields, const QString& recordsFolder)
{
    if (!hasRecordsFolder(recordsFolder))
        return {};
    std::int16_t status = sICCdrData::Failed;
    std::optional<sICCdrData> answer;
    const linkwell::UnansweredWatch watch;
    {
        // The recorder may take minutes to cut the period, and the user may give up waiting.
        linkwell::cAnswerWait progress(keelson::mainWindow(), getCaption, "Getting CDR Info");
        linkwell::sCdrInfo info;
        if (service.GetCDRInfo(info) != linkwell::result::Ok) {
            progress.end();
            if (!progress.isCancelled())
                warnOfFailedExchange(watch);
            return {};
        }
        const auto request = requestFor(fields, info);
        if (!request) {
            progress.end();
            prompts::warn("The entered Start Date is outside the Retention Period; cannot create record.");
            return {};
        }
        if (progress.isCancelled())
            return {};
        progress.setStage(creating);
        answer = service.GetCDRData(*request, status);
        if (progress.isCancelled())
            return {};
    }
    if (!hasFilesToFetch(answer, status, watch))
        return {};
    return storeRecordings(service, *answer, fields.minutes, recordsFolder);
}

Extraction storeRecordings(linkwell::cCDR& service, const sICCdrData& answer, int minutes, const QString& recordsFolder)
{
    if (!hasRecordsFolder(recordsFolder))
        return {};
    // The files arrive in a private folder beside the recordings, so that none of them is touched before its
    // replacement is whole.
    QTemporaryDir arrivals(joinPath(recordsFolder, ".arriving-XXXXXX"));
    if (!arrivals.isValid()) {
        prompts::error(format("Cannot write in the folder \"%s\":\n%s", recordsFolder, arrivals.errorString()),
                       getCaption);
        return {};
    }
    QStringList names;
    for (const sICCdrData::File& file : answer.files)
        names << file.name;
    const QStringList targets = localNames(answer.files, minutes);

    service.GetCDRRecords(answer.folder, arrivals.path() + '/', names);
    const linkwell::TransferReport& report = service.lastTransfer();

    Extraction extraction{.fetched = true};
    QStringList problems;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString arrived = joinPath(arrivals.path(), names[index]);
        const bool done = std::size_t(index) < report.done.size() && report.done[std::size_t(index)];
        if (!done || !QFileInfo::exists(arrived)) {
            if (!report.cancelled)
                problems << format("%s did not arrive from the recorder (%s).", targets[index], names[index]);
            continue;
        }
        const QString target = joinPath(recordsFolder, targets[index]);
        if (const Status moved = moveFile(arrived, target, Overwrite::Yes); !moved) {
            problems << format("Cannot store %s as \"%s\":\n%s", names[index], target, moved.error);
            continue;
        }
        extraction.stored << target;
    }
    if (!problems.isEmpty())
        prompts::error(problems.join('\n'), getCaption);
    return extraction;
}

bool eraseRecording(linkwell::cCDR& service)
{
    prompts::Message question{.text = "All accumulated continuous disturbance data will be erased. Proceed?",
                              .caption = eraseCaption,
                              .icon = prompts::Icon::Warning,
                              .buttons = prompts::Buttons::YesNo,
                              .defaultAnswer = prompts::Answer::No};
    if (prompts::show(question) != prompts::Answer::Yes)
        return false;
    const linkwell::UnansweredWatch watch;
    linkwell::Result erased = linkwell::result::Ok;
    bool cancelled = false;
    {
        // A recorder that is slow to confirm keeps the user waiting: the window counts it, and its Cancel ends it.
        linkwell::cAnswerWait wait(keelson::mainWindow(), "Continuous Recording", "Erasing data on IED",
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        erased = service.EraseCDRData();
        cancelled = erased != linkwell::result::Ok && wait.isCancelled();
        wait.end();
    }
    if (erased == linkwell::result::Ok)
        return true;
    // The status, read again soon after, shows what the recorder holds.
    if (cancelled || watch.seen())
        prompts::warn(QString(cancelled ? "The wait for the IED to confirm the erase was cancelled"
                                        : "The IED stopped answering before it confirmed the erase") +
                          ": it may or may not have erased the data. The status says which once it is read again.",
                      eraseCaption);
    else
        prompts::warn("VORAN is unable to erase the data.", eraseCaption);
    return false;
}

} // namespace zek::longtape
