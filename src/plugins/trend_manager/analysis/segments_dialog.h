// The window that shows the channel headers of a trend file, one segment of recording at a time.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_file.h"
#include "record_file/format/channel_header.h"

#include <map>

class QLabel;
class QSpinBox;

namespace zek::drifter {

/// Reads the headers when it is made; the file is closed again before the window shows.
class cTrendMgrAnalyzeFileSegsDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrAnalyzeFileSegsDlg(const TrendFile& file, QWidget* parent);

    int segmentCount() const { return int(m_segments.size()); }
    int shownSegment() const { return m_segment; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// As the user types it: read as a number, held within the segments, and shown so.
    void OnUpdateSegment(const QString& text);
    void showSegment(int segment);

    std::vector<orsel::sRcdTrendChanInfo> m_segments;
    int m_segment = 0;
    QSpinBox* m_spin;
    QLabel* m_offsetCaption = nullptr;
    std::map<QString, QLabel*> m_fields;
};

} // namespace zek::drifter
