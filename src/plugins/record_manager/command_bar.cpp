#include "plugins/record_manager/command_bar.h"

#include "console_framework/ui/controls/label.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_record.h"
#include "platform/core/text.h"
#include "plugins/record_list/record_commands.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/tree_view.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace zek::stackroom {

namespace {

constexpr int stepsInPercent = 100;

struct TriggerButton {
    Command command;
    const char* name;
    const char* text;
    const char* icon;
};

constexpr TriggerButton triggerButtons[] = {
    {Command::TriggerFault, "triggerFault", "Trigger &Fault", "record-fault-remote"},
    {Command::TriggerSwing, "triggerSwing", "Trigger &Swing", "record-swing-remote"},
    {Command::TriggerBoth, "triggerBoth", "Trigger &Both", "record-both-remote"},
};

QLabel* boldLabel(const char* name, QWidget* parent)
{
    auto* label = new keelson::CLabel(parent);
    label->SetFontBold(true).setObjectName(name);
    return label;
}

} // namespace

cRcdMgrCommView::cRcdMgrCommView()
    : m_triggers(new QWidget(this)), m_storage(new QWidget(this)), m_count(boldLabel("recordCount", m_storage)),
      m_level(new QProgressBar(m_storage)), m_percent(boldLabel("storagePercent", m_storage)),
      m_closeButton(new QPushButton("Close")), m_close(*m_closeButton, [this] { frame()->CloseView(this); })
{
    auto* triggers = new QHBoxLayout(m_triggers);
    triggers->setContentsMargins({});
    for (const TriggerButton& trigger : triggerButtons) {
        auto* button = new QPushButton(suiteIcon(trigger.icon), trigger.text, m_triggers);
        button->setObjectName(trigger.name);
        connect(button, &QPushButton::clicked, this,
                [this, &trigger] { frame()->treeView()->runCommand(trigger.command); });
        triggers->addWidget(button);
    }

    m_count->setText("(not connected to IED)");
    m_level->setObjectName("storageLevel");
    m_level->setRange(0, 100 * stepsInPercent);
    m_level->setTextVisible(false);
    m_level->setMinimumWidth(24);
    m_level->setMaximumSize(260, 10);
    m_level->hide();
    // In a narrow window the figures give way to Close.
    m_storage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* storage = new QHBoxLayout(m_storage);
    storage->setContentsMargins(16, 0, 0, 0);
    storage->addWidget(new QLabel("Recordings on IED:", m_storage));
    storage->addWidget(m_count);
    storage->addSpacing(8);
    storage->addWidget(m_level, 1);
    storage->addWidget(m_percent);
    storage->addStretch();

    m_closeButton->setObjectName("close");
    connect(m_closeButton, &QPushButton::clicked, this, &cRcdMgrCommView::OnClose);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_triggers);
    layout->addWidget(m_storage, 1);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    m_close.onEnabled([this] { updateTriggers(); });
    m_close.enable(false);
}

void cRcdMgrCommView::OnInitialUpdate()
{
    m_connected = linkwell::cIEDrecord(GetDocument()->GetCurrentIED()).IsConnected();
}

void cRcdMgrCommView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() != keelson::HintConnected && hint.id() != keelson::HintDisconnected)
        return;
    m_connected = hint.id() == keelson::HintConnected;
    updateTriggers();
}

void cRcdMgrCommView::OnClose()
{
    m_close.request();
}

void cRcdMgrCommView::SetStorageInfo(const StorageInfo& storage)
{
    const bool hasCount = storage.recordCount >= 0;
    const bool hasLevel = hasCount && storage.percentUsed >= 0;
    m_storage->setVisible(GetDocument()->GetcIEDDef().generation != keelson::CooperativeGroup);
    m_storage->setEnabled(hasCount);
    QString count = hasCount ? QString::number(storage.recordCount) : QString();
    if (hasCount && storage.newestListed)
        count += QString(" (the newest %1 listed)").arg(*storage.newestListed);
    m_count->setText(count);
    m_percent->setText(hasLevel ? format("%.03g%%", storage.percentUsed) : QString());
    m_level->setVisible(hasLevel);
    m_level->setValue(hasLevel ? int(std::min(storage.percentUsed, 100.0F) * stepsInPercent) : 0);
}

cRcdMgrFrame* cRcdMgrCommView::frame() const
{
    return static_cast<cRcdMgrFrame*>(GetParentFrame());
}

void cRcdMgrCommView::updateTriggers()
{
    // A transfer that found the recorder silent has lost the service's link before the console says so.
    const cRcdMgrLHSView* view = frame() ? frame()->treeView() : nullptr;
    const auto trigger = view ? view->commandState(Command::TriggerFault) : std::nullopt;
    m_triggers->setEnabled(m_connected && m_close.isEnabled() && trigger && trigger->enabled);
}

} // namespace zek::stackroom
