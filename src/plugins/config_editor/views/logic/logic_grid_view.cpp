#include "plugins/config_editor/views/logic/logic_grid_view.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/logic/logic_schematic.h"

#include "config_model/group/voran_dsp_cfg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(LogicClass, viewEntry<cLogicGridView>());

} // namespace

cLogicGridView::cLogicGridView()
{
    setObjectName("logicView");
    buildForm("VORAN Logic Function Configuration",
              {
                  {"Element:", FormRow::Switched, elementControl},
                  {"Description:", FormRow::Edit, descriptionControl, {}, 0, true},
                  {"Channel:", FormRow::Switched, channelControl},
              },
              "Actions:");
    if (auto* element = findChild<QLabel*>(QString("label%1").arg(elementControl))) {
        QFont bold = element->font();
        bold.setBold(true);
        element->setFont(bold);
    }

    m_schematic = new LogicSchematic;
    for (QWidget* control : m_schematic->findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = control->objectName().toInt(&numbered);
        if (numbered && id < LogicSchematic::firstWireId)
            control->setProperty(controlIdProperty, id);
    }
    for (int index = 0; index < LogicLevels::inputs; ++index) {
        QComboBox* input = m_schematic->input(index);
        const int id = LogicSchematic::inputIds[index];
        connect(input, &QComboBox::activated, this, [this, id] {
            OnFieldEdited();
            OnFieldSelChange(id);
        });
    }
    for (QLineEdit* delay : {m_schematic->assertDelay(), m_schematic->deassertDelay()}) {
        const int id = delay->objectName().toInt();
        connect(delay, &QLineEdit::textEdited, this, [this] { OnFieldEdited(); });
        connect(delay, &QLineEdit::editingFinished, this, [this, id] { OnFieldKillFocus(id); });
    }
    m_schematic->setChoiceSource([this](int textId) { return choicesOf(textId); });
    connect(m_schematic, &LogicSchematic::textChosen, this, [this](int textId) {
        OnFieldEdited();
        OnFieldKillFocus(textId);
    });
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(2, m_schematic, 0, Qt::AlignHCenter);
}

cLogicGridView::~cLogicGridView()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->disconnect(this);
}

void cLogicGridView::OnInitialUpdate()
{
    if (EditorHost* host = editor())
        setSection(host->FindGridSectionByClass(LogicClass));
    cVoranFormGridView::OnInitialUpdate();
    m_schematic->refresh();
}

QString cLogicGridView::choicesOf(int textId)
{
    const cGridEntry* entry = section() ? section()->FindByControl(textId) : nullptr;
    std::optional<QStringList> choices;
    if (entry)
        choices = const_cast<cGridEntry*>(entry)->GetChoiceList(m_replica, cellContext());
    if (!choices) {
        const bool inversion = textId >= LogicSchematic::firstInversionTextId &&
                               textId < LogicSchematic::firstInversionTextId + LogicLevels::inputs;
        if (inversion)
            return "NOINV\r\nINV\r\n";
        QString text;
        for (const char* name : cLogicCfg::OperStrings)
            text += QString(name) + "\r\n";
        return text;
    }
    return choices->join("\r\n") + "\r\n";
}

bool cLogicGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    const CFiler* before = object();
    if (!cVoranFormGridView::SetFiler(changed, previous, newObject))
        return false;
    if (isInitialised()) {
        layoutElementAndChannel();
        // The input levels stay; the rest follows the new operations and inversions.
        if (newObject && newObject != before)
            m_schematic->refresh();
    }
    return true;
}

void cLogicGridView::RefreshControls()
{
    cVoranFormGridView::RefreshControls();
    m_schematic->refresh();
}

void cLogicGridView::discardNewFunction()
{
    auto* function = dynamic_cast<cLogicCfg*>(object());
    if (!function)
        return;
    // The view lets go first, so that nothing refers to the function once it is gone.
    setObject(nullptr);
    EditorHost* host = editor();
    if (host && host->tree())
        host->tree()->RemoveFunction(*function);
    if (cVoranDspCfg* group = function->GetParent())
        group->Remove(*function);
}

bool cLogicGridView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    auto* shown = dynamic_cast<cLogicCfg*>(object());
    if (!shown)
        return false;

    // A dry run on the working copy tells whether the user changed anything.
    CopyFilerToReplica();
    unsigned bits = 0;
    if (section()) {
        const bool taken = hasGrid() ? section()->SaveFormGrid(m_replica, *this, grid().cells(), bits)
                                     : section()->SaveForm(m_replica, *this, bits);
        if (!taken)
            return false;
    }
    const bool channelTree = showingChannelTree();
    if (!(bits & change::value)) {
        if (channelTree && !shown->element())
            discardNewFunction();
        return true;
    }
    return ElementSave(changed);
}

void cLogicGridView::EnableControls(bool enable)
{
    m_schematic->enableButtons(enable);
    cVoranFormGridView::EnableControls(enable);
}

} // namespace zek::cfgedit
