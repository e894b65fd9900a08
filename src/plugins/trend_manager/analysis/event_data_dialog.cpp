#include "plugins/trend_manager/analysis/event_data_dialog.h"

#include "record_file/generic_record.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zek::drifter {

cTrendMgrAnalyzeEventDataDlg::cTrendMgrAnalyzeEventDataDlg(const TrendFile& file, QWidget* parent)
    : ModalDialog(parent), m_text(new QPlainTextEdit(this))
{
    setWindowTitle("Event File Contents");
    {
        orsel::cGenericRecord record("Trend Analyzer", file.localPath);
        m_lines = record.GetTrendEventList(OleDate(), OleDate()).value_or(QStringList());
    }
    m_text->setObjectName("events");
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed("Courier New", 9);
    fixed.setStyleHint(QFont::TypeWriter);
    m_text->setFont(fixed);
    m_text->setPlainText(m_lines.join('\n'));
    QTextCursor caret = m_text->textCursor();
    caret.movePosition(QTextCursor::End);
    caret.movePosition(QTextCursor::StartOfBlock);
    m_text->setTextCursor(caret);
    m_text->ensureCursorVisible();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    resize(560, 360);
}

} // namespace zek::drifter
