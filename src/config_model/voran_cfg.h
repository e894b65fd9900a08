// One recorder configuration in memory.
#pragma once

#include "config_model/group/voran_dsp_cfg.h"
#include "config_model/rules/capacity_rules.h"
#include "config_model/sections/cdr_id.h"
#include "config_model/sections/id_cfg.h"
#include "config_model/sections/limits_cfg.h"
#include "config_model/sections/meter_group.h"
#include "config_model/sections/pmu_id.h"
#include "config_model/sections/storage_alarms.h"
#include "config_model/sections/trend.h"

#include "platform/core/files.h"

namespace zek::keelson {
struct sIEDDef;
}

namespace zek::voran {

/// It owns everything it holds and shares no state with other configurations.
class CVoranCfg : public cFilerContainer, public CapacityRules {
public:
    /// The only line of `PreDumpScan` when an R3 configuration is to be written for an R2 recorder.
    static constexpr char downwardConversionError[] = "DownwardConversionError";

    /// Without functions, and with the defaults of every section.
    CVoranCfg();
    /// Reads the file; see `readResult`.
    CVoranCfg(const QString& path, bool noCheck);
    /// From the lines of a file, without a check word.
    explicit CVoranCfg(const QStringList& lines);
    /// A deep copy.
    CVoranCfg(const CVoranCfg& other);
    CVoranCfg& operator=(const CVoranCfg& other);
    ~CVoranCfg() override;

    int GetClass() const override { return RecorderClass; }

    // A read replaces the whole model.
    /// A file marked NEWFILE=1 is deleted once it has been read.
    eFilerError ReadCfgFile(const QString& path, bool noCheck);
    eFilerError ReadCfgFile(QByteArrayView bytes, bool noCheck);
    void ReadCfgFile(const QStringList& lines);
    eFilerError readResult() const { return m_readResult; }
    const QString& fileName() const { return m_fileName; }
    /// The header, without its brackets, of a section that the reader did not know. The read stopped there, so that
    /// section and all after it are not in the model.
    const std::optional<QString>& unreadSection() const { return m_unreadSection; }
    /// The keys whose values did not read as values of their kinds, which keep their defaults in the model.
    const QStringList& unreadValues() const { return m_unreadValues; }
    /// The keys that their sections do not have (a newer firmware's, or one misspelt), whose values the model does
    /// not hold.
    const QStringList& unknownKeys() const { return m_unknownKeys; }
    /// Any line of the file that the model did not take makes it read in part: writing the model would lose it.
    bool isReadInPart() const { return !readGaps().empty(); }
    /// What a read left out, kept by whoever must still ask about it once the model's own file has been written over
    /// (which makes the model whole again).
    struct ReadGaps {
        std::optional<QString> section;
        QStringList values;
        QStringList keys;
        QStringList repeated;

        bool empty() const { return !section && values.isEmpty() && keys.isEmpty() && repeated.isEmpty(); }
    };
    ReadGaps readGaps() const { return {m_unreadSection, m_unreadValues, m_unknownKeys, m_repeatedLines}; }
    /// Gives back what a read left out once its own file has been written over by a write that settles nothing for
    /// the user (the recorder's settings written only for a send that did not happen): later writes and sends ask
    /// about it again.
    void keepReadGaps(const ReadGaps& gaps)
    {
        m_unreadSection = gaps.section;
        m_unreadValues = gaps.values;
        m_unknownKeys = gaps.keys;
        m_repeatedLines = gaps.repeated;
    }
    /// True when the configuration may be written to a file (its own or any other). One read in part asks the user
    /// first, since the section that stopped the read and every one after it would go with default values; No is the
    /// default.
    bool confirmWrite() const;
    /// The same before the configuration is sent to a recorder.
    bool confirmSend() const;
    /// The question of `confirmWrite` about gaps kept from an earlier read, in the words of the step that writes:
    /// `consequence` comes before "default values", `question` closes the text. True at once when there are none.
    static bool confirmPartial(const ReadGaps& gaps, const QString& consequence, const QString& question,
                               const QString& caption);
    /// Before the file that was read goes to a recorder as its own bytes: a file read in part (`isReadInPart`) names
    /// each line that the model did not take, with the values past a section that it does not know, and asks; No is
    /// the default.
    bool confirmSendAsItStands() const;
    /// Every value of a file's lines that does not read whole, in the sections after one that this program does not
    /// know as well as before it; as `unreadValues`, and telling nobody.
    static QStringList valuesNotReadWhole(QStringList lines);
    /// What the editor shows while a configuration read in part is open; empty for one read whole.
    QString readInPartNote() const;
    /// The settings version that the configuration was made for, whatever the identification says now.
    int ownSettingsVersion() const { return m_ownVersion; }

    /// What would be lost by writing at `version`, as lines for the user; empty when nothing is.
    QStringList PreDumpScan(int version) const;
    /// Whether the user agreed to write a configuration read in part (`confirmWrite`, `confirmSend` or
    /// `confirmPartial`); unless so, a write of one refuses, so that no write can lose what the read left out unasked.
    enum class PartialWrite { Unasked, Agreed };
    // A write converts a copy, so the model stays as it is. A failure to write is reported; a version
    // that does not exist, or that `PreDumpScan` refuses, just gives false.
    /// Stamps the file with the present time. Written over, its own file holds all that the model has. A failure
    /// gives the path and the system's reason.
    Status WriteCfgFile(const QString& path, int version, PartialWrite partial = PartialWrite::Unasked);
    /// At the identification's settings version, keeping the set date.
    Status WriteCfgFile(const QString& path, PartialWrite partial = PartialWrite::Unasked) const;
    /// The bytes that writing at `version` gives, keeping the set date; nothing when it would fail.
    std::optional<QByteArray> fileContents(int version) const;
    int sampleRateAtWrite() const { return m_sampleRateAtWrite; }

    /// Both groups always exist; the generation says how many are in use.
    cVoranDspCfg& channelGroup(int index) const { return *m_groups.at(index); }
    int channelGroupCount() const { return DspsByGen(declaredGeneration()); }

    const std::vector<std::unique_ptr<CMeterGroup>>& meterGroups() const { return m_meterGroups; }
    CMeterGroup& addMeterGroup(const QString& name);
    std::unique_ptr<CMeterGroup> Remove(const CMeterGroup& group);
    /// Ignores case.
    CMeterGroup* VerifyMeterGroupNamed(const QString& name, const CMeterGroup* skip = nullptr) const;
    /// Clears the meters that name the function.
    void Remove(const CPhasor& function);
    /// Works out, for every meter, the options that no slot of `definition` but `leaveOut` has taken.
    void RefreshTrendMasks(const cTrend& definition, const CrefMeter* leaveOut);

    /// True when the generation changed.
    bool UpdateIedGen(int iedGen);
    /// Takes over the device's serial number; true when anything changed.
    bool ImportParametersFromDatabase(const keelson::sIEDDef& device);

    using CapacityRules::IsClassSupported;
    using CapacityRules::IsDCSupported;
    bool IsClassSupported(eVoranCfgClass cfgClass) const;
    bool IsDCSupported() const;

    /// The units to offer for the types in `mask`. The user's DC units open with an empty name.
    QStringList unitChoices(TypeFlags mask, int version = settings_version::own) const;
    bool UnitIsDefined(const QString& name, TypeFlags mask, int version = settings_version::own) const;
    static QStringList GetDCUnits();
    static bool IsValidDCUnit(const QString& name);
    /// True when the unit is among the stored ones afterwards.
    bool AddDCUnit(const QString& name) const;

    /// The record channel numbers of the functions of a `record_kind` whose inputs are defined.
    std::vector<int> GetcRecordIndices(int recordKind) const;
    /// The function behind a record channel number, or null.
    CPhasor* MapToPhasor(int recordKind, int number) const;

    struct MeterPlace {
        eVoranCfgClass functionClass;
        int groupIndex;
        int channel;
        int meter;

        bool operator==(const MeterPlace&) const = default;
    };
    static std::optional<MeterPlace> ResolveMeterIndex(int number, int version, int iedGen);

    CPhasor* GetPMUPhasor(int inputIndex, CPMU::InputType inputType) const;
    // Nothing for a function that is null or has no valid scale.
    static std::optional<int> ComputePDCScale(const CPhasor* function);
    static std::optional<float> ComputeDSPScale(const CPhasor* function);

    CIdCfg identification;
    CVoranLimitsCfg limits;
    cStorageAlarms storageAlarms;
    std::optional<cTrend> trend;
    std::vector<CPMUId> pmuIds;
    std::vector<CCDRId> cdrIds;

protected:
    std::unique_ptr<CFiler> ConstructChild(int classNumber) override;
    void beginReading(const QStringList& lines) override;
    int readingFrequency() const override { return identification.systemFrequency; }
    void place(int classNumber, std::unique_ptr<CFiler> object) override;
    std::vector<const CFiler*> objectsToWrite(int classNumber) const override;
    std::vector<cFilerContainer*> nestedContainers() const override;

private:
    /// What the last read of the sections left out becomes the model's own.
    void takeReadGaps();
    bool isOwnFile(const QString& path) const;
    void Initialize();
    void adoptSections();
    void takeRecorderFromIdentification();
    void PostLoadProcess();
    std::vector<CrefMeter*> meterReferences();

    int declaredGeneration() const;
    int groupsToWrite() const;
    bool canBeWrittenAt(int version) const;
    Status refusedVersion(int version) const;
    Status refusedReadInPart(PartialWrite partial) const;
    qint64 setTimeAsRead() const;
    Status writeCopy(const QString& path, int version, qint64 setTime) const;

    // These change the model for good, so they are used only on the copy that is being written.
    void PreDumpProcess(int version, qint64 setTime);
    void prepareGroups(int version);
    void mergeGroups();
    void ResolvePMU(int version);
    void UpdatePMUInfo();
    void UpdateCDRInfo(int version);
    void prepareMeterGroups(int version);
    void prepareTrend(int version);
    void MarkPhasorsAsDirty(int highestAnalogChannel);

    std::array<std::unique_ptr<cVoranDspCfg>, maxChannelGroups> m_groups;
    std::vector<std::unique_ptr<CMeterGroup>> m_meterGroups;
    /// One bit a class: of the sections that stand once, a file's first counts.
    std::uint32_t m_classesRead = 0;
    QString m_fileName;
    std::optional<QString> m_unreadSection;
    QStringList m_unreadValues;
    QStringList m_unknownKeys;
    /// Keys and sections given twice, of which the model holds one.
    QStringList m_repeatedLines;
    eFilerError m_readResult = eFilerError::None;
    int m_ownVersion = 0;
    int m_sampleRateAtWrite = defaultSampleRate;
};

} // namespace zek::voran
