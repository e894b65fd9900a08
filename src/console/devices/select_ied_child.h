// The device list: where the user keeps the recorders' definitions and connects to one of them.
#pragma once

#include "console/links/device_link.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/frames/device_view.h"

#include <QPointer>
#include <QTimer>

class QComboBox;
class QPushButton;

namespace zek::bridgedeck {

class cMainMenuFrame;

class cSelectIEDChild : public keelson::cDeviceView {
    Q_OBJECT

public:
    /// While one lives, the main menu's controls are disabled, the main window does not close and notices wait.
    /// At its end the focus goes back where it was.
    class Busy {
    public:
        explicit Busy(cSelectIEDChild& form);
        Busy(const Busy&) = delete;
        ~Busy();

    private:
        QPointer<cSelectIEDChild> m_form;
        QPointer<QWidget> m_focus;
        std::optional<cDeviceView::Busy> m_busy;
    };

    cSelectIEDChild();

    void OnInitialUpdate() override;
    void OnConsoleNotice(keelson::ConsoleNotice notice);

    bool IsDeviceConnected() const { return m_link.isOpen(); }
    /// Whether the link is open and nothing has found it lost yet.
    bool isLinkLive() const { return IsDeviceConnected() && !m_waitingNotice && !m_lostLinkRetry.isActive(); }
    /// Names the selected device in the status bar.
    void showCurrentDevice();

protected:
    void customEvent(QEvent* event) override;
    void OnDestroy() override;

private:
    void createLayout();
    cMainMenuFrame& frame() const;
    LinkDisplay linkDisplay();

    /// Lists the stored devices and selects the one of that name, else the one in that place, else the first.
    void fillList(const QString& name, int place = 0);
    void OnSelectDevice();
    void OnAddNew();
    void OnEdit();
    void OnDelete();

    void connectDevice();
    void disconnectDevice();
    void announceLinkState();
    void updateControls();

    QComboBox* m_devices;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_connect;

    keelson::cIEDDef m_def; ///< The selected device; it has no name when there is none.
    DeviceLink m_link;
    std::optional<keelson::ConsoleNotice> m_waitingNotice;
    /// Asks after a lost link once the box that is up has gone.
    QTimer m_lostLinkRetry;
};

} // namespace zek::bridgedeck
