// Computes the functions of a recorder's configuration from the channels of its record, and appends them.
#pragma once

#include "record_file/derived/phasor_source.h"
#include "record_file/derived/recorder_units.h"

#include <memory>

namespace zek::voran {
class CPhasor;
class CSequenceCfg;
class CSummationCfg;
class CVoranCfg;
class VoltsAmpsFunction;
} // namespace zek::voran

namespace zek::orsel {

/// A function whose inputs cannot be read gets no channel, and a channel that the record has already is left alone.
class cVoranRecordProcessor {
public:
    explicit cVoranRecordProcessor(cQuorra& record);
    ~cVoranRecordProcessor();

    /// False when a channel or the processed mark could not be appended. Only summation, sequence and watts/vars
    /// functions mark the record as processed.
    bool Process();
    bool ProcessSilent();
    /// A summation is named by its function's position.
    std::optional<CorrectedPhasors> GetCorrectedPhasor(int number, ChannelType type) const;

private:
    /// The channel types that differ between fault and swing records.
    struct RecordKind;
    static const RecordKind fault;
    static const RecordKind swing;

    /// What all channels of one function share.
    struct Description {
        int number = 0;
        QString baseName;
        /// Gives the rate and the pre-trigger count.
        const sRcdAnlgChanInfo& reference;
        DerivedUnits units;
        double ratio = 1;
        Phase phase = Phase::None;
    };

    bool loadConfiguration();
    bool runSteps();

    template <typename Function>
    std::vector<std::pair<int, const Function*>> functionsOf(ChannelType type) const;
    const PhasorStream* streamOf(const voran::CPhasor* input, const RecordKind& kind, std::size_t leastLength = 1);

    /// Each tells whether the configuration has any such function.
    bool ComputeSummations(const RecordKind& kind);
    bool ComputeSequences(const RecordKind& kind);
    bool ComputeWattsVars(const RecordKind& kind);
    bool ComputeImpedances(const RecordKind& kind);

    void sumWaves(int number, const voran::CSummationCfg& function);
    void sumPhasors(int number, const voran::CSummationCfg& function);
    bool computeSequence(int number, const voran::CSequenceCfg& function, const RecordKind& kind);
    std::optional<std::vector<Phasor>> powerOf(InputChannel voltage, InputChannel current, const RecordKind& kind);
    void computeWattsVars(int number, const voran::VoltsAmpsFunction& function, const RecordKind& kind);
    void computeImpedance(int number, const voran::VoltsAmpsFunction& function);

    void append(const Description& description, ChannelType type, const QString& tail, const Values& values,
                int numberOffset = 0);
    void appendPair(const Description& description, ChannelType type, const QString& tail,
                    const std::vector<Phasor>& phasors);

    cQuorra& m_record;
    PhasorSource m_source;
    std::unique_ptr<voran::CVoranCfg> m_configuration;
    bool m_appendFailed = false;
};

} // namespace zek::orsel
