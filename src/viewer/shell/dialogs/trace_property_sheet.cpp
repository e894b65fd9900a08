#include "viewer/shell/dialogs/trace_property_sheet.h"

#include "platform/ui/form.h"
#include "viewer/shell/dialogs/dialog_buttons.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace zek::sarvex {

CTracePropertySheet::CTracePropertySheet(const QString& caption, const QString& information, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);

    // One tab stop beyond the longest name lines the values up in any font.
    const QString text = QString(information).replace(QRegularExpression(" *\t+"), "\t");
    int longestName = 0;
    for (const QString& line : text.split('\n')) {
        if (line.contains('\t'))
            longestName = std::max(longestName, fontMetrics().horizontalAdvance(line.section('\t', 0, 0)));
    }

    auto* page = named<QPlainTextEdit>("information", text);
    page->setReadOnly(true);
    page->setFrameShape(QFrame::NoFrame);
    page->setLineWrapMode(QPlainTextEdit::NoWrap);
    page->setTabStopDistance(longestName + 2 * fontMetrics().averageCharWidth());
    page->document()->setDocumentMargin(10);

    auto* pages = new QTabWidget;
    pages->addTab(page, "Active trace information");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(dialogButtons(this, QDialogButtonBox::Ok));
    resize(520, 380);
}

} // namespace zek::sarvex
