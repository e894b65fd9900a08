// The window that lists the trend manager's channels with their files, and its trend-event files, for a look inside.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_channel.h"
#include "plugins/trend_manager/model/trend_file.h"

#include <map>
#include <memory>
#include <vector>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace zek::drifter {

/// Borrows the lists, which stay as they are while it is open.
class cTrendMgrAnalyzeMainDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrAnalyzeMainDlg(const std::vector<std::unique_ptr<TrendChannel>>& channels,
                            const std::map<LocalSeconds, TrendFile*>& eventFiles, QWidget* parent = nullptr);

    QTreeWidget& tree() const { return *m_tree; }
    /// "Feeder1:VaMag[Avg]".
    static QString channelItemText(const TrendChannel& channel);

    void OnProperties();
    void OnSegments();
    void OnData();

private:
    enum class Kind { None, TrendFile, EventFile };

    void OnInitDialog();
    void OnRclickTree(const QPoint& position);
    void updateCommands();
    Kind selectedKind(TrendFile** file) const;

    const std::vector<std::unique_ptr<TrendChannel>>& m_channels;
    const std::map<LocalSeconds, TrendFile*>& m_eventFiles;
    QTreeWidget* m_tree;
    QAction* m_properties;
    QAction* m_segments;
    QAction* m_data;
};

} // namespace zek::drifter
