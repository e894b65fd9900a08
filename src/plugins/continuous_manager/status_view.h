// The right-hand pane of the continuous-recording manager: the recorder's status and retention period, polled every
// 30 seconds, and the commands that cut a period into local files and erase the recorder's data.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/services/cdr.h"
#include "platform/ui/form.h"
#include "plugins/continuous_manager/retention.h"

#include <QPointer>
#include <QTimer>

class QLineEdit;
class QPushButton;

namespace zek::longtape {

class cCDRMgrFrame;

class cCDRMgrRHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    /// While one lives, the view shows the wait cursor and leaves its inputs alone.
    class WaitCursor {
    public:
        explicit WaitCursor(cCDRMgrRHSView* view);
        WaitCursor(const WaitCursor&) = delete;
        ~WaitCursor();

    private:
        QPointer<cCDRMgrRHSView> m_view;
    };

    cCDRMgrRHSView();

    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    /// After a connect or a disconnect.
    void UpdateRHS();
    /// The request's fields and both buttons.
    void EnableDisableRHS(bool enable);
    void SetWaitCursor(bool on);

protected:
    void OnDestroy() override;
    void leaveLink() override;

private:
    QWidget* createSummary();
    QWidget* createRequest();
    QLineEdit* numberEdit(const char* name, const char* hint, int& field, int minimum, int maximum);
    void startTimer(Milliseconds interval);
    void OnTimer();
    void showStatus(const StatusDisplay& display);
    /// Through the service, which is made when there is none.
    std::optional<linkwell::sCdrInfo> readInfo(keelson::cDeviceLink<linkwell::cCDR>& link);
    /// The state shown stays the last one read, greyed, with why.
    void markNotRead();
    void OnButtonGet();
    void OnButtonErase();
    cCDRMgrFrame& frame() const;

    Form m_form;
    RequestFields m_fields;
    QLineEdit* m_state;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_range;
    std::vector<QWidget*> m_inputs;
    int m_commVersion = 0;
    int m_maxMinutes = 1;
    /// For the first status and for the commands; the poll has its own.
    keelson::cDeviceLink<linkwell::cCDR> m_request;
    keelson::cDeviceLink<linkwell::cCDR> m_status;
    QTimer m_timer;
    int m_waitCursors = 0;
    /// The fields hold the defaults for the present period, or what the user has typed since.
    bool m_defaultsWritten = false;
    /// An extract or an erase is running.
    bool m_working = false;
};

} // namespace zek::longtape
