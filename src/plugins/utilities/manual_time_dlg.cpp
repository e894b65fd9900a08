#include "plugins/utilities/manual_time_dlg.h"

#include "platform/core/prompts.h"
#include "platform/ui/form.h"
#include "plugins/utilities/time_page.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::toolhall {

cManualTimeDlg::cManualTimeDlg(cTimeControlView& page, const QString& device, QWidget* parent)
    : QDialog(parent), m_page(page)
{
    setObjectName("manualTimeDialog");
    setWindowTitle(QString("Manual Time Setting for %1 ...").arg(device));
    // The recorder keeps UTC; the fields are taken as such.
    m_time = named<QDateTimeEdit>("manualTime", QDateTime::currentDateTimeUtc());
    m_time->setTimeSpec(Qt::UTC);
    m_time->setDisplayFormat("dddd yyyy MMMM d,  H:mm:ss");
    m_time->setCalendarPopup(true);

    auto* box = new QGroupBox("Time Setting (UTC):");
    auto* row = new QHBoxLayout(box);
    row->addWidget(m_time);

    auto* save = named<QPushButton>("saveSetting", "&Save Setting");
    auto* cancel = named<QPushButton>("cancelSetting", "&Cancel");
    save->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &cManualTimeDlg::onSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void cManualTimeDlg::onSave()
{
    const prompts::Answer answer =
        prompts::show({.text = "Changing time will compromise Trend and Continuous Disturbance Recording data.\n"
                               "It is recommended to erase this data after changing time.\n"
                               "Proceed with time change anyway?",
                       .caption = windowTitle(),
                       .icon = prompts::Icon::Question,
                       .buttons = prompts::Buttons::OkCancel});
    if (answer == prompts::Answer::Ok)
        m_page.ManualSetTime(m_time->dateTime());
    accept();
}

} // namespace zek::toolhall
