#include "relay_settings/documents/doc_base.h"

#include "relay_settings/model/file_version.h"

namespace zek::kdrv {

ZEK_DEFINE_CLASS(cDocBase, 0);
ZEK_DEFINE_CLASS(cDoc1, 0);
ZEK_DEFINE_CLASS(cDoc2, 0);
ZEK_DEFINE_CLASS(cDoc3, 0);
ZEK_DEFINE_CLASS(cDoc4, 0);
ZEK_DEFINE_CLASS(cDoc5, 0);

cDocBase::cDocBase(int version) : SettingsDocument(version, 1) {}

std::vector<Section> cDocBase::sections() const
{
    using enum Section;
    std::vector<Section> sections{Identification, AnalogInputs, ExternalInputs, OutputContacts, SystemParam,
                                  LineParam,      SchemeSelect, Dev21P,         Dev21N,         Dev5051,
                                  Dev50N51N,      Dev465051,    Dev60,          Dev68,          DeadLinePickup,
                                  ZCircle,        Recorder,     WeakInfeed};
    if (version() >= FirstLoadImpedanceVersion)
        sections.push_back(LoadImpedance);
    return sections;
}

DataWord cDocBase::WMGetData(unsigned id, DataWord arg)
{
    if (id >= PhaseOvercurrentLimitsData && id <= NegativeSequenceOvercurrentLimitsData)
        return toWord(&m_textRecords[id - PhaseOvercurrentLimitsData]);
    if (const DataWord block = commonGroupData(id, groups().front()))
        return block;
    return SettingsDocument::WMGetData(id, arg);
}

} // namespace zek::kdrv
