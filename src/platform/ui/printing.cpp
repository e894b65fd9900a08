#include "platform/ui/printing.h"

#include "platform/core/disk_sync.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <utility>

namespace zek::printing {
namespace {

thread_local JobGroup* innermostGroup = nullptr;

struct PageSetup {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::optional<QPageLayout> chosenLayout;
};

PageSetup pageSetup;

QString printFolder()
{
    return qEnvironmentVariable("ZEK_PRINT_DIR");
}

/// Jobs are numbered, so that their names sort in the order of printing.
QString nextJobPath(const QString& documentName)
{
    constexpr int longestName = 80;
    int last = 0;
    for (const QString& name : QDir(printFolder()).entryList({"*.pdf"}, QDir::Files))
        last = std::max(last, leadingInt(name));
    return joinPath(printFolder(), format("%04d %s.pdf", last + 1LL, toBareFileName(documentName.left(longestName))));
}

std::unique_ptr<QPrinter> makePrinter(const QString& documentName)
{
    constexpr double marginMm = 10;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printFolder().isEmpty())
        printer->setOutputFileName(nextJobPath(documentName));
    printer->setDocName(documentName);
    printer->setPageOrientation(pageSetup.orientation);
    printer->setPageMargins({marginMm, marginMm, marginMm, marginMm}, QPageLayout::Millimeter);
    if (pageSetup.chosenLayout)
        printer->setPageLayout(*pageSetup.chosenLayout);
    return printer;
}

} // namespace

bool hasDefaultPrinter()
{
    return !printFolder().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty();
}

bool isDefaultPrinterReady()
{
    return defaultPrinterFault().isEmpty();
}

QString defaultPrinterFault()
{
    if (const QFileInfo folder(printFolder()); !printFolder().isEmpty()) {
        if (!folder.isDir())
            return format("the print folder %s does not exist", printFolder());
        return folder.isWritable() ? QString() : format("the print folder %s cannot be written", printFolder());
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return QStringLiteral("there is no default printer");
    if (printer.state() == QPrinter::Error || printer.state() == QPrinter::Aborted)
        return format("the default printer %s is not ready", printer.printerName());
    return {};
}

std::unique_ptr<QPrinter> defaultPrinter(const QString& documentName)
{
    return hasDefaultPrinter() ? makePrinter(documentName) : nullptr;
}

std::unique_ptr<QPrinter> choosePrinter(QWidget* parent, const QString& documentName, int pageCount)
{
    auto printer = makePrinter(documentName);
    if (!printFolder().isEmpty())
        return printer;

    QPrintDialog dialog(printer.get(), parent);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
    return dialog.exec() == QDialog::Accepted ? std::move(printer) : nullptr;
}

Status finishedJob(const QPrinter& printer)
{
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return Status::failure("The printer reported an error.");
    // A preview paints into pictures and writes nothing, though the printer keeps the file that a print would write.
    if (printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture)
        return {};
    const QString path = printer.outputFileName();
    if (path.isEmpty())
        return {};

    // The writer ends every file with this line; a write that failed on the way leaves it out.
    constexpr QByteArrayView lastLine = "%%EOF";
    constexpr qint64 tailSize = 64;
    QFile file(path);
    Status status;
    if (!file.open(QIODevice::ReadOnly))
        status = Status::failure(format("The file %s was not written: %s", path, file.errorString()));
    else if (file.size() == 0 || !file.seek(std::max<qint64>(0, file.size() - tailSize)) ||
             !file.read(tailSize).contains(lastLine))
        status = Status::failure(format("The file %s was not written whole; the disk may be full.", path));
    else if (const Status synced = syncToDisk(path); !synced)
        status = Status::failure(format("The file %s was not written: %s", path, synced.error));
    file.close();
    if (!status)
        QFile::remove(path);
    else if (JobGroup* group = JobGroup::current())
        group->add(path);
    return status;
}

JobGroup::JobGroup() : m_outer(innermostGroup)
{
    innermostGroup = this;
}

JobGroup::~JobGroup()
{
    innermostGroup = m_outer;
}

JobGroup* JobGroup::current()
{
    return innermostGroup;
}

QStringList JobGroup::withdraw()
{
    QStringList removed;
    for (const QString& path : std::exchange(m_written, {})) {
        if (QFile::remove(path))
            removed.append(path);
    }
    return removed;
}

void showPageSetup(QWidget* parent)
{
    const auto printer = makePrinter({});
    if (QPageSetupDialog(printer.get(), parent).exec() == QDialog::Accepted)
        pageSetup.chosenLayout = printer->pageLayout();
}

void setDefaultOrientation(QPageLayout::Orientation orientation)
{
    pageSetup.orientation = orientation;
}

void showPreview(QWidget* parent, const QString& documentName, const Render& render)
{
    const auto printer = makePrinter(documentName);
    QPrintPreviewDialog preview(printer.get(), parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) { render(*target); });
    preview.resize(preview.screen()->availableSize() * 0.85);
    preview.exec();
}

} // namespace zek::printing
