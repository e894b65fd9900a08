// The tables that say which fields of each model class the editor shows, and how, as grid sections.
#pragma once

#include "config_model/rules/class_table.h"
#include "plugins/config_editor/cells/grid_section.h"

#include <array>
#include <memory>

namespace zek::cfgedit {

/// One section a model class; the recorder, PMU identification and CDR identification slots stay empty.
using GridSections = std::array<std::unique_ptr<cGridSection>, voran::classCount>;

/// Builds every empty slot, in the frame's order, with the delays at that system frequency.
void fillGridSections(GridSections& sections, int systemFrequency);
/// Tells every section of a new system frequency.
void setSystemFrequency(GridSections& sections, int systemFrequency);
/// The first section, in slot order, for objects of that class; null when there is none.
cGridSection* findGridSection(const GridSections& sections, voran::eVoranCfgClass modelClass);

// Each builds the section of one model class.
std::unique_ptr<cGridSection> CreateElementGridSection();
std::unique_ptr<cGridSection> CreateAnalogGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateSummationGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateSequenceGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateImpedanceGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateWattsVarsGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateDigitalGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateVoranLimitsGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateStorageAlarmsGridSection();
std::unique_ptr<cGridSection> CreateMeterGroupGridSection();
std::unique_ptr<cGridSection> CreatePMUGridSection();
std::unique_ptr<cGridSection> CreateCDRGridSection();
std::unique_ptr<cGridSection> CreateFrequencyGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateLogicGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateFaultLocGridSection();
std::unique_ptr<cGridSection> CreateTrendGridSection();
std::unique_ptr<cGridSection> CreateChannelGroupGridSection();
std::unique_ptr<cGridSection> CreatePFDetGridSection(int systemFrequency);
std::unique_ptr<cGridSection> CreateIdGridSection();

} // namespace zek::cfgedit
