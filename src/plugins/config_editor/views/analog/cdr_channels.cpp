#include "plugins/config_editor/views/analog/cdr_channels.h"

namespace zek::cfgedit {

int retentionDays(int activeChannels, int recordsPerSecond)
{
    constexpr long long secondsPerDay = 86400;
    // Each record holds 4 bytes a channel and 6 of its own.
    const long long bytesPerDay = (4LL * activeChannels + 6) * recordsPerSecond * secondsPerDay;
    if (activeChannels <= 0 || bytesPerDay <= 0)
        return 0;
    return static_cast<int>(cdrStorageBytes / bytesPerDay);
}

int cdrRowLimit(int analogChannels, int samplesPerCycle)
{
    if (analogChannels != 18 && analogChannels != 36)
        return cdrGridRows;
    if (samplesPerCycle == 256)
        return 18;
    if (samplesPerCycle == 384)
        return 9;
    return cdrGridRows;
}

QStringList cdrRateChoices(int systemFrequency)
{
    if (systemFrequency == 60)
        return {"6", "10", "12", "15", "20", "30", "60"};
    return {"5", "10", "25", "50"};
}

} // namespace zek::cfgedit
