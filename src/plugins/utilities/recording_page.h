// The Recording page: how long the recorder records around a trigger, and what it does as its storage fills.
#pragma once

#include "device_comms/services/ied_config.h"
#include "plugins/utilities/recording_rules.h"
#include "plugins/utilities/utility_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zek::toolhall {

class cRecordingSettingView : public cUtilityRHSView {
    Q_OBJECT

public:
    cRecordingSettingView();

    void SaveToIED() override;
    void RestoreFromIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

protected:
    void joinLink() override { m_service.join(); }
    void leaveLink() override { m_service.leave(); }
    void OnSettingsSending() override;

private:
    enum class Failure { None, NotConnected, NoService, NoFrequency, Unreadable };
    /// Which edit the user has left, for the rules of clamping.
    enum class Edit { Length, PreTrigger, Maximum, LowNormal, LowPreTrigger, LowMaximum };

    int systemFrequency();
    Failure refresh();
    Status read(linkwell::sICRecTrendParams& block);
    bool saveRecording();
    bool askToSave();
    /// The values that a leaving could not save stay, and the page comes back to the front.
    void keepEdits();
    /// The recorder's block to the controls, and back; `store` then says whether the checks passed.
    void load();
    bool store();
    void updateModified();
    void leaveEdit(Edit edit);
    /// Clamps the high-speed lengths, as leaving each of their edits does.
    void updateHighSpeed();
    void showRanges();
    void showStatuses();
    void showContinuous();
    void onTriggerMode(int mode);
    void enableControls(bool on);
    RecordingLimits limits() const;
    float number(QLineEdit* edit) const;

    keelson::cDeviceLink<linkwell::cIEDconfig> m_service;
    cPageSettings<linkwell::sICRecTrendParams> m_settings;
    RecordingRate m_rate;
    RecordingSeconds m_seconds;
    int m_version = 6;
    bool m_initialized = false;
    bool m_modified = false;
    bool m_queryContinuous = true;
    bool m_storageAlarm = false;
    bool m_trendAlarm = false;
    bool m_leaving = false;

    QButtonGroup* m_triggerMode;
    QRadioButton* m_duration;
    QLabel* m_highRate;
    QLineEdit* m_preTrigger;
    QLabel* m_lengthLabel;
    QLineEdit* m_length;
    QLineEdit* m_maximum;
    QLabel* m_preRange;
    QLabel* m_lengthRange;
    QLabel* m_maximumRange;
    QLabel* m_lowRate;
    QLineEdit* m_lowPreTrigger;
    QLineEdit* m_lowNormal;
    QLineEdit* m_lowMaximum;
    QLabel* m_lowPreRange;
    QLabel* m_lowNormalRange;
    QLabel* m_lowMaximumRange;
    QLabel* m_trendInterval;
    QLabel* m_continuousRate;
    QComboBox* m_storageMode;
    QLabel* m_storageStatus;
    QLineEdit* m_storageLimit;
    QCheckBox* m_storageAlarmBox;
    QLabel* m_storageContact;
    QComboBox* m_trendMode;
    QLabel* m_trendStatus;
    QLineEdit* m_trendLimit;
    QCheckBox* m_trendAlarmBox;
    QLabel* m_trendContact;
    QComboBox* m_continuousMode;
    QLabel* m_continuousStatus;
    QLabel* m_contactHeading;
};

} // namespace zek::toolhall
