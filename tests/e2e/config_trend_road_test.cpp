// The trend definition as a user builds it in the configuration editor of the real console: a meter dragged from
// the tree of quantities into the trend grid.
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QProcess>

namespace zek::test {
namespace {

/// A version 203 configuration with one voltage input and an empty trend definition.
const QByteArray presentSettings = "9ba0\r\n"
                                   "\r\n"
                                   "[ID]\r\n"
                                   "LOAD_DATE=0\r\n"
                                   "SET_DATE=24 Mar 09 14:05:00\r\n"
                                   "SETTINGS_VERS=203\r\n"
                                   "SERIAL_NUM=\r\n"
                                   "COMMENTS=None\r\n"
                                   "NUM_BANKS=1\r\n"
                                   "SYSTEM_FREQUENCY=60\r\n"
                                   "NUM_A_CHANNELS=36\r\n"
                                   "SAMPLE_RATE=96\r\n"
                                   "\r\n"
                                   "[CH_GRP1-1]\r\n"
                                   "REF_ANA=0\r\n"
                                   "\r\n"
                                   "[ELEMENT1-1]\r\n"
                                   "NAME=Line1\r\n"
                                   "\r\n"
                                   "[ANALOG_INPUT1-1]\r\n"
                                   "ELEMENT=Line1\r\n"
                                   "TYPE=Va\r\n"
                                   "DESC=\r\n"
                                   "INPUT_MODULE=410069\r\n"
                                   "ANGLE_OFFSET=0\r\n"
                                   "PHASE_ERR=0\r\n"
                                   "PRI_1=0.06900001\r\n"
                                   "SEC_1=69\r\n"
                                   "PRI_2=-0.06900001\r\n"
                                   "SEC_2=-69\r\n"
                                   "PRI_UNIT=kV\r\n"
                                   "SEC_UNIT=V\r\n"
                                   "FULL_SCALE=138\r\n"
                                   "ROC_INT=2\r\n"
                                   "NOM_VALUE=69\r\n"
                                   "S_HARM_NUM=3\r\n"
                                   "H_MAG_T=0\r\n"
                                   "H_MAG_D=0\r\n"
                                   "H_MAG_A=64\r\n"
                                   "L_MAG_T=0\r\n"
                                   "L_MAG_D=0\r\n"
                                   "L_MAG_A=64\r\n"
                                   "N_ROC_T=0\r\n"
                                   "N_ROC_D=0\r\n"
                                   "N_ROC_A=64\r\n"
                                   "P_ROC_T=0\r\n"
                                   "P_ROC_D=0\r\n"
                                   "P_ROC_A=64\r\n"
                                   "S_HARM_T=0\r\n"
                                   "S_HARM_D=120\r\n"
                                   "S_HARM_A=64\r\n"
                                   "THD_T=0\r\n"
                                   "THD_D=120\r\n"
                                   "THD_A=64\r\n"
                                   "SAG_T=50\r\n"
                                   "SAG_A=64\r\n"
                                   "SWELL_T=110\r\n"
                                   "SWELL_A=64\r\n"
                                   "\r\n"
                                   "[EXTENDED_TREND]\r\n"
                                   "INTERVAL=1200\r\n"
                                   "ALMCONTACT=0\r\n"
                                   "EVENTS=1\r\n"
                                   "COUNT=0\r\n"
                                   "IX1=-1\r\n"
                                   "OP01=0\r\n"
                                   "IX2=-1\r\n"
                                   "OP02=0\r\n"
                                   "IX3=-1\r\n"
                                   "OP03=0\r\n"
                                   "IX4=-1\r\n"
                                   "OP04=0\r\n"
                                   "IX5=-1\r\n"
                                   "OP05=0\r\n"
                                   "IX6=-1\r\n"
                                   "OP06=0\r\n"
                                   "IX7=-1\r\n"
                                   "OP07=0\r\n"
                                   "IX8=-1\r\n"
                                   "OP08=0\r\n"
                                   "IX9=-1\r\n"
                                   "OP09=0\r\n"
                                   "IX10=-1\r\n"
                                   "OP10=0\r\n"
                                   "IX11=-1\r\n"
                                   "OP11=0\r\n"
                                   "IX12=-1\r\n"
                                   "OP12=0\r\n"
                                   "IX13=-1\r\n"
                                   "OP13=0\r\n"
                                   "IX14=-1\r\n"
                                   "OP14=0\r\n"
                                   "IX15=-1\r\n"
                                   "OP15=0\r\n"
                                   "IX16=-1\r\n"
                                   "OP16=0\r\n"
                                   "IX17=-1\r\n"
                                   "OP17=0\r\n"
                                   "IX18=-1\r\n"
                                   "OP18=0\r\n"
                                   "IX19=-1\r\n"
                                   "OP19=0\r\n"
                                   "IX20=-1\r\n"
                                   "OP20=0\r\n"
                                   "IX21=-1\r\n"
                                   "OP21=0\r\n"
                                   "IX22=-1\r\n"
                                   "OP22=0\r\n"
                                   "IX23=-1\r\n"
                                   "OP23=0\r\n"
                                   "IX24=-1\r\n"
                                   "OP24=0\r\n"
                                   "IX25=-1\r\n"
                                   "OP25=0\r\n"
                                   "IX26=-1\r\n"
                                   "OP26=0\r\n"
                                   "IX27=-1\r\n"
                                   "OP27=0\r\n"
                                   "IX28=-1\r\n"
                                   "OP28=0\r\n"
                                   "IX29=-1\r\n"
                                   "OP29=0\r\n"
                                   "IX30=-1\r\n"
                                   "OP30=0\r\n"
                                   "IX31=-1\r\n"
                                   "OP31=0\r\n"
                                   "IX32=-1\r\n"
                                   "OP32=0\r\n"
                                   "IX33=-1\r\n"
                                   "OP33=0\r\n"
                                   "IX34=-1\r\n"
                                   "OP34=0\r\n"
                                   "IX35=-1\r\n"
                                   "OP35=0\r\n"
                                   "IX36=-1\r\n"
                                   "OP36=0\r\n"
                                   "IX37=-1\r\n"
                                   "OP37=0\r\n"
                                   "IX38=-1\r\n"
                                   "OP38=0\r\n"
                                   "IX39=-1\r\n"
                                   "OP39=0\r\n"
                                   "IX40=-1\r\n"
                                   "OP40=0\r\n"
                                   "IX41=-1\r\n"
                                   "OP41=0\r\n"
                                   "IX42=-1\r\n"
                                   "OP42=0\r\n"
                                   "IX43=-1\r\n"
                                   "OP43=0\r\n"
                                   "IX44=-1\r\n"
                                   "OP44=0\r\n"
                                   "IX45=-1\r\n"
                                   "OP45=0\r\n"
                                   "IX46=-1\r\n"
                                   "OP46=0\r\n"
                                   "IX47=-1\r\n"
                                   "OP47=0\r\n"
                                   "IX48=-1\r\n"
                                   "OP48=0\r\n"
                                   "IX49=-1\r\n"
                                   "OP49=0\r\n"
                                   "IX50=-1\r\n"
                                   "OP50=0\r\n"
                                   "IX51=-1\r\n"
                                   "OP51=0\r\n"
                                   "IX52=-1\r\n"
                                   "OP52=0\r\n"
                                   "IX53=-1\r\n"
                                   "OP53=0\r\n"
                                   "IX54=-1\r\n"
                                   "OP54=0\r\n"
                                   "IX55=-1\r\n"
                                   "OP55=0\r\n"
                                   "IX56=-1\r\n"
                                   "OP56=0\r\n"
                                   "IX57=-1\r\n"
                                   "OP57=0\r\n"
                                   "IX58=-1\r\n"
                                   "OP58=0\r\n"
                                   "IX59=-1\r\n"
                                   "OP59=0\r\n"
                                   "IX60=-1\r\n"
                                   "OP60=0\r\n"
                                   "\r\n"
                                   "[LIMITS]\r\n"
                                   "EI_CHATTER_WINDOW=480\r\n"
                                   "EI_CHATTER_TIME=1\r\n"
                                   "DET_CHATTER_WINDOW=480\r\n"
                                   "DET_CHATTER_TIME=1\r\n"
                                   "REC_ALARM=0\r\n"
                                   "\r\n"
                                   "[END]\r\n";

/// With ZEK_SCREENSHOT_DIR set, keeps a picture of the screen there for a person to look at.
void screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QProcess::execute("import", {"-window", "root", folder + "/" + name + ".png"});
}

TEST(ConfigTrendRoad, AMeterIsDraggedIntoTheTrendDefinition)
{
    const QString settings = sandbox().write("recorder/active.vcs", presentSettings);
    SimRecorder recorder({.arguments = {"--settings", settings}});
    Desktop desktop;
    QProcess& program = desktop.start("Bridgedeck");

    desktop.click({.name = "add"});
    desktop.click({.text = "Network Link"});
    desktop.fill({.name = "ipAddress"}, recorder.address());
    desktop.click({.name = "getInformation"});
    desktop.waitFor({.name = "serialNumber", .text = "VORAN-SIM-*"});
    desktop.fill({.name = "name"}, "North Yard");
    desktop.choose({.name = "model"}, "VORAN R3 - 36 Channels");
    desktop.click({.name = "ok"});
    desktop.waitFor({.name = "deviceStatus", .text = "Current IED:  North Yard"});
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
    desktop.doubleClick({.type = "item", .text = "Configuration"});
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});

    desktop.click({.type = "item", .text = "Trend"});
    // The quantity tree opens with every meter in view: the group, the element, the class, the input, its meters.
    const QRect tree = desktop.waitFor({.name = "control1498"}).area;
    const QPoint magnitude(tree.left() + 90, tree.top() + 3 + 4 * 14 + 7);
    const QPoint firstSlot = desktop.findAll({.type = "item", .text = "<unassigned>"}).front().area.center();
    desktop.drag(magnitude, firstSlot);
    desktop.waitFor({.type = "item", .text = "Line1:VaMag"});
    desktop.waitFor({.type = "item", .text = "Damped"});
    desktop.waitFor({.name = "close", .text = "Save/Close"});
    screenshot("config-editor-trend");

    program.kill();
    desktop.waitForExit(program);
}

} // namespace
} // namespace zek::test
