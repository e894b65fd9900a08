#include "device_comms/ftp/ftp_progress_dlg.h"

#include "console_framework/ui/controls/label.h"
#include "platform/core/text.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::linkwell {

namespace {

constexpr int wholeFile = 100;
constexpr int widthInCharacters = 68;
constexpr int abortFontSize = 20;
/// Shorter pauses are the line's own.
constexpr Milliseconds noticedSilence = 3s;

} // namespace

cFtpProgressDlg::cFtpProgressDlg(const QString& title, int fileCount, QWidget* parent)
    : ModelessDialog(title, parent), m_currentText(new QLabel(this)), m_currentBar(new QProgressBar(this)),
      m_waitText(new QLabel(this)), m_totalText(new keelson::CLabel(this)), m_totalBar(new QProgressBar(this)),
      m_cancel(new QPushButton("Cancel", this))
{
    m_currentText->setObjectName("currentText");
    m_currentText->setTextFormat(Qt::PlainText);
    m_currentText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_currentBar->setObjectName("currentBar");
    m_currentBar->setRange(0, wholeFile);
    m_waitText->setObjectName("waitText");
    m_waitText->setTextFormat(Qt::PlainText);
    m_waitText->setForegroundRole(QPalette::PlaceholderText);
    m_totalText->setObjectName("totalText");
    m_totalBar->setObjectName("totalBar");
    m_totalBar->setRange(0, wholeFile * std::max(fileCount, 1));
    m_cancel->setObjectName("cancel");
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &cFtpProgressDlg::reject);
    setProgress(0, 0);
    setSilence({});

    auto* layout = new QVBoxLayout(this);
    layout->addStrut(widthInCharacters * fontMetrics().averageCharWidth());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_currentText);
    layout->addWidget(m_currentBar);
    layout->addWidget(m_waitText);
    layout->addWidget(m_totalText);
    layout->addWidget(m_totalBar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    setWindowModality(Qt::ApplicationModal);
}

void cFtpProgressDlg::setCurrentText(const QString& text)
{
    m_currentText->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, m_currentBar->width()));
}

void cFtpProgressDlg::setTotalText(const QString& text)
{
    if (m_cancel->isEnabled())
        m_totalText->SetText(text);
}

void cFtpProgressDlg::setProgress(int file, int percent)
{
    m_currentBar->setValue(percent);
    m_totalBar->setValue(file * wholeFile + percent);
}

void cFtpProgressDlg::setSilence(Milliseconds silence)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(silence).count();
    // The line keeps its height, so that the window does not jump when a pause begins or ends.
    m_waitText->setText(silence >= noticedSilence && m_cancel->isEnabled()
                            ? format("Waiting for the IED to answer, %d s", seconds)
                            : QString(" "));
}

void cFtpProgressDlg::reject()
{
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    m_currentText->hide();
    m_currentBar->hide();
    m_totalBar->hide();
    m_totalText->SetFontSize(abortFontSize).SetText("Aborting Transfer...please wait").FlashText(true);
    emit abortRequested();
}

} // namespace zek::linkwell
