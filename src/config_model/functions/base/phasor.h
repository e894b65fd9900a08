// The base of every function of a channel group: measured inputs and what is computed from them.
#pragma once

#include "config_model/fields/element_reference.h"
#include "config_model/fields/function_reference.h"
#include "config_model/fields/type_reference.h"
#include "config_model/filer/filer.h"
#include "config_model/functions/base/record_channel_kind.h"
#include "config_model/functions/base/scale.h"
#include "config_model/rules/class_table.h"

namespace zek::voran {

class CVoranCfg;
class cVoranSection;
struct sMeterChoice;
struct sStateChoice;

/// The trend options that are still free for one meter of a function.
struct sTrnMeterItem {
    CPhasor* GetPhasor() const { return function; }

    CPhasor* function = nullptr; ///< Null when the function's type does not have the meter.
    const sMeterChoice* meter = nullptr;
    unsigned optionMask = 0;
};

/// A channel group owns its functions. A copy of one names the same group, element and inputs but is
/// listed nowhere, so it can be edited freely and assigned back.
class CPhasor : public CFiler {
public:
    static constexpr int noChannel = -1;

    ~CPhasor() override;

    virtual std::unique_ptr<CPhasor> clone() const = 0;
    eVoranCfgClass functionClass() const { return static_cast<eVoranCfgClass>(GetClass()); }
    const cVoranSection& schema() const;
    static const cVoranSection& schemaOf(eVoranCfgClass functionClass);

    /// Gives the function its group, element and type, and lists it in the element.
    virtual void SetParent_Element_Flags(cVoranDspCfg* group, CElementName* element, TypeFlags flags);
    cVoranDspCfg* GetParent() const;
    /// Null for a function that belongs to no configuration.
    const CVoranCfg* configuration() const;

    virtual TypeFlags GetFunctionPhaseFlags() const;
    virtual bool AreInputsDefined() const { return false; }
    virtual std::optional<cScale> GetpScale() const { return std::nullopt; }
    virtual QString GetPriUnit() const { return {}; }
    virtual double GetMaxMeasuredLevel(bool /*primary*/) const { return 0; }
    virtual double GetMinMeasuredLevel(bool /*primary*/) const { return 0; }
    /// The types that the function may have at a settings version, or at its configuration's own.
    virtual TypeFlags GetTypeMask(int version) const;
    TypeFlags GetTypeMask() const;

    /// Every field that names another function.
    virtual std::vector<FunctionReference*> references() { return {}; }
    /// Completes a function that has been read with an element and a type.
    virtual void completeLoading() {}

    // Channel numbers count from 1 within the class and the group; user numbers run on across groups.
    // After a change, `cVoranDspCfg::ModifyChannelNumber` moves the function to its new place.
    int GetChannelNumber() const { return m_channel; }
    void SetChannelNumber(int number) { m_channel = number; }
    int GetChannelIndex() const { return m_channel - 1; }
    static int GetMinChannelNumber() { return 1; }
    int GetMaxChannelNumber() const { return GetDspFunctionCount(); }
    int GetDspFunctionCount() const;
    int GetUserChannelNumber() const { return GetUserChannelNumber(m_channel); }
    int GetUserChannelNumber(int number) const;
    void SetUserChannelNumber(int userNumber);
    bool IsValidChannel(int number) const;
    bool IsValidChannel() const { return !m_marked && IsValidChannel(m_channel); }

    /// A marked function is no valid channel and is not written.
    void markForRemoval() { m_marked = true; }
    bool isMarkedForRemoval() const { return m_marked; }

    // After a change of element or type, `UpdateType` lists the function anew.
    CElementName* element() const { return m_element.element; }
    QString GetElementName() const;
    void SetElementName(CElementName* element) { m_element.element = element; }
    const sTypesEntry* type() const { return m_type.entry; }
    void SetTypesEntry(const sTypesEntry* type) { m_type.entry = type; }
    void UpdateType();

    QString GetTypeString() const { return type() ? type()->name : ""; }
    TypeFlags GetPhaseFlags() const { return type() ? type()->flags : 0; }
    TypeFlags GetGroupMask() const { return type() ? type()->groupMask : 0; }
    bool hasType(TypeFlags mask) const { return type() && type()->meets(mask); }

    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& description) { m_description = description; }

    /// "Va:Bus side".
    QString GetTypeDescText() const;
    /// "Line1:Va:Bus side".
    QString GetName() const;
    /// "Line1:VaMag:Bus side".
    QString GetMeterName(const sMeterChoice& meter) const;
    QString GetMeterName(int index) const;
    /// "Line1:Va:Bus side[HiLev]".
    QString GetStateName(const sStateChoice& state) const;
    QString GetStateName(int index) const;

    /// By meter index; `CVoranCfg::RefreshTrendMasks` fills them.
    std::vector<sTrnMeterItem>& GetpMeterItems() { return m_meterItems; }
    unsigned GetTrendOptionMask(int meter) const;

    /// Where the function lies in a record of the sort (fault or swing) that `recordKind` belongs to.
    RecordMapping GetcRecordMapping(int recordKind) const;

protected:
    /// `fixedType` is for the classes that have only one.
    explicit CPhasor(TypeFlags fixedType = 0);
    CPhasor(const CPhasor& other);
    CPhasor& operator=(const CPhasor& other);

    /// Which of the keys ELEMENT, TYPE and DESC a section opens with.
    enum class OpeningKeys { None, ElementAndDescription, All };
    static cVoranSection startSection(const QString& name, eVoranCfgClass cfgClass, OpeningKeys keys);

    /// What may feed the function, given which of its class's types are voltages and which currents.
    TypeFlags sourceMask(TypeFlags voltageTypes, TypeFlags currentTypes) const;
    /// The primary level that goes with a secondary one on the function's scale.
    double toPrimary(double secondaryLevel) const;

    QString m_description;

private:
    friend class CElementName;

    int groupIndex() const;
    QString frequencyName() const;
    QString descriptionSuffix() const;

    CrefElementName m_element;
    CrefTypesEntry m_type;
    int m_channel = noChannel;

    // A copy starts without these, and assignment leaves them alone.
    CElementName* m_listedIn = nullptr;
    std::vector<sTrnMeterItem> m_meterItems;
    bool m_marked = false;
};

/// Supplies what each function class would otherwise repeat.
template <typename Function, eVoranCfgClass cfgClass, typename Base = CPhasor>
class FunctionOf : public Base {
public:
    static constexpr eVoranCfgClass classNumber = cfgClass;

    int GetClass() const override { return cfgClass; }
    std::unique_ptr<CPhasor> clone() const override
    {
        return std::make_unique<Function>(static_cast<const Function&>(*this));
    }

protected:
    explicit FunctionOf(TypeFlags fixedType = 0) : Base(fixedType) {}
};

} // namespace zek::voran
