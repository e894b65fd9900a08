// The right-hand pane of the trend manager: the byte totals of the selection, the recorder's trend status and the
// trend events of the range, which it copies and prints.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/services/ied_event.h"

class QLabel;
class QPlainTextEdit;

namespace zek::drifter {

class cTrendMgrFrame;
struct ByteCounts;

class cTrendMgrRHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    cTrendMgrRHSView();

    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;

    /// "%u bytes" of each; with `notRead`, where the last scan of the recorder was cancelled, the remote bytes are
    /// marked as those of an earlier scan.
    void UpdateFileCounts(const ByteCounts& counts, bool notRead = false);
    void UpdateListBox(const QStringList& events);
    /// The number of event lines.
    int GetEventCount() const { return int(m_events.size()); }
    const QStringList& GetStringList() const { return m_events; }
    /// Asks the recorder for its trend status and shows it with the trend days.
    void TrendStatusRefresh();

    void OnEditCopy();
    void OnFilePrint(bool preview);

protected:
    void joinLink() override;
    void leaveLink() override;
    void OnLinkChanged(bool joined) override;
    void OnSettingsSending() override;
    void OnDestroy() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* createSummary();
    cTrendMgrFrame* frame() const;
    QString printHeader() const;

    QLabel* m_local;
    QLabel* m_remote;
    QLabel* m_transfer;
    QLabel* m_status;
    QLabel* m_daysCaption;
    QLabel* m_days;
    QPlainTextEdit* m_text;
    QStringList m_events;
    keelson::cDeviceLink<linkwell::cIEDevent> m_link;
    bool m_initialised = false;
};

} // namespace zek::drifter
