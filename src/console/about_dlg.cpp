#include "console/about_dlg.h"

#include "console_framework/ui/controls/label.h"
#include "console_framework/ui/frames/help_commands.h"
#include "platform/ui/commands.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>

namespace zek::bridgedeck {

cAboutDlg::cAboutDlg(QWidget* parent) : QDialog(parent)
{
    constexpr int iconSize = 64;
    constexpr int margin = 20;
    setWindowTitle("About Bridgedeck");

    auto* icon = new QLabel;
    icon->setPixmap(suiteIcon("console-application").pixmap(iconSize));

    auto* title = named<keelson::CLabel>("title", "VORAN R3 Bridgedeck v2.3a");
    title->SetFontBold(true);
    auto* link = named<QLabel>("link", "<a href='guide'>User guide</a>");
    connect(link, &QLabel::linkActivated, this, [parent] { CommandRouter::of(parent)->run(keelson::HelpTopics); });
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();

    auto* lines = new QVBoxLayout;
    lines->addWidget(title);
    lines->addWidget(named<QLabel>("date", built.toString(Qt::ISODate)));
    lines->addSpacing(margin / 2);
    lines->addWidget(new QLabel("The console for VORAN disturbance recorders\nTarnwick"));
    lines->addWidget(link, 0, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addLayout(lines, 0, 1);
    layout->addWidget(buttons, 1, 1);
    lines->setSpacing(margin / 4);
}

} // namespace zek::bridgedeck
