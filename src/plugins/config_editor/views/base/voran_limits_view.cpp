#include "plugins/config_editor/views/base/voran_limits_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/form_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zek::cfgedit {

namespace parts = form_parts;

namespace {

const ViewRegistration registration(voran::LimitsClass, viewEntry<cVoranLimitsView>());

QGroupBox* chatterGroup(cVoranLimitsView& view, const QString& title, int windowId, int recoveryId)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QGridLayout(group);
    layout->addWidget(parts::caption("Chatter Detection Window"), 0, 0);
    layout->addWidget(parts::edit(view, windowId), 0, 1);
    layout->addWidget(parts::caption("sec"), 0, 2);
    layout->addWidget(parts::caption("Recovery Time"), 1, 0);
    layout->addWidget(parts::edit(view, recoveryId), 1, 1);
    layout->addWidget(parts::caption("sec"), 1, 2);
    layout->setColumnStretch(1, 1);
    return group;
}

} // namespace

cVoranLimitsView::cVoranLimitsView() : cReplicaView(voran::LimitsClass)
{
    setObjectName("limitsView");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts::title("VORAN Chatter Limits Configuration"));
    layout->addWidget(chatterGroup(*this, "External Inputs Chatter Limits", inputWindow, inputRecovery));
    layout->addWidget(chatterGroup(*this, "Derived Detector Chatter Limits", detectorWindow, detectorRecovery));
    layout->addStretch(1);
}

void cVoranLimitsView::OnInitialUpdate()
{
    cSectionFormView::OnInitialUpdate();
    showGivenObject();
}

} // namespace zek::cfgedit
