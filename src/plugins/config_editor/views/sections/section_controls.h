// The numbers of the controls of the views of what a configuration holds once, one set a view: the view's binding
// table names them, and the view makes a control of each.
#pragma once

namespace zek::cfgedit::controls {

namespace element {
constexpr int name = 1356;
} // namespace element

namespace channel_group {
constexpr int angleReference = 1508;
/// One a frequency function, from this number on.
constexpr int firstFrequencyPresent = 1512;
} // namespace channel_group

namespace identification {
constexpr int deviceName = 1369;
constexpr int source = 1366;
constexpr int setDate = 1364;
constexpr int settingsVersion = 1490;
constexpr int serialNumber = 1365;
constexpr int generation = 1370;
constexpr int systemFrequency = 1429;
constexpr int comments = 1368;
constexpr int sampleRate = 1550;
} // namespace identification

namespace limits {
constexpr int inputWindow = 1140;
constexpr int inputRecovery = 1141;
constexpr int detectorWindow = 1142;
constexpr int detectorRecovery = 1143;
} // namespace limits

namespace storage_alarms {
constexpr int recordingContact = 1542;
constexpr int trendContact = 1544;
} // namespace storage_alarms

/// The meter group, PMU and continuous-recording views: the name of what they define.
namespace definition {
constexpr int name = 1366;
} // namespace definition

namespace trend {
constexpr int interval = 1349;
constexpr int quantityTree = 1498;
constexpr int alarmContact = 1506;
constexpr int events = 1507;
} // namespace trend

} // namespace zek::cfgedit::controls
