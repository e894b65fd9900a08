// What a recorder can hold, and how it numbers it, by settings version, generation and sample rate.
#pragma once

#include "config_model/rules/class_table.h"

#include <vector>

namespace zek::voran {

namespace generation {
inline constexpr int r2OneGroup = 1;
inline constexpr int r2TwoGroups = 2;
inline constexpr int r3With18Channels = 3;
inline constexpr int r3With36Channels = 4;

constexpr bool exists(int value)
{
    return value >= r2OneGroup && value <= r3With36Channels;
}
} // namespace generation

inline constexpr int maxChannelGroups = 2;
inline constexpr int analogChannelsPerBank = 18;
inline constexpr int bitsPerStateWord = 32;

// Samples a cycle.
inline constexpr int defaultSampleRate = 96;
inline constexpr int highSampleRate = 256;
inline constexpr int highestSampleRate = 384;

/// Each configuration has rules of its own, so any number of them can be open at once.
class CapacityRules {
public:
    static constexpr const auto& ClassTable = classTable;
    static constexpr const auto& TypesEntries = typesTable;
    /// By generation - 1.
    static constexpr std::array<int, 4> NumDspsByGen{1, 2, 1, 1};
    static constexpr int NO_ANALOG_FOR_384 = 9;
    /// The contact for each position in a list of alarm contacts; -1 ends the list.
    static constexpr std::array<int, 8> AlarmIndexToValue{0, 2, 3, 5, 6, 7, -1, 1};

    // The recorder that the configuration was read for.
    int GetSettingVersion() const { return m_nSetVer; }
    int iedGeneration() const { return m_iIedGen; }
    int analogChannelCount() const { return m_nAChan; }
    int sampleRateAtLoad() const { return m_nSRate; }
    /// While the user changes the identification: what the rules follow until the next read or write.
    void setWorkingVersion(int version) { m_nSetVer = version; }
    void setWorkingSampleRate(int samplesPerCycle) { m_nSRate = samplesPerCycle; }

    /// Places for the class in one channel group; high sample rates take some away.
    int FunctionsPerDsp(eVoranCfgClass cfgClass) const;
    /// -1 for a sample rate or channel count that no recorder has.
    int GetMaxChannelSupported() const;
    int GetMaxHarmonicSupported() const;

    int GetPhasorOffset(eVoranCfgClass cfgClass) const { return GetPhasorOffsetByGen(cfgClass, m_iIedGen); }
    int GetPhasorSpan(eVoranCfgClass cfgClass) const { return GetPhasorSpanByGen(cfgClass, m_iIedGen); }
    int GetStateOffset(eVoranCfgClass cfgClass) const { return GetStateOffsetByGen(cfgClass, m_iIedGen); }
    int GetStateSpan(eVoranCfgClass cfgClass) const { return GetStateSpanByGen(cfgClass, m_iIedGen); }
    /// The 32-bit words that hold one state of all functions of the class.
    int GetStateWidth(eVoranCfgClass cfgClass) const;
    int GetMeterOffset(eVoranCfgClass cfgClass, int version) const;
    int GetMeterSpan(eVoranCfgClass cfgClass, int version) const;

    // A generation that does not exist gives 0.
    static int DspsByGen(int iedGen);
    static int FunctionsPerDspByGen(eVoranCfgClass cfgClass, int iedGen);
    static int GetPhasorOffsetByGen(eVoranCfgClass cfgClass, int iedGen);
    static int GetPhasorSpanByGen(eVoranCfgClass cfgClass, int iedGen);
    static int GetStateOffsetByGen(eVoranCfgClass cfgClass, int iedGen);
    static int GetStateSpanByGen(eVoranCfgClass cfgClass, int iedGen);
    static int GetMeterOffsetByGen(eVoranCfgClass cfgClass, int iedGen, int version);
    static int GetMeterSpanByGen(eVoranCfgClass cfgClass, int iedGen, int version);

    static bool IsClassSupported(eVoranCfgClass cfgClass, int version);
    static bool IsDCSupported(int version);

    static TypeFlags GetTypeMask(eVoranCfgClass cfgClass);
    static eVoranCfgClass ClassFromFlags(TypeFlags flags);
    static const sTypesEntry* LookupType(TypeFlags flags) { return sTypesEntry::LookupType(flags); }
    static const sTypesEntry* LookupType(QStringView name) { return sTypesEntry::LookupType(name); }
    /// The flags of each type in `mask`, in the order of the types table.
    static std::vector<TypeFlags> phaseFlagsIn(TypeFlags mask);

protected:
    /// Sets the generation from the version and the bank or channel count, if they name one.
    void deriveGeneration();
    /// Sets the generation and the bank or channel count that goes with it.
    void setGeneration(int iedGen);

    int m_nSetVer = -1;
    int m_iIedGen = generation::r2OneGroup;
    int m_nBank = 1;
    int m_nAChan = analogChannelsPerBank;
    int m_nSRate = defaultSampleRate;
};

} // namespace zek::voran
