// The Time page: the recorder's clock twice a second, how it shows its time (sent at once), the incoming IRIG-B
// signal and its time zone (sent with Save), and setting the clock by hand when no IRIG-B signal comes in.
#pragma once

#include "device_comms/services/ied_time.h"
#include "plugins/utilities/block_fields.h"
#include "plugins/utilities/utility_page.h"

#include <QDateTime>
#include <QTimer>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace zek::keelson {
class CLabel;
}

namespace zek::toolhall {

class cZoneOffsetBox;

class cTimeControlView : public cUtilityRHSView {
    Q_OBJECT

public:
    /// How a pair of words says which time: UTC, local, or local with daylight saving time.
    enum TimeKind { Utc = 0, Local = 1, LocalWithDst = 2 };

    cTimeControlView();

    void SaveToIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

    /// Sets the recorder's clock to these date and time fields, taken as UTC. True on success; tells of a failure.
    bool ManualSetTime(const QDateTime& time);
    bool isTickRunning() const { return m_tickRunning; }
    /// The utility manager closes: once the running clock read ends, the clock stops and the close is asked again.
    void RequestShutDown() { m_shutDownRequested = true; }

    static TimeKind kindOf(std::int16_t local, std::int16_t dst);
    static void setKind(TimeKind kind, std::int16_t& local, std::int16_t& dst);
    /// The clock's text for a time in seconds since 1970: its UTC breakdown.
    static QString clockText(std::int32_t seconds);

protected:
    void joinLink() override;
    void leaveLink() override;

private:
    void refresh();
    bool createServices();
    bool readTimeSettings();
    void enableTimeControls(bool on);
    void showSettings();
    void storeSettings();
    void onTick();
    enum class DisplaySent { Done, Failed, Cancelled };
    DisplaySent applyDisplayMode();
    void requestDisplayMode(int kind);
    void onSpin(float hours);
    bool saveTimeSettings();
    bool askToSave();
    void showClockLook(bool connected);
    /// Greys the clock, with the last time read, while a reading is overdue or after its wait was cancelled.
    void showClockStale(bool stale);
    void setSynchronised(bool synchronised);
    bool isModified() const;
    /// Whether the two hold the same settings, byte for byte.
    static bool sameSignal(const linkwell::sTimeCoord& one, const linkwell::sTimeCoord& other);

    keelson::cDeviceLink<linkwell::cIEDtime> m_poll;
    keelson::cDeviceLink<linkwell::cIEDtime> m_command;
    std::optional<linkwell::sTimeCoord> m_device;
    linkwell::sTimeCoord m_edits{};
    /// The signal's fields that the user changed since the recorder's were last shown.
    cEditedFields<linkwell::sTimeCoord> m_edited{blockFields<linkwell::sTimeCoord>()};
    bool m_read = false;
    bool m_displayPending = false;
    bool m_tickRunning = false;
    bool m_shutDownRequested = false;
    /// Save was chosen while the clock was read: it is carried out once that read ends.
    bool m_saveRequested = false;
    bool m_synchronised = false;
    bool m_filling = false;
    bool m_initialUpdateDone = false;
    /// A save asked for on leaving failed: the next read of the recorder leaves the user's values.
    bool m_keepEdits = false;
    QTimer m_clockTimer;
    /// Runs while a reading of the clock is awaited, and greys the clock when it expires.
    QTimer m_clockOverdue;
    bool m_clockStale = false;

    keelson::CLabel* m_clock;
    keelson::CLabel* m_sync;
    QButtonGroup* m_display;
    QButtonGroup* m_irigSource;
    QButtonGroup* m_ieee1344;
    cZoneOffsetBox* m_offset;
    QPushButton* m_manual;
};

} // namespace zek::toolhall
