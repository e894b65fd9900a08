// The left-hand pane of the continuous-recording manager: the local recordings by day, a summary of the selected one,
// and the commands that work on the selection.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "plugins/record_list/record_commands.h"
#include "plugins/record_list/record_tree.h"

#include <QTimer>

class QLineEdit;
class QPushButton;

namespace zek::longtape {

class cCDRMgrFrame;

using stackroom::Command;
using stackroom::cRcdMgrFile;
using stackroom::RecordTree;

/// Every operation runs busy: it starts no other, the selection is frozen and the frame puts off closing.
class cCDRMgrLHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    cCDRMgrLHSView();

    void OnInitialUpdate() override;
    /// Lists the records folder anew; files that are known and unchanged are not read again.
    void FillTreeCtrl();
    /// Selects the entries of these files, when they are listed.
    void selectFiles(const QStringList& paths);

    RecordTree& tree() const { return *m_tree; }

protected:
    void OnDestroy() override;
    void OnLinkChanged(bool) override { UpdateButtons(); }
    void OnSettingsSending() override;
    void OnBusyChanged() override { UpdateButtons(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Abilities {
        bool several = false; ///< Graph and Delete.
        bool one = false;     ///< Rename, Save As and Export.
    };

    QPushButton* createButton(Command command, const char* name, const char* text, const char* icon);
    QWidget* createSummary();
    void handleCommands();
    /// The item selected last decides: a file keeps only the other files with it, anything else stays alone.
    void narrowSelection();
    void UpdateButtons();
    void UpdateRHS();
    /// Of the selection, when it is one file.
    void showSummary();
    void EmptyRcdSummary();
    void OnRclickRcdmgrTree(const QPoint& position);
    cCDRMgrFrame& frame() const;

    void OnRcdmgrGraph();
    void OnRcdmgrDelete();
    void OnRcdmgrRename();
    void OnRcdmgrSaveAs();
    void OnRcdmgrExport();
    void OnRcdmgrRefresh();
    void OnEndlabeleditRcdmgrTree(cRcdMgrFile& entry, const QString& text);

    RecordTree* m_tree;
    std::map<Command, QPushButton*> m_buttons;
    std::vector<QLineEdit*> m_summary;
    Abilities m_can;
    /// Puts the summary of a selection off until the click or key that made it has been dealt with.
    QTimer m_selectionTimer;
    bool m_narrowing = false;
};

} // namespace zek::longtape
