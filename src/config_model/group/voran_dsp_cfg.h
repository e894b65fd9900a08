// A channel group: the functions that one signal processor of the recorder works on.
#pragma once

#include "config_model/filer/filer_container.h"
#include "config_model/functions/base/phasor.h"
#include "config_model/group/cdr.h"
#include "config_model/group/cg_misc.h"
#include "config_model/group/element_name.h"
#include "config_model/group/pmu.h"

#include <functional>

namespace zek::voran {

class cVoranDspCfg : public cFilerContainer {
public:
    static constexpr int frequencySlots = 2;

    /// `index` is 0 or 1.
    cVoranDspCfg(CVoranCfg* root, int index);
    /// Takes a deep copy of the other group's contents; the root and the index stay.
    cVoranDspCfg& operator=(const cVoranDspCfg& other);
    ~cVoranDspCfg() override;

    int GetClass() const override { return ChannelGroupClass; }
    CVoranCfg* GetParent() const { return m_root; }
    int GetDspIndex() const { return m_index; }
    QString GetName() const;

    /// The places in force for the class; -1 without a root.
    int GetDspFunctionCount(eVoranCfgClass functionClass) const;
    /// The function in a place counted from 0; null for an empty place or none.
    CPhasor* GetIndexedPhasorAddress(eVoranCfgClass functionClass, int index) const;
    /// The same by channel number.
    template <typename Function>
    Function* function(int channel) const
    {
        return static_cast<Function*>(GetIndexedPhasorAddress(Function::classNumber, channel - 1));
    }
    /// The functions of a class that have a place, in the order of their places.
    std::vector<CPhasor*> placedFunctions(eVoranCfgClass functionClass) const;
    /// Every function, with or without a place.
    const std::vector<std::unique_ptr<CPhasor>>& functions() const { return m_functions; }
    const std::vector<std::unique_ptr<CElementName>>& elements() const { return m_elements; }
    /// The function that stands here where `original` stands in the group that this one was copied from.
    CPhasor* counterpartOf(const CPhasor* original) const;

    // Both ignore case.
    CElementName* VerifyElementNamed(const QString& name, const CElementName* skip = nullptr) const;
    CPhasor* FindPhasorByName(const QString& name, TypeFlags mask, const CPhasor* skip = nullptr) const;

    /// Takes the function over and puts it in the place of its channel number, deleting any occupant.
    /// With a number out of range it has no place and is not written.
    CPhasor& Add(std::unique_ptr<CPhasor> function);
    /// The same for a function that the group already owns.
    void Add(CPhasor& function);
    CElementName& Add(std::unique_ptr<CElementName> element);
    /// Lists the element before `before`, or last when `before` is not in the group.
    CElementName& Insert(std::unique_ptr<CElementName> element, const CElementName* before);
    /// Moves the function to the place of its new number. An occupant loses its place but is kept.
    void ModifyChannelNumber(CPhasor& function);
    /// Clears every reference to the function in the configuration and gives it up.
    std::unique_ptr<CPhasor> Remove(CPhasor& function);
    /// Deletes the element's functions and gives the element up.
    std::unique_ptr<CElementName> Remove(CElementName& element);

    bool IsPMUDefValid() const;
    bool IsCDRValid() const { return GetActiveCDRChannels() > 0; }
    int GetActiveCDRChannels() const;
    // These replace the definitions by `count` unassigned ones; a count below 1 changes nothing.
    void AddPMU(int count);
    void AddCDR(int count);
    void RemoveAllPMU() { pmuPhasors.clear(); }
    void RemoveAllCDR() { cdrChannels.clear(); }
    /// Unassigns the channels from `firstNumber` on.
    void MarkCDRChanDirty(int firstNumber);

    /// The function that a file calls `index`, among the classes that `mask` admits.
    CPhasor* ResolvePhasorIndex(int index, TypeFlags mask) const;
    struct State {
        CPhasor* function = nullptr;
        int state = 0;
    };
    State ResolveStateIndex(int index) const;

    /// The input that angles are measured against.
    CrefPhasor referenceAnalog{type_mask::acAnalog};
    std::vector<CPMU> pmuPhasors;
    std::vector<CCDR> cdrChannels;

protected:
    std::unique_ptr<CFiler> ConstructChild(int classNumber) override;
    void place(int classNumber, std::unique_ptr<CFiler> object) override;
    std::vector<const CFiler*> objectsToWrite(int classNumber) const override;

private:
    friend class CVoranCfg;

    void clearPlace(const CPhasor& function);
    std::unique_ptr<CPhasor> release(CPhasor& function);
    void removeFunctionsIf(const std::function<bool(const CPhasor&)>& condition);
    void clear();

    void PostLoadProcess();
    void dropUntypedAnalogInputs();
    void resolveReferences(CPhasor& function);

    // These change the group for good, so they are used only on the copy that is being written.
    void PreDumpProcess(int version);
    void chooseReferenceInput(int version);
    void ModifyFreq(const std::vector<CPhasor*>& frequencyFunctions);
    void renumberBehind(const cVoranDspCfg& firstGroup);

    CVoranCfg* m_root;
    int m_index;
    std::vector<std::unique_ptr<CElementName>> m_elements;
    std::vector<std::unique_ptr<CPhasor>> m_functions;
    /// By class, then by channel index.
    std::array<std::vector<CPhasor*>, classCount> m_places;
    /// Present only while a file is read or written.
    std::optional<cCGMisc> m_settings;
};

} // namespace zek::voran
