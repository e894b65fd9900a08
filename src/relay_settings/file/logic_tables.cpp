#include "relay_settings/file/logic_tables.h"

#include "relay_settings/model/file_version.h"
#include "relay_settings/model/relay_settings.h"

namespace zek::kdrv {
namespace {

constexpr int LogicNameLength = 32;

void addEquation(SettingTable& table, const QString& section, LogicEquation& equation, std::vector<Setting> ownSettings)
{
    table.add(section, {integer("ENAB", equation.enabled), text("NAME", equation.name, LogicNameLength, "0")});
    table.add(section, std::move(ownSettings));
    for (int i = 0; i < LogicOperandCount; ++i) {
        table.add(section, {
                               integer(QString("OPERATOR%1").arg(i + 1), equation.operators[i]),
                               integer(QChar('A' + i), equation.operands[i]),
                           });
    }
}

QStringList numberedKeys(const QString& prefix, int count)
{
    QStringList keys;
    for (int number = 1; number <= count; ++number)
        keys << prefix + QString::number(number);
    return keys;
}

} // namespace

SettingTable drvLogicTable(CZEKData& group)
{
    SettingTable table;
    int number = 0;
    for (DrvLogic& logic : group.drvLogic) {
        addEquation(table, QString("DRVLOGIC%1").arg(++number), logic,
                    {integer("TARGET", logic.target), real("TP", logic.tp), real("TD", logic.td)});
    }
    return table;
}

SettingTable groupLogicTable(CZEKData& group)
{
    SettingTable table;
    int number = 0;
    for (GroupLogic& logic : group.groupLogic) {
        addEquation(table, QString("GROUPLOGIC%1").arg(++number, 2, 10, QChar('0')), logic,
                    {integer("GROUP", logic.group), integer("TP", logic.tp)});
    }
    return table;
}

SettingTable outputMatrixTable(OutputMatrix& matrix, int version)
{
    const QStringList keys = outputMatrixKeys(version);
    SettingTable table;
    for (int row = 0; row < OutputMatrixRowCount; ++row)
        table.add(OutputMatrixSection, {integer(keys[row], matrix[row])});
    return table;
}

QStringList outputMatrixKeys(int version)
{
    const bool current = version >= CurrentVersion;
    QStringList keys{"D21P1_TRIP",     "D21P2_TRIP",    "D21P3_TRIP",        "D21P4_TRIP",        "D21P2_ALARM",
                     "D21P3_ALARM",    "D21P4_ALARM",   "D21N1_TRIP",        "D21N2_TRIP",        "D21N3_TRIP",
                     "D21N4_TRIP",     "D21N2_ALARM",   "D21N3_ALARM",       "D21N4_ALARM",       "D252759_OUTPUT",
                     "D27LINE_OUTPUT", "D27BUS_OUTPUT", "D59LINE_OUTPUT",    "D59BUS_OUTPUT",     "D50_TRIP",
                     "D50N_TRIP",      "D5046N_TRIP",   "D50LOWSET1_OUTPUT", "D50LOWSET2_OUTPUT", "D51_TRIP",
                     "D51N_TRIP",      "D5146N_TRIP",   "D51_ALARM",         "D51N_ALARM",        "D5146_ALARM",
                     "D60_ALARM"};
    keys << (current ? "D68_OUT_OF_STEP" : "D68_TRIP");
    keys << QStringList{"DEADLINE_TRIP",   "ZCIRCLE_TRIG",  "AUX_ALARM",    "COMMSCHEME_TRIP",
                        "COMMSCHEME_SEND", "OUTBLND_ALARM", "INNBLND_ALARM"};
    keys << numberedKeys("INPUT", ExternalInputCount);
    keys << numberedKeys("DRVLOGIC", DrvLogicCount);
    keys << QStringList{"D50MAINBF1_TRIP", "D50MAINBF2_TRIP", "D50AUXBF1_TRIP", "D50AUXBF2_TRIP", "D79MAIN_RECLOSE",
                        "D79AUX_RECLOSE",  "D81O1_TRIP",      "D81O2_TRIP",     "D81U1_TRIP",     "D81U2_TRIP"};
    keys << numberedKeys(current ? "VI" : "SCADA_POINT", VirtualInputCount);
    return keys;
}

} // namespace zek::kdrv
