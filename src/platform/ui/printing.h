// The default printer. When ZEK_PRINT_DIR names a folder, it writes one PDF file a job there.
#pragma once

#include "platform/core/files.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace zek::printing {

/// Draws the pages of one job; the printer is not yet being painted on.
using Render = std::function<void(QPrinter&)>;

bool hasDefaultPrinter();
/// False without a default printer, when it is in error, or when ZEK_PRINT_DIR is no writable folder.
bool isDefaultPrinterReady();
/// Why the default printer is not ready, as "the print folder /x cannot be written"; empty when it is.
QString defaultPrinterFault();
/// The default printer, set up for one job with the user's page setup; null when there is none.
std::unique_ptr<QPrinter> defaultPrinter(const QString& documentName);
/// While it lives, the files that print jobs of this thread write whole into the print folder are on its list, so that
/// the jobs of one printout that failed on the way can be withdrawn together.
class JobGroup {
public:
    JobGroup();
    JobGroup(const JobGroup&) = delete;
    JobGroup& operator=(const JobGroup&) = delete;
    ~JobGroup();

    /// Removes the files written whole meanwhile, and gives the paths of those that were removed.
    QStringList withdraw();
    /// The innermost one, if any.
    static JobGroup* current();
    void add(const QString& path) { m_written.append(path); }

private:
    QStringList m_written;
    JobGroup* m_outer;
};
/// Shows the print dialog, which also offers a PDF file; null when cancelled. With ZEK_PRINT_DIR set it gives the
/// default printer without asking. The dialog offers a range of the `pageCount` pages.
std::unique_ptr<QPrinter> choosePrinter(QWidget* parent, const QString& documentName, int pageCount);

/// Whether a job whose painting has ended reached its destination. A job written to a file is whole only when the
/// file holds the PDF writer's last line and is on the disk, since the writer does not report a failed write, as on
/// a full disk; a file that is not whole is removed, so that nobody takes it for the printout. The reason otherwise.
Status finishedJob(const QPrinter& printer);

/// Lets the user choose paper, orientation and margins for this program's later jobs.
void showPageSetup(QWidget* parent);
/// The orientation of later jobs until the user chooses another.
void setDefaultOrientation(QPageLayout::Orientation orientation);
/// A preview window, from which the job can also be printed.
void showPreview(QWidget* parent, const QString& documentName, const Render& render);

} // namespace zek::printing
