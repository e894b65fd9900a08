// The progress dialogs that file or transfer a batch of records on a worker thread.
#pragma once

#include "record_database/engine/db_engine.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;

namespace zek::ledra {

/// The queues that clients fill between runs, shared by every object of the process. A run empties its queue when it
/// completes.
namespace queues {
void addFile(const QString& path);
QStringList files();
void clearFiles();
void addRecordId(qint64 id);
std::vector<qint64> recordIds();
void clearRecordIds();
} // namespace queues

/// Tells of a wait for another program's lock on the database where no window could show it: on standard error.
/// Callable from any thread.
void tellWaitUnseen(const QString& database);

/// The worker handles one entry after the other; each ends as a line of the list. Cancel, Esc and the close box stop
/// the run after the entry in hand; afterwards the button reads "Close". A run that ends early lists every entry that
/// it left out, and why.
class RecordProgressDialog : public QDialog {
    Q_OBJECT

public:
    ~RecordProgressDialog() override;

    /// Runs the batch under the dialog, which returns when the user closes it.
    void run();
    void reject() override;
    /// Whether the last run left an entry out: failed, cancelled or never tried. One that the destination holds
    /// already is not left out.
    bool leftSomeOut() const { return m_leftOut; }

protected:
    struct Outcome {
        short result = Failure;
        QString text1;        ///< what the entry is: a path or a record's name
        QString text2;        ///< the stored copy's path, or the error
        bool skipped = false; ///< not handled, as it is in the destination already
    };

    /// The texts of one kind of run.
    struct Texts {
        QString caption;
        QString listLabel;
        QString completion;
        QString cancelled; ///< the completion of a run that the user stopped
        QString stopped;   ///< the completion of a run that gave up waiting for another program's lock
        QString notDone;   ///< the start of the line of an entry left out
    };

    explicit RecordProgressDialog(Texts texts);

    /// Takes the queue as it is when the run starts.
    virtual void snapshot() = 0;
    virtual int queueLength() const = 0;
    /// Runs on the worker thread.
    virtual Outcome handle(cDBBase2& engine, int index) = 0;
    /// The entry's name in a failure line when the engine gave none.
    virtual QString entryName(int index) const = 0;
    virtual void succeeded(const Outcome& outcome);
    virtual void clearQueue() = 0;
    /// Whether a cancelled entry counts as handled for the bar.
    virtual bool stepsOnCancel() const = 0;

    void setDestination(const QString& label, const QString& path);

private:
    void work();
    void entryHandled(int handled, int done, int length);
    /// Says which database the run waits for.
    void toldWaiting(const QString& database);
    void failed(const Outcome& outcome);
    void leftOut(const QString& entry, const QString& why);
    void runFinished();
    void showLine();

    Texts m_texts;
    QProgressBar* m_bar;
    QLabel* m_count;
    QLabel* m_completed;
    QListWidget* m_list;
    QLabel* m_destinationLabel;
    QLabel* m_destination;
    QPushButton* m_button;
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_stop = false;
    bool m_running = false;
    bool m_leftOut = false;
    /// The run's completion text, as it ended.
    QString m_ending;
    /// Whether someone can press Cancel while a statement waits for another program's lock.
    bool m_showsWindow = false;
    bool m_toldWaiting = false; ///< the completion text says what the run waits for
    int m_done = 0;
    QStringList m_skipped;
};

/// Files the queued record files into one database.
class cAddRecordDlg : public RecordProgressDialog {
    Q_OBJECT

public:
    cAddRecordDlg();

    /// Empty unless the path names a file with something in it.
    void setDatabase(const QString& path);
    QString database() const { return m_database; }
    void setOptions(std::uint16_t options) { m_options = options; }
    std::uint16_t options() const { return m_options; }
    /// The stored copies of the last run; the dialog forgets them.
    QStringList takeCopies() { return std::exchange(m_copies, {}); }

private:
    int queueLength() const override { return int(m_files.size()); }
    Outcome handle(cDBBase2& engine, int index) override;
    QString entryName(int index) const override { return m_files.value(index); }
    void succeeded(const Outcome& outcome) override;
    void clearQueue() override { queues::clearFiles(); }
    bool stepsOnCancel() const override { return true; }
    void snapshot() override;

    QString m_database;
    std::uint16_t m_options = 0;
    QStringList m_files;
    QStringList m_copies;
};

/// Transfers the queued record ids from one database into another.
class cTransferRecordDlg : public RecordProgressDialog {
    Q_OBJECT

public:
    cTransferRecordDlg();

    /// False, and nothing kept, unless the path names a file with something in it.
    bool setSource(const QString& path);
    bool setDestination(const QString& path);
    /// Kept for the engine, which has no use for it.
    void setOption(std::uint16_t option) { m_option = option; }

private:
    int queueLength() const override { return int(m_ids.size()); }
    Outcome handle(cDBBase2& engine, int index) override;
    QString entryName(int index) const override;
    void clearQueue() override { queues::clearRecordIds(); }
    bool stepsOnCancel() const override { return false; }
    void snapshot() override;

    QString m_source;
    QString m_destinationPath;
    std::uint16_t m_option = 0;
    std::vector<qint64> m_ids;
};

} // namespace zek::ledra
