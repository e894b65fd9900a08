// Adding and transferring records on a client's request, and handing the stored copies to the viewer.
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/qt_prompts.h"
#include "record_database/dialogs/confirm_dialogs.h"
#include "record_database/engine/connection.h"
#include "record_database/ledra.h"
#include "record_database/registry_settings.h"
#include "record_database/utilities.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zek::ledra {
namespace {

constexpr const char* viewerProgId = "Sarvex.Document";
constexpr int viewerDispidActivateGraph = 2;
constexpr int viewerDispidAdd = 4;
constexpr qsizetype mostCopiesForViewer = 10;

const QStringList recordFilters = {
    "H-DRV Records (*.hqr)", "G-DRV Records (*.gqr)", "K-DRV Records (*.kqr)",
    "S-DRV Records (*.sqr)", "VORAN Records (*.vrr)", "All Files (*)",
};

} // namespace

void queueFileList(const QString& fileList)
{
    QString rest = fileList;
    while (!rest.isEmpty()) {
        const auto end = rest.indexOf('\n');
        if (end <= 0)
            return;
        const QString path = rest.left(end);
        if (FileLength(path) > 0)
            queues::addFile(path);
        rest.remove(0, end + 1);
    }
}

void cLedra::SetDatabase(const QString& database)
{
    provideDefaultDatabase(database);
    m_addDialog.setDatabase(database);
}

void cLedra::SetRecordFile(const QString& record)
{
    if (FileLength(record) > 0)
        queues::addFile(record);
}

void cLedra::SetRecordId(std::int32_t id)
{
    queues::addRecordId(id);
}

QString cLedra::GetViewDatabasePath()
{
    // The default lies among the user's own files, so it is never written to the machine's settings, where it would
    // send every other user into this one's home.
    const auto configured = viewerProduct().text(viewerDatabaseValue);
    const QString path = configured.value_or(defaultViewerDatabase());
    provideDefaultDatabase(path);
    if (QString refusal = refusalOf(path); !refusal.isEmpty()) {
        if (!refusal.endsWith('.'))
            refusal += '.';
        if (configured)
            refusal += format("\nIt is named for all users by the value %s of %s in the machine's settings.",
                              viewerDatabaseValue, viewerProductKey);
        prompts::error(refusal + "\nNo record has been filed.", "Add Record ...");
        return {};
    }
    return path;
}

int cLedra::runAdd(const QString& database, bool readOptions, bool handToViewer, QStringList* copies)
{
    SetDatabase(database);
    if (readOptions)
        m_addDialog.setOptions(std::uint16_t(readAddRecordOptions(false)));
    if (queues::files().isEmpty())
        return 0;
    m_addDialog.run();
    m_leftSomeOut = m_addDialog.leftSomeOut();
    const QStringList stored = m_addDialog.takeCopies();
    if (handToViewer)
        LaunchViewer(stored);
    if (copies)
        *copies = stored;
    return 0;
}

int cLedra::ManualAddRecord2(const QString& fileList)
{
    const QString database = GetViewDatabasePath();
    if (database.isEmpty()) {
        m_leftSomeOut = !fileList.isEmpty();
        return 0;
    }
    try {
        queueFileList(fileList);
        return runAdd(database, true, true, nullptr);
    } catch (const std::exception&) {
        return -1;
    }
}

int cLedra::ManualAddRecord3(const QString& fileList, QString* added)
{
    const QString database = GetViewDatabasePath();
    if (database.isEmpty()) {
        m_leftSomeOut = !fileList.isEmpty();
        return 0;
    }
    try {
        queueFileList(fileList);
        QStringList copies;
        runAdd(database, false, false, &copies);
        if (!copies.isEmpty() && added)
            *added = copies.join('\n') + '\n';
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int cLedra::ManualAddRecord4(const QString& database, const QString& fileList)
{
    try {
        queueFileList(fileList);
        return runAdd(database, false, false, nullptr);
    } catch (const std::exception&) {
        return -1;
    }
}

int cLedra::ManualAddRecord5(const QString& database)
{
    provideDefaultDatabase(database);
    if (FileLength(database) == 0)
        return 0;
    // Without a screen nobody could pick a file: nothing is filed, as when the dialog is cancelled.
    if (!canShowWindows()) {
        prompts::show({.text = "There is no screen to choose record files on. No record has been filed.",
                       .caption = "Add Records...",
                       .icon = prompts::Icon::Information});
        return 1;
    }
    try {
        const QString folder = rememberedFolder(lastRecordFolderValue, documentsFolder());
        QFileDialog dialog(dialogParent(), "Add Records...", folder);
        dialog.setObjectName("recordFileDialog");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters(recordFilters);
        dialog.selectNameFilter(recordFilters.last());
        if (dialog.exec() != QDialog::Accepted)
            return 1;
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            libraryClassKey().setText(lastRecordFolderValue, QFileInfo(chosen.first()).absolutePath());
        for (const QString& path : chosen) {
            if (!path.isEmpty())
                SetRecordFile(path);
        }
        runAdd(database, true, true, nullptr);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

int cLedra::ManualAddRecord6()
{
    runAdd(m_addDialog.database(), true, true, nullptr);
    return 1;
}

int cLedra::TransferRecord(const QString& source, const QString& destination, std::int16_t option)
{
    try {
        if (!m_transferDialog.setSource(source) || !m_transferDialog.setDestination(destination))
            return 0;
        m_transferDialog.setOption(std::uint16_t(option));
        if (queues::recordIds().empty())
            return 0;
        m_transferDialog.run();
        m_leftSomeOut = m_transferDialog.leftSomeOut();
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

bool cLedra::LaunchViewer(const QStringList& copies)
{
    if (copies.isEmpty())
        return false;
    if (!(readAddRecordOptions(true) & AddRecordOption::LaunchViewer))
        return true;
    // A viewer that nobody sees would show the records to nobody, and keep running for its client alone.
    if (!canShowWindows()) {
        prompts::show({.text = "There is no screen to show the filed records on, so the viewer is not started.",
                       .caption = "Launch Viewer",
                       .icon = prompts::Icon::Information});
        return true;
    }
    QStringList kept;
    for (const QString& copy : copies) {
        if (FileLength(copy) > 0)
            kept.append(copy);
    }
    try {
        if (!m_viewer)
            m_viewer = automation::create(viewerProgId);
        m_viewer->invoke(viewerDispidActivateGraph);
        for (qsizetype index = 0; index < std::min(kept.size(), mostCopiesForViewer); ++index) {
            QString name = QFileInfo(kept[index]).completeBaseName();
            if (name.isEmpty())
                name = format("record %d", int(index));
            m_viewer->invoke(viewerDispidAdd, {kept[index], name});
        }
        return true;
    } catch (const std::exception&) {
        m_viewer.reset();
        return false;
    }
}

} // namespace zek::ledra
