// The viewer's one document: the open records, and which of them are active and selected.
#pragma once

#include "platform/core/prompts.h"
#include "record_file/format/record_header.h"
#include "viewer/shell/document/working_copies.h"
#include "viewer/shell/hints.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace zek::automation {
class Object;
}

namespace zek::sarvex {

class Template;

/// A record stays alive, for the views that show it, until the document goes.
class CSarvexDoc : public Document {
public:
    /// The answers of the automation methods.
    static constexpr short success = 0;
    static constexpr short failure = -1;
    /// Opened, but a view was not printed; the reason has been said.
    static constexpr short notPrinted = 1;

    CSarvexDoc();
    ~CSarvexDoc() override;

    /// Opens a native record from a working copy, a COMTRADE record in place. For a path that is already open, it
    /// succeeds and opens nothing; in auto mode it fails, and says so, having opened nothing.
    short Add(const QString& path, const QString& showName);
    /// Why `Add` opens nothing while the queue is printed.
    static QString refusalInAutoMode(const QString& path);
    /// Opens a record without a word to the user, builds its views and prints them all. What the print said, such as
    /// why a view was not printed, is handed back in `said`, for the caller to show once it has told of the outcome.
    short AddForAutoPrint(const QString& path, const QString& showName, std::vector<prompts::Message>& said);
    /// Opens a path although it is open; false when no new record came of it.
    bool ReopenRecord(const QString& path, const QString& showName);
    /// Lets the path be opened again.
    void RemoveOpenedPath(const QString& path);
    void ImportComtrade();

    /// Builds the views of a template, or for "<Default>" those of the record itself.
    void ApplyTemplateByName(const QString& name);
    /// Makes the default template of the record's product the current one if it suits the record, else an empty one.
    /// Gives the name of the one chosen. It builds no views.
    QString chooseTemplateFor(const CBrevet& record);
    Template* GetCurrentTemplate() const;

    const std::vector<std::unique_ptr<CBrevet>>& records() const { return m_records; }
    /// The record that new views show; null when there is none.
    CBrevet* GetActiveBrevet() const { return m_active; }
    void SetActiveBrevet(CBrevet* record) { m_active = record; }
    /// The record whose node is selected in the channel tree.
    CBrevet* GetSelectedBrevet() const { return m_selected; }
    void SetSelectedBrevet(CBrevet* record) { m_selected = record; }
    /// The record has left the tree: it is neither active nor selected any more.
    void forgetRecord(const CBrevet& record);
    /// The first record in the channel tree with that name in any case, or null.
    CBrevet* GetBrevetByIEDName(const QString& name) const;
    /// Makes the record's IED the one whose templates the tool bar offers.
    void NoteRecordIED(const CBrevet& record);

    /// The file from which the newest record is read.
    const QString& GetLastPath() const { return m_lastPath; }
    /// Whether a recorder's record gets its derived channels when its channels are first listed.
    bool GetDerived() const { return m_derived; }
    void SetDerived(bool on) { m_derived = on; }

private:
    /// Null when the path holds no valid record.
    CBrevet* openRecord(const QString& path, const QString& showName, int& copyCounter);
    bool openUnattended(const QString& path, const QString& showName);
    QString chooseTemplateForNew(const CBrevet& record);
    void showRecordSummary();
    void exportRecord();

    WorkingCopies m_copies;
    std::unique_ptr<automation::Object> m_summaryServer;
    std::unique_ptr<automation::Object> m_exportServer;
    std::vector<std::unique_ptr<CBrevet>> m_records;
    QStringList m_openedPaths;
    CBrevet* m_active = nullptr;
    CBrevet* m_selected = nullptr;
    QString m_lastPath;
    bool m_derived = false;
    int m_addCounter = 0;
    int m_autoPrintCounter = 0;
};

} // namespace zek::sarvex
