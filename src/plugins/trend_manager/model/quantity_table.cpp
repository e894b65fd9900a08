#include "plugins/trend_manager/model/quantity_table.h"

#include <QHash>

#include <array>

namespace zek::drifter {

namespace {

struct QuantityRow {
    const char* key;
    int index;
    const char* displayName;
};

// "War" is an old spelling of "Var" that recorders still send.
constexpr QuantityRow Quantities[] = {
    {"Va_mag", 0, "VaMag"},
    {"Va_ang", 1, "VaAng"},
    {"Va_thd", 2, "VaTHD"},
    {"Va_shl", 3, "VaHar"},
    {"Vb_mag", 4, "VbMag"},
    {"Vb_ang", 5, "VbAng"},
    {"Vb_thd", 6, "VbTHD"},
    {"Vb_shl", 7, "VbHar"},
    {"Vc_mag", 8, "VcMag"},
    {"Vc_ang", 9, "VcAng"},
    {"Vc_thd", 10, "VcTHD"},
    {"Vc_shl", 11, "VcHar"},
    {"Ia_mag", 12, "IaMag"},
    {"Ia_ang", 13, "IaAng"},
    {"Ia_thd", 14, "IaTHD"},
    {"Ia_shl", 15, "IaHar"},
    {"Ib_mag", 16, "IbMag"},
    {"Ib_ang", 17, "IbAng"},
    {"Ib_thd", 18, "IbTHD"},
    {"Ib_shl", 19, "IbHar"},
    {"Ic_mag", 20, "IcMag"},
    {"Ic_ang", 21, "IcAng"},
    {"Ic_thd", 22, "IcTHD"},
    {"Ic_shl", 23, "IcHar"},
    {"In_mag", 24, "InMag"},
    {"In_ang", 25, "InAng"},
    {"In_thd", 26, "InTHD"},
    {"In_shl", 27, "InHar"},
    {"Vac_mag", 28, "VacMag"},
    {"Vac_ang", 29, "VacAng"},
    {"Vac_thd", 30, "VacTHD"},
    {"Vac_shl", 31, "VacHar"},
    {"Iac_mag", 32, "IacMag"},
    {"Iac_ang", 33, "IacAng"},
    {"Iac_thd", 34, "IacTHD"},
    {"Iac_shl", 35, "IacHar"},
    {"DC_dc", 36, "DC"},
    {"VaSum_mag", 37, "VasumMag"},
    {"VaSum_ang", 38, "VasumAng"},
    {"VbSum_mag", 39, "VbsumMag"},
    {"VbSum_ang", 40, "VbsumAng"},
    {"VcSum_mag", 41, "VcsumMag"},
    {"VcSum_ang", 42, "VcsumAng"},
    {"IaSum_mag", 43, "IasumMag"},
    {"IaSum_ang", 44, "IasumAng"},
    {"IbSum_mag", 45, "IbsumMag"},
    {"IbSum_ang", 46, "IbsumAng"},
    {"IcSum_mag", 47, "IcsumMag"},
    {"IcSum_ang", 48, "IcsumAng"},
    {"InSum_mag", 49, "InsumMag"},
    {"InSum_ang", 50, "InsumAng"},
    {"VSum_mag", 51, "VsumMag"},
    {"VSum_ang", 52, "VsumAng"},
    {"ISum_mag", 53, "IsumMag"},
    {"ISum_ang", 54, "IsumAng"},
    {"Vseq_pos", 55, "V1Mag"},
    {"Vseq_neg", 56, "V2Mag"},
    {"Vseq_zer", 57, "V0Mag"},
    {"Iseq_pos", 58, "I1Mag"},
    {"Iseq_neg", 59, "I2Mag"},
    {"Iseq_zer", 60, "I0Mag"},
    {"Imp_mag", 61, "ZMag"},
    {"Imp_ang", 62, "ZAng"},
    {"Watt", 63, "Watts"},
    {"Var", 64, "Vars"},
    {"VA", 65, "VA"},
    {"PF", 66, "PF"},
    {"War", 64, "Vars"},
};

constexpr std::array ChannelTypeNames = {
    "Unscaled Chan", "AC Channel",    "DC Channel",   "Digital Channel", "HS Analog",
    "undefined",     "HS Neg Seq",    "HS Pos Seq",   "HS Zero Seq",     "HS Single Harmonic",
    "HS Summation",  "HS Watts",      "HS THD",       "LS Analog",       "LS Pos Seq",
    "LS Summation",  "LS Watts",      "LS Vars",      "LS Frequency",    "LS Impedance",
    "Time",          "TRD Anlg Mag",  "TRD Anlg Ang", "TRD Anlg THD",    "TRD Anlg SHL",
    "TRD Anlg DC",   "TRD Summ Mag",  "TRD Summ Ang", "TRD Seq Zero",    "TRD Seq Pos",
    "TRD Seq Neg",   "TRD Watts",     "TRD Vars",     "TRD VA",          "TRD Z Mag",
    "TRD Z Ang",     "TRD Frequency", "TL Chan",      "TRD Event",       "TRD PF",
    "LS PF",
};

const QHash<QString, TrendQuantity>& quantities()
{
    static const QHash<QString, TrendQuantity> table = [] {
        QHash<QString, TrendQuantity> filled;
        for (const QuantityRow& row : Quantities)
            filled.insert(row.key, {row.index, row.displayName});
        return filled;
    }();
    return table;
}

} // namespace

std::optional<TrendQuantity> findQuantity(QStringView key)
{
    const auto& table = quantities();
    const auto found = table.constFind(key.toString());
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

QString channelTypeName(int type)
{
    if (type < 0 || type >= int(ChannelTypeNames.size()))
        return QString::number(type);
    return ChannelTypeNames[std::size_t(type)];
}

} // namespace zek::drifter
