// A record manager's window on a simulated recorder, and a user who works it.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "platform/ui/workbook.h"
#include "plugins/record_list/graphing_document.h"
#include "plugins/record_list/small_record.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/tree_view.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QPointer>

#include <gmock/gmock.h>

namespace zek::stackroom {

using test::contentsOf;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

/// The user confirms every question and closes the failure dialog, whose lines gather in `failures`.
struct RecordManager : testing::Test {
    RecordManager();

    void connect();
    /// Connects and opens the window.
    void open();
    void openOffline();

    static QByteArray bytesOf(const test::RecordBuilder& record);
    /// Puts that many records on the recorder, a second apart; gives their keys, newest first.
    std::vector<cRcdTime> addRecords(int count);
    QString localPath(const cRcdTime& key) const;
    QStringList localFiles() const;

    template <typename Control>
    Control& control(const char* name) const
    {
        return test::control<Control>(*frame, name);
    }
    RecordTree& tree() const { return control<RecordTree>("records"); }
    /// The texts under all sections of that name; a star marks bold.
    QStringList rows(const QString& section) const;
    QString label(const char* name) const;
    QStringList enabledButtons() const;
    void click(const char* button) const;
    void select(const QString& section, const std::vector<int>& rows) const;
    void selectRemote() const;
    /// Until the view has dealt with the latest input.
    void settle() const;
    /// Clicks the button on a sped-up clock, as a user who cancels the window of that title once it has counted 4 s:
    /// the texts that the window showed.
    QStringList clickAndCancelTheWait(const char* button, const QString& title) const;

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    GraphingDocument document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cRcdMgrFrame> frame;
    QStringList failures;
    /// Called again and again while a download's progress window is up.
    std::function<void(QDialog&)> duringDownload;

private:
    void answer(QDialog& dialog);

    QTimer m_user;
};

} // namespace zek::stackroom
