#include "viewer/shell/dialogs/about_dlg.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"
#include "platform/ui/form.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/dialogs/dialog_buttons.h"
#include "viewer/shell/sarvex_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace zek::sarvex {
namespace {

QString buildDate()
{
    const QDateTime modified = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    return modified.isValid() ? formatTime(modified, "%Y-%m-%d") : "2000-04-14";
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(CSarvexApp::versionLine);

    auto* emblem = new QLabel;
    emblem->setPixmap(suiteIcon("sarvex").pixmap(64));
    auto* link = named<QLabel>("link", "<a href='guide'>User guide</a>");
    connect(link, &QLabel::linkActivated, this, [parent] { CommandRouter::of(parent)->run(Command::UserManual); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 20, 20, 12);
    layout->setHorizontalSpacing(20);
    layout->addWidget(emblem, 0, 0, 3, 1);
    layout->addWidget(named<QLabel>("version", format("<big><b>%s</b></big>", CSarvexApp::versionLine)), 0, 1);
    layout->addWidget(named<QLabel>("buildDate", "Build Date: " + buildDate()), 1, 1);
    layout->addWidget(link, 2, 1);
    layout->setRowMinimumHeight(3, 8);
    layout->addWidget(dialogButtons(this, QDialogButtonBox::Ok), 4, 0, 1, 2);
}

} // namespace zek::sarvex
