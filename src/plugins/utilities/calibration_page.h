// The Analog Input Calibration page: the user applies a known signal to inputs, and the page works out their new
// gain and offset from the recorder's uncalibrated readings. Nothing reaches the recorder before Save.
#pragma once

#include "device_comms/services/ied_calib.h"
#include "plugins/utilities/calibration_rules.h"
#include "plugins/utilities/utility_page.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zek::toolhall {

class cCalibrationView : public cUtilityRHSView {
    Q_OBJECT

public:
    /// What became of one channel: the user may go on with the others after a failure.
    enum CalResult : int { Done = 0, UserCancelled = 129, FailedGoOn = 130, FailedLast = 131 };

    cCalibrationView();

    void SaveToIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

    virtual bool SaveCalibration();

protected:
    void joinLink() override { m_service.join(); }
    void leaveLink() override
    {
        keepForLostLink();
        m_service.leave();
    }
    void OnSettingsSending() override;

private:
    /// A DC channel's two points, as applied level and reading.
    struct DcPoints {
        bool first = false;
        bool second = false;
        float applied1 = 0;
        float applied2 = 0;
        float reading1 = 0;
        float reading2 = 0;
    };
    enum class Step { First, Second };
    /// What the page holds of a calibration that was not saved, or not confirmed: each input's values, and what its
    /// row says of them.
    struct KeptCalibration {
        std::vector<sCalValue> values;
        std::vector<std::pair<QString, QString>> statuses;
        /// The channels that the user calibrated; only they go back over a fresh table.
        std::vector<bool> calibrated;
    };
    /// Each channel's values as `LoadCal` would send them; nothing before the channels are read.
    std::optional<KeptCalibration> calibrationShown() const;

    /// Reads the recorder's table again and puts the user's calibrated channels back over it; false when the read
    /// failed or found other channels, and nothing is to be sent.
    bool layOverFreshTable();
    /// The question on leaving or closing with new values; true for Yes.
    bool wantsSave();
    void LoadChannels();
    bool GetChannelCount();
    void FillChannelList();
    std::optional<SignalLimits> GetSelectionLimits();
    float CheckAppliedSignal(QLineEdit* field, float maximum, float minimum);
    void onSelectionChanged();
    void onFieldLeft(QLineEdit* field);
    void calibrate(Step step);
    CalResult DoCal(int channel, bool more, Step step);
    CalResult report(int channel, bool more, const QString& dialogText, const QString& boxText);
    CalResult store(int channel, bool more, const sCalValue& value);
    void SetCalStatus(int state, bool ok);
    void EnableCalControls(bool on);
    void showSecondPoint(bool shown);
    void setHeaders(bool dc);
    /// The table and the DC points go with the link or with new settings: nothing of them can be sent.
    void dropChannels();
    QList<int> selectedRows() const;
    /// Lays the columns over the list's width by their shares.
    void layColumns(int width);
    bool eventFilter(QObject* watched, QEvent* event) override;

    keelson::cDeviceLink<linkwell::cIEDcalib> m_service;
    QStringList m_names;
    bool m_namesLoaded = false;
    int m_channelCount = 0;
    int m_currentChannel = -1;
    bool m_selectionValid = false;
    bool m_modified = false;
    /// The channels calibrated since the table was read, by place in the list: a save sends only their values over
    /// the table that the recorder holds then.
    std::vector<bool> m_calibrated;
    bool isCalibrated(int channel) const { return channel < std::ssize(m_calibrated) && m_calibrated[channel]; }
    bool m_initialized = false;
    QString m_units;
    float m_applied = 69.0f;
    float m_applied2 = 0;
    std::vector<DcPoints> m_points;
    /// Of the list's width; widths that the user drags keep their proportion as the list is resized.
    std::array<double, 4> m_columnShares{0.2, 0.4, 0.2, 0.2};
    int m_listWidth = 0;

    QTreeWidget* m_list;
    QGroupBox* m_firstArea;
    QLineEdit* m_signal;
    QLabel* m_signalUnits;
    QLabel* m_signalRange;
    QPushButton* m_calibrate;
    QGroupBox* m_secondArea;
    QLineEdit* m_signal2;
    QLabel* m_signal2Units;
    QLabel* m_signal2Range;
    QPushButton* m_calibrate2;
};

} // namespace zek::toolhall
