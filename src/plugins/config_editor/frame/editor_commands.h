// The commands of the configuration editor's menus, tree menu and command bar.
#pragma once

#include "platform/ui/commands.h"

#include <span>

class QMenu;

namespace zek::cfgedit {

enum class EditorCommand {
    // View menu and command bar.
    ShowElementTree = 32884,
    ShowChannelTree = 32885,
    ShowTree = 32886,
    ShowPrimaryUnits = 32887,
    ShowSecondaryUnits = 32888,
    CloseConfigEdit = 32889,
    ToggleUnits = 32890,
    SwitchTrees = 32891,
    ToggleTree = 32892,

    // Config menu and the tree's menu.
    RenameTreeItem = 32836,
    InsertElement = 32780,
    AddElement = 32778,
    NewAnalogVabc = 32805,
    NewAnalogVa = 32804,
    NewAnalogVb = 32806,
    NewAnalogVc = 32807,
    NewAnalogIabc = 32808,
    NewAnalogIa = 32809,
    NewAnalogIb = 32810,
    NewAnalogIc = 32811,
    NewAnalogIn = 32837,
    NewAnalogAcVoltage = 32812,
    NewAnalogAcCurrent = 32813,
    NewAnalogDc = 32827,
    NewExternalInput = 32776,
    NewSummationVabc = 32801,
    NewSummationVa = 32803,
    NewSummationVb = 32816,
    NewSummationVc = 32817,
    NewSummationIabc = 32820,
    NewSummationIa = 32819,
    NewSummationIb = 32788,
    NewSummationIc = 32818,
    NewSummationIn = 32838,
    NewSummationAcVoltage = 32790,
    NewSummationAcCurrent = 32791,
    NewSequenceVoltage = 32823,
    NewSequenceCurrent = 32822,
    NewImpedance = 32774,
    NewWattsVars = 32775,
    NewFrequency1 = 32830,
    NewFrequency2 = 32877,
    NewLogic = 32839,
    NewFaultLocator = 32841,
    NewPfDetector = 32858,
    NewMeterGroup = 32828,
    NewTrend = 32898,
    NewPmu = 32878,
    NewCdr = 32882,
    DeleteElement = 32832,
    DeleteAnalogInput = 32875,
    DeleteExternalInput = 32800,
    DeleteSummation = 32825,
    DeleteSequence = 32826,
    DeleteImpedance = 32833,
    DeleteWattsVars = 32834,
    DeleteLogic = 32840,
    DeleteFaultLocator = 32842,
    DeletePfDetector = 32859,
    DeleteFrequency = 32831,
    DeleteMeterGroup = 32829,
    DeleteTrend = 32899,
    DeletePmu = 32879,
    DeleteCdr = 32883,
    SwapChannelGroups = 32876,

    // Edit menu.
    EditCopy = 57634,
    EditPaste = 57637,
    EditDelete = 57632,

    // File menu: the listings, which every view prints.
    Print = 57607,
    PrintPreview = 57609,
    PrintSettings = 32843,
    PrintModbus = 32854,
    PrintModbusPreview = 32853,
    PrintDnp = 32856,
    PrintDnpPreview = 32857,
};

/// The texts, shortcuts and icons of all of them.
std::span<const CommandSpec> editorCommands();

/// Which menu lists the commands that add, rename and delete the configuration's objects.
enum class ObjectMenu {
    Config, ///< the frame's Config menu: one frequency command, and the swap of the channel groups
    Tree,   ///< the tree's own menu: a sub-menu of both frequency commands
};

/// Appends those commands, with their sub-menus, to `menu`.
void populateObjectMenu(CommandRouter& router, QMenu* menu, ObjectMenu which);

} // namespace zek::cfgedit
