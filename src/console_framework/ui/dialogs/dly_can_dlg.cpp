#include "console_framework/ui/dialogs/dly_can_dlg.h"

#include "console_framework/ui/dialogs/message_label.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zek::keelson {

cDlyCanDlg::cDlyCanDlg(const QString& title, const QString& message, QWidget* parent)
    : ModelessDialog(title, parent), m_message(makeMessageLabel(message, this)), m_log(new QPlainTextEdit(this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    m_message->setWordWrap(true);
    m_log->setObjectName("log");
    m_log->setReadOnly(true);
    m_cancel->setObjectName("cancel");
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &cDlyCanDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    resize(440, 260);
    showNow();
}

void cDlyCanDlg::ChangeText(const QString& message)
{
    m_message->setText(message);
    m_message->repaint();
}

void cDlyCanDlg::AddMessage(const QString& line)
{
    qsizetype length = line.size();
    while (length > 0 && line[length - 1].isSpace())
        --length;

    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line.left(length) + '\n');
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
    m_log->viewport()->repaint();
}

void cDlyCanDlg::EnableCancel()
{
    m_cancel->show();
    layout()->activate();
    repaint();
}

void cDlyCanDlg::OnCancel()
{
    m_cancelled = true;
}

void cDlyCanDlg::reject()
{
    if (!m_cancel->isHidden())
        OnCancel();
}

} // namespace zek::keelson
