// The parts of a settings file that are read and written as one.
#pragma once

namespace zek::kdrv {

/// Named after the device numbers of the elements. Some stand for several INI sections, such as the four zones. A
/// document of setting groups has them all, in this order.
enum class Section {
    Identification,
    SettingGroupName,
    GroupComment,
    AnalogInputs,
    ExternalInputs,
    OutputContacts,
    VirtualInputNames,
    SystemParam,
    LineParam,
    SchemeSelect,
    Dev50N67,
    Dev21P,
    Dev21N,
    LoadImpedance,
    Dev25C,
    Dev27,
    Dev50BF,
    Dev50LS,
    Dev5051,
    Dev50N51N,
    Dev465051,
    Dev59,
    Dev60,
    Dev68,
    Dev79,
    Dev81,
    DeadLinePickup,
    ZCircle,
    WeakInfeed,
    Recorder,
    DrvLogic,
    GroupLogic,
    OutputMatrix,
};

inline constexpr int SectionCount = static_cast<int>(Section::OutputMatrix) + 1;

} // namespace zek::kdrv
