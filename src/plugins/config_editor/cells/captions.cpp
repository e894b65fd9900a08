#include "plugins/config_editor/cells/captions.h"

#include <QHash>

namespace zek::cfgedit {

namespace {

QString stepsText(double first, double last, double step, int decimals)
{
    QString text;
    for (double value = first; value <= last + step / 2; value += step)
        text += QString::number(value, 'f', decimals) + "\r\n";
    return text;
}

const QHash<int, QString>& texts()
{
    static const QHash<int, QString> table{
        {12000, " "},
        {12001, "Element"},
        {12002, "Type"},
        {12003, "Rate of Change Interval"},
        {12004, "Harmonic Number"},
        {12005, "Scale"},
        {12006, "Unit"},
        {12007, "Scale Factor"},
        {12008, "Desc"},
        {12009, "High Magnitude"},
        {12010, "Limit"},
        {12011, "Delay"},
        {12014, "Fault"},
        {12015, "Swing"},
        {12016, "Low Magnitude"},
        {12017, "Negative Rate of Change"},
        {12018, "Positive Rate of Change"},
        {12019, "Single Harmonic"},
        {12020, "Total Harmonic Distortion"},
        {12021, "Sag"},
        {12022, "Swell"},
        {12023, "Nominal Value"},
        {12024, "Phase A"},
        {12025, "Phase B"},
        {12026, "Phase C"},
        {12027, "Pos Seq High Magnitude"},
        {12028, "Pos Seq Low Magnitude"},
        {12029, "Pos Seq Neg ROC"},
        {12030, "Pos Seq Pos ROC"},
        {12031, "Neg Seq High Magnitude"},
        {12033, "Zero Seq High Magnitude"},
        {12035, "Input 1"},
        {12036, "Input 2"},
        {12037, "Input 3"},
        {12038, "Enable"},
        {12039, "Name"},
        {12041, "Channel"},
        {12042, "Analogs"},
        {12043, "Summations"},
        {12044, "Sequence"},
        {12045, "Impedance"},
        {12046, "Watts/Vars"},
        {12047, "Digitals"},
        {12050, "ACTIVE State"},
        {12051, "INACTIVE State"},
        {12052, "Label"},
        {12053, "Log"},
        {12054, "Notify"},
        {12055, "Cross Trigger"},
        {12056, "Voltage Input"},
        {12057, "Current Input"},
        {12058, "Circle Radius"},
        {12059, "Minimum Change"},
        {12060, "Maximum Change"},
        {12061, "Priority"},
        {12062, "Alarm Contact"},
        {12063, "Module"},
        {12064, "Angle Offset"},
        {12066, "Watts High Level Detector 1"},
        {12067, "Watts Low Level Detector 1"},
        {12068, "Watts Positive ROC Detector 1"},
        {12069, "Watts Negative ROC Detector 1"},
        {12070, "Watts High Level Detector 2"},
        {12071, "Watts Low Level Detector 2"},
        {12072, "Watts Positive ROC Detector 2"},
        {12073, "Watts Negative ROC Detector 2"},
        {12074, "Vars High Level"},
        {12075, "Vars Low Level"},
        {12076, "Vars Positive ROC"},
        {12077, "Vars Negative ROC"},
        {12079, "Logics"},
        {12080, "Inputs"},
        {12081, "Derived"},
        {12082, "Watts 1 ROC Interval"},
        {12083, "Watts 2 ROC Interval"},
        {12084, "Vars ROC Interval"},
        {12085, "Assert Delay"},
        {12086, "Remove Delay"},
        {12087, "Angle Ref"},
        {12088, "Input 1"},
        {12089, "Function 1"},
        {12091, "Input 2"},
        {12092, "Function 2"},
        {12094, "Input 3"},
        {12095, "Function 3"},
        {12097, "Input 4"},
        {12098, "Function 4"},
        {12100, "Input 5"},
        {12101, "Fault Locators"},
        {12106, "PF Detectors"},
        {12107, "Interval"},
        {12109, "Invert"},
        {12110, "Events"},
        {12112, "IED Name"},
        {12113, "Settings File"},
        {12114, "Settings Date"},
        {12115, "Device Serial Number"},
        {12116, "Comments"},
        {12117, "Number of Banks"},
        {12118, "System Frequency"},
        {12119, "Settings Version"},
        {12120, "Sample Rate"},
        {12176, "External Inputs Chatter Window"},
        {12177, "EI Chatter Recovery Time"},
        {12178, "Detector Chatter Window"},
        {12179, "Det Chatter Recovery Time"},
        {12192, "Recording Alarm Contact"},
        {12193, "Trend Alarm Contact"},
        {12304, "Row 1"},
        {12305, "Row 2"},
        {12306, "Row 3"},
        {12307, "Row 4"},
        {12308, "Row 5"},
        {12309, "Row 6"},
        {12310, "Row 7"},
        {12311, "Row 8"},
        {12312, "Row 9"},
        {12313, "Row 10"},
        {12314, "Row 11"},
        {12315, "Row 12"},
        {12316, "Row 13"},
        {12317, "Row 14"},
        {12318, "Row 15"},
        {12319, "Row 16"},
        {12320, "Row 17"},
        {12321, "Row 18"},
        {12322, "Row 19"},
        {12323, "Row 20"},
        {12324, "Row 21"},
        {12325, "Row 22"},
        {12326, "Row 23"},
        {12327, "Row 24"},
        {12328, "Row 25"},
        {12329, "Row 26"},
        {12330, "Row 27"},
        {12331, "Row 28"},
        {12332, "Row 29"},
        {12333, "Row 30"},
        {12334, "Column 1"},
        {12335, "Column 2"},
        {12336, "Input"},
        {12337, "Min MVA"},
        {12338, "Inductive"},
        {12339, "Capacitive"},
        {12340, "Option"},
        {12870, "Trig Event"},
        {12871, "R1"},
        {12872, "X1"},
        {12873, "R0"},
        {12874, "X0"},
        {12875, "Length"},
        {12876, "Length Unit"},
        {rocIntervalChoices, stepsText(0.5, 8.0, 0.5, 1)},
        // The cell refuses the first harmonic, so the list starts at the second.
        {harmonicChoices, stepsText(2, 25, 1, 0)},
        {truncatedMessage, "This parameter has a maximum length of %1 characters.  Truncating value to that length."},
        {duplicateNameMessage, "Unable to rename %1: you\nhave given it the same name as another function\n(Hint: you "
                               "may use the Description field to create a unique name.)"},
    };
    return table;
}

} // namespace

QString editorText(int id)
{
    return texts().value(id);
}

QString unwritableNameMessage(const QString& name)
{
    return QString(
               "The name \"%1\" holds characters that a configuration file cannot keep; please choose another name.")
        .arg(name);
}

} // namespace zek::cfgedit
