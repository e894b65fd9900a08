#include "plugins/config_editor/frame/editor_commands.h"

#include <QMenu>

#include <algorithm>
#include <array>

namespace zek::cfgedit {

namespace {
using enum EditorCommand;

const std::array commands{
    CommandSpec{ShowElementTree, "Sh&ow ElementTree", "Show the functions under their elements"},
    CommandSpec{ShowChannelTree, "Sh&ow Channel Tree", "Show the functions in their channels"},
    CommandSpec{ShowTree, "Show &Tree", "Show or hide the configuration tree"},
    CommandSpec{ShowPrimaryUnits, "S&how Primary Units", "Show values in primary units"},
    CommandSpec{ShowSecondaryUnits, "S&how Secondary Units", "Show values in secondary units"},
    CommandSpec{CloseConfigEdit, "Close Config Edit", "Close the configuration editor"},
    CommandSpec{ToggleUnits, "Switch Units", ""},
    CommandSpec{SwitchTrees, "Switch Trees", ""},
    CommandSpec{ToggleTree, "Show or Hide Tree", ""},
    CommandSpec{RenameTreeItem, "Rename tree item", "Rename the selected element or meter group"},
    CommandSpec{InsertElement, "Insert Element", "Insert an element before the selected one"},
    CommandSpec{AddElement, "Add Element", "Add an element to the channel group"},
    CommandSpec{NewAnalogVabc, "New Va, Vb, Vc"},
    CommandSpec{NewAnalogVa, "New Va"},
    CommandSpec{NewAnalogVb, "New Vb"},
    CommandSpec{NewAnalogVc, "New Vc"},
    CommandSpec{NewAnalogIabc, "New Ia, Ib, Ic"},
    CommandSpec{NewAnalogIa, "New Ia"},
    CommandSpec{NewAnalogIb, "New Ib"},
    CommandSpec{NewAnalogIc, "New Ic"},
    CommandSpec{NewAnalogIn, "New In"},
    CommandSpec{NewAnalogAcVoltage, "New AC Voltage"},
    CommandSpec{NewAnalogAcCurrent, "New AC Current"},
    CommandSpec{NewAnalogDc, "New DC"},
    CommandSpec{NewExternalInput, "New External Input"},
    CommandSpec{NewSummationVabc, "New Va, Vb, Vc"},
    CommandSpec{NewSummationVa, "New Va"},
    CommandSpec{NewSummationVb, "New Vb"},
    CommandSpec{NewSummationVc, "New Vc"},
    CommandSpec{NewSummationIabc, "New Ia, Ib, Ic"},
    CommandSpec{NewSummationIa, "New Ia"},
    CommandSpec{NewSummationIb, "New Ib"},
    CommandSpec{NewSummationIc, "New Ic"},
    CommandSpec{NewSummationIn, "New In"},
    CommandSpec{NewSummationAcVoltage, "New AC Voltage"},
    CommandSpec{NewSummationAcCurrent, "New AC Current"},
    CommandSpec{NewSequenceVoltage, "New Sequence Voltage"},
    CommandSpec{NewSequenceCurrent, "New Sequence Current"},
    CommandSpec{NewImpedance, "New Impedance"},
    CommandSpec{NewWattsVars, "New Watts/Vars"},
    CommandSpec{NewFrequency1, "New Frequency"},
    CommandSpec{NewFrequency2, "New Frequency 2"},
    CommandSpec{NewLogic, "New Logic Function"},
    CommandSpec{NewFaultLocator, "New Fault Locator"},
    CommandSpec{NewPfDetector, "New PF Detector"},
    CommandSpec{NewMeterGroup, "New Meter Group"},
    CommandSpec{NewTrend, "New Trend"},
    CommandSpec{NewPmu, "New PMU"},
    CommandSpec{NewCdr, "New CDR"},
    CommandSpec{DeleteElement, "Delete Element"},
    CommandSpec{DeleteAnalogInput, "Delete Analog Input"},
    CommandSpec{DeleteExternalInput, "Delete External Input"},
    CommandSpec{DeleteSummation, "Delete Summation"},
    CommandSpec{DeleteSequence, "Delete Sequence"},
    CommandSpec{DeleteImpedance, "Delete Impedance"},
    CommandSpec{DeleteWattsVars, "Delete Watts/Vars "},
    CommandSpec{DeleteLogic, "Delete Logic Function"},
    CommandSpec{DeleteFaultLocator, "Delete Fault Locator"},
    CommandSpec{DeletePfDetector, "Delete PF Detector"},
    CommandSpec{DeleteFrequency, "Delete Frequency"},
    CommandSpec{DeleteMeterGroup, "Delete Meter Group"},
    CommandSpec{DeleteTrend, "Delete Trend"},
    CommandSpec{DeletePmu, "Delete PMU"},
    CommandSpec{DeleteCdr, "Delete CDR"},
    CommandSpec{SwapChannelGroups, "Swap CGs"},
    CommandSpec{EditCopy, "&Copy\tCtrl+C"},
    CommandSpec{EditPaste, "&Paste\tCtrl+V"},
    CommandSpec{EditDelete, "&Delete\tdel"},
    CommandSpec{Print, "&Print"},
    CommandSpec{PrintPreview, "Print Pre&view"},
    CommandSpec{PrintSettings, "&Print Settings...", "Print the configuration", "", "Ctrl+P"},
    CommandSpec{PrintModbus, "Print MODBUS Settings..."},
    CommandSpec{PrintModbusPreview, "Print MODBUS Preview"},
    CommandSpec{PrintDnp, "Print DNP Settings..."},
    CommandSpec{PrintDnpPreview, "Print DNP Preview"},
};
/// An entry of the tree's menu that reads otherwise than the command's own: enabled as the command is, it runs it.
void addRenamed(CommandRouter& router, QMenu* menu, CommandId id, const QString& text)
{
    QAction* shared = router.action(id);
    auto* entry = new QAction(text, menu);
    entry->setObjectName("tree." + shared->objectName());
    entry->setEnabled(shared->isEnabled());
    QObject::connect(shared, &QAction::changed, entry, [entry, shared] { entry->setEnabled(shared->isEnabled()); });
    QObject::connect(entry, &QAction::triggered, &router, [&router, id] { router.run(id); });
    menu->addAction(entry);
}

/// A sub-menu is greyed as a whole while none of its entries can be chosen.
void greyWhenNoneEnabled(QMenu* popup)
{
    const auto update = [popup] {
        const QList<QAction*> entries = popup->actions();
        popup->menuAction()->setEnabled(std::ranges::any_of(
            entries, [](const QAction* entry) { return !entry->isSeparator() && entry->isEnabled(); }));
    };
    for (QAction* entry : popup->actions())
        QObject::connect(entry, &QAction::changed, popup, update);
    update();
}

} // namespace

std::span<const CommandSpec> editorCommands()
{
    return commands;
}

void populateObjectMenu(CommandRouter& router, QMenu* menu, ObjectMenu which)
{
    constexpr CommandId separator = CommandRouter::separator;
    router.populate(menu, {RenameTreeItem, InsertElement, AddElement, separator});
    QMenu* analogs = menu->addMenu("New Analog Input ...");
    router.populate(analogs, {NewAnalogVabc, NewAnalogVa, NewAnalogVb, NewAnalogVc, separator, NewAnalogIabc,
                              NewAnalogIa, NewAnalogIb, NewAnalogIc, NewAnalogIn, separator, NewAnalogAcVoltage,
                              NewAnalogAcCurrent, separator, NewAnalogDc, NewExternalInput});
    QMenu* summations = menu->addMenu("New Summation ...");
    router.populate(summations, {NewSummationVabc, NewSummationVa, NewSummationVb, NewSummationVc, separator,
                                 NewSummationIabc, NewSummationIa, NewSummationIb, NewSummationIc, separator,
                                 NewSummationIn, separator, NewSummationAcVoltage, NewSummationAcCurrent});
    QMenu* sequences = menu->addMenu("New Sequence ...");
    router.populate(sequences, {NewSequenceVoltage, NewSequenceCurrent});
    for (QMenu* popup : {analogs, summations, sequences})
        greyWhenNoneEnabled(popup);
    router.populate(menu, {NewImpedance, NewWattsVars});
    if (which == ObjectMenu::Tree) {
        QMenu* frequencies = menu->addMenu("New Frequency...");
        addRenamed(router, frequencies, NewFrequency1, "New Frequency 1");
        router.populate(frequencies, {NewFrequency2});
        greyWhenNoneEnabled(frequencies);
        router.populate(menu, {NewLogic, NewFaultLocator, NewPfDetector, NewMeterGroup});
        addRenamed(router, menu, NewTrend, "Trend");
        addRenamed(router, menu, NewPmu, "PMU");
        addRenamed(router, menu, NewCdr, "CDR");
    } else {
        router.populate(
            menu, {NewFrequency1, NewLogic, NewFaultLocator, NewPfDetector, NewMeterGroup, NewTrend, NewPmu, NewCdr});
    }
    router.populate(menu, {separator, DeleteElement, DeleteAnalogInput, DeleteExternalInput, DeleteSummation,
                           DeleteSequence, DeleteImpedance, DeleteWattsVars, DeleteFrequency, DeleteLogic,
                           DeleteFaultLocator, DeletePfDetector, DeleteMeterGroup, DeleteTrend, DeletePmu, DeleteCdr});
    if (which == ObjectMenu::Config)
        router.populate(menu, {separator, SwapChannelGroups});
}

} // namespace zek::cfgedit
