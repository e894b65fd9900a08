#include "plugins/config_editor/frame/command_view.h"

#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/frame/editor_tree.h"

#include "config_model/voran_cfg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zek::cfgedit {

cVoranCfgCommand::cVoranCfgCommand()
    : m_treeSwitch(new QPushButton("Sh&ow Channel Tree", this)), m_treeButton(new QPushButton("Hide &Tree", this)),
      m_units(new QPushButton(primaryText, this)), m_closeButton(new QPushButton("Close", this)),
      m_partNote(new QLabel(this)), m_close(*m_closeButton, [this] { closeNow(); })
{
    m_treeSwitch->setObjectName("treeSwitch");
    m_treeButton->setObjectName("treeButton");
    m_units->setObjectName("units");
    m_closeButton->setObjectName("close");
    m_partNote->setObjectName("readInPart");
    m_partNote->setStyleSheet("font-weight: bold");
    m_partNote->hide();
    m_units->setEnabled(false);
    m_closeButton->setMinimumWidth(m_closeButton->fontMetrics().horizontalAdvance("Save/Close") + 24);

    connect(m_treeButton, &QPushButton::clicked, this, [this] {
        if (cVoranCfgFrame* editor = frame())
            editor->HideTree();
    });
    connect(m_treeSwitch, &QPushButton::clicked, this, [this] {
        if (cVoranCfgFrame* editor = frame(); editor && editor->treeVisible())
            editor->SelectTree();
    });
    connect(m_units, &QPushButton::clicked, this, [this] {
        if (cVoranCfgFrame* editor = frame())
            editor->toggleUnits();
    });
    connect(m_closeButton, &QPushButton::clicked, this, &cVoranCfgCommand::OnClose);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_treeSwitch);
    layout->addWidget(m_treeButton);
    layout->addWidget(m_units);
    layout->addSpacing(12);
    layout->addWidget(m_partNote);
    layout->addStretch(1);
    layout->addWidget(m_closeButton);
    updateCloseEnabled();
}

cVoranCfgFrame* cVoranCfgCommand::frame() const
{
    return qobject_cast<cVoranCfgFrame*>(GetParentFrame());
}

void cVoranCfgCommand::OnInitialUpdate()
{
    cVoranCfgFrame* editor = frame();
    if (!editor)
        return;
    EnableShowUnits(editor->IsShowUnitsEnabled());
    if (editor->GetPrimaryUnitsForced())
        ForcePrimaryUnits();
    else if (editor->GetSecondaryUnitsForced())
        ForceSecondaryUnits();
    UpdateCloseText(editor->GetItemChanged());
}

void cVoranCfgCommand::OnClose()
{
    m_close.request();
}

void cVoranCfgCommand::closeNow()
{
    cVoranCfgFrame* editor = frame();
    if (!editor)
        return;
    // The view stores what it holds first; when its checks refuse, the editor stays open.
    if (EditorTree* tree = editor->tree(); tree && !tree->ReleaseCurrent())
        return;
    editor->Close();
}

void cVoranCfgCommand::EnableShowUnits(bool enable)
{
    m_units->setEnabled(enable && m_enabled);
}

void cVoranCfgCommand::ForcePrimaryUnits()
{
    if (m_units->text().compare(secondaryText, Qt::CaseInsensitive) != 0) {
        if (cVoranCfgFrame* editor = frame())
            editor->toggleUnits();
    }
}

void cVoranCfgCommand::ForceSecondaryUnits()
{
    if (m_units->text().compare(primaryText, Qt::CaseInsensitive) != 0) {
        if (cVoranCfgFrame* editor = frame())
            editor->toggleUnits();
    }
}

void cVoranCfgCommand::UpdateCloseText(ChangeFlags modified)
{
    m_closeButton->setText((modified & change::value) ? "Save/Close" : "Close");
    const cVoranCfgFrame* editor = frame();
    const voran::CVoranCfg* cfg = editor ? editor->configuration() : nullptr;
    const QString note = cfg ? cfg->readInPartNote() : QString();
    m_partNote->setText(note);
    m_partNote->setVisible(!note.isEmpty());
}

void cVoranCfgCommand::EnableControls(bool enable)
{
    m_enabled = enable;
    const cVoranCfgFrame* editor = frame();
    m_treeSwitch->setEnabled(enable && editor && editor->GetLeftHandViewSize() > cVoranCfgFrame::visibleTreeWidth);
    m_treeButton->setEnabled(enable);
    m_units->setEnabled(enable && editor && editor->IsShowUnitsEnabled());
    updateCloseEnabled();
}

void cVoranCfgCommand::setCloseAllowed(bool allowed)
{
    m_closeAllowed = allowed;
    updateCloseEnabled();
}

void cVoranCfgCommand::updateCloseEnabled()
{
    // A close asked while the button was disabled runs here, once, as the button comes back.
    m_close.enable(m_enabled && m_closeAllowed);
}

void cVoranCfgCommand::setTreeSwitchText(const QString& text)
{
    m_treeSwitch->setText(text);
}

void cVoranCfgCommand::setUnitsText(const QString& text)
{
    m_units->setText(text);
}

QString cVoranCfgCommand::unitsText() const
{
    return m_units->text();
}

void cVoranCfgCommand::treeResized(bool visible)
{
    m_treeButton->setText(visible ? "Hide &Tree" : "Show &Tree");
    m_treeSwitch->setEnabled(visible && m_enabled);
}

} // namespace zek::cfgedit
