#include "record_database/dialogs/progress_dialog.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "record_database/dialogs/confirm_dialogs.h"
#include "record_database/utilities.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace zek::ledra {
namespace queues {
namespace {

struct Queues {
    QMutex mutex;
    QStringList files;
    std::vector<qint64> ids;
};

Queues& shared()
{
    static Queues queues;
    return queues;
}

} // namespace

void addFile(const QString& path)
{
    const QMutexLocker lock(&shared().mutex);
    shared().files.append(path);
}

QStringList files()
{
    const QMutexLocker lock(&shared().mutex);
    return shared().files;
}

void clearFiles()
{
    const QMutexLocker lock(&shared().mutex);
    shared().files.clear();
}

void addRecordId(qint64 id)
{
    const QMutexLocker lock(&shared().mutex);
    shared().ids.push_back(id);
}

std::vector<qint64> recordIds()
{
    const QMutexLocker lock(&shared().mutex);
    return shared().ids;
}

void clearRecordIds()
{
    const QMutexLocker lock(&shared().mutex);
    shared().ids.clear();
}

} // namespace queues

namespace {

constexpr const char* cancelText = "Cancel";
constexpr const char* closeText = "Close";
constexpr const char* waitingText = "Waiting for another program to let go of the database '%s'...";
constexpr const char* cancelledWhy = "the run was cancelled";
constexpr const char* endedWhy = "the run ended on the error above";
constexpr const char* stoppedWhy = "another program kept the database locked for longer than the run waits";

bool isAlreadyThere(short result, const cDBBase2& engine)
{
    return result == Failure && engine.GetLastError() == alreadyFiledText;
}

} // namespace

RecordProgressDialog::RecordProgressDialog(Texts texts)
    : m_texts(std::move(texts)), m_bar(new QProgressBar), m_count(new QLabel), m_completed(new QLabel),
      m_list(new QListWidget), m_destinationLabel(new QLabel("Destination  :")), m_destination(new QLabel),
      m_button(new QPushButton(cancelText))
{
    setWindowTitle(m_texts.caption);
    m_bar->setObjectName("progress");
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_count->setObjectName("count");
    m_completed->setObjectName("completion");
    m_list->setObjectName("records");
    m_list->setToolTip("Double click on the text to view the entire message");
    m_list->setMinimumSize(520, 180);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_destinationLabel->setObjectName("destinationLabel");
    m_destination->setObjectName("destination");
    m_destination->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_button->setObjectName("cancel");
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &RecordProgressDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RecordProgressDialog::showLine);

    auto* destination = new QHBoxLayout;
    destination->addWidget(m_destinationLabel);
    destination->addWidget(m_destination, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(m_count);
    status->addStretch();
    status->addWidget(m_completed);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);

    auto* label = new QLabel(m_texts.listLabel);
    label->setObjectName("listLabel");
    auto* layout = new QVBoxLayout(this);
    // A line too long for the list is read whole by a double click, so the window need not grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(destination);
    layout->addWidget(m_bar);
    layout->addLayout(status);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

RecordProgressDialog::~RecordProgressDialog()
{
    m_stop = true;
    if (m_worker)
        m_worker->wait();
}

void RecordProgressDialog::setDestination(const QString& label, const QString& path)
{
    m_destinationLabel->setText(label);
    constexpr int widestPath = 520;
    m_destination->setText(m_destination->fontMetrics().elidedText(path, Qt::ElideMiddle, widestPath));
    m_destination->setToolTip(path);
    m_destinationLabel->setVisible(!label.isEmpty());
    m_destination->setVisible(!label.isEmpty());
}

void RecordProgressDialog::run()
{
    snapshot();
    m_list->clear();
    m_count->clear();
    m_completed->clear();
    m_bar->setValue(0);
    m_button->setText(cancelText);
    m_stop = false;
    m_running = true;
    m_leftOut = false;
    m_toldWaiting = false;
    m_done = 0;
    m_skipped.clear();
    m_ending.clear();
    m_showsWindow = canShowWindows();
    m_worker.reset(QThread::create([this] { work(); }));
    m_worker->start();
    if (m_showsWindow) {
        exec();
    } else {
        // Nobody could close the window: the run ends without it, and its lines are reported, with how many went in
        // and which were left out because they are there already.
        waitUntil([this] { return !m_running; }, noTimeout, UserInput::Hold);
        QStringList lines;
        for (int row = 0; row < m_list->count(); ++row)
            lines.append(m_list->item(row)->text());
        lines.append(format("%s %d of %d", m_texts.listLabel, m_done, queueLength()));
        for (const QString& skipped : std::as_const(m_skipped))
            lines.append(format("Skipped, as it is in the database already: %s", skipped));
        lines.append(m_completed->text());
        prompts::show({.text = lines.join('\n'),
                       .caption = m_texts.caption,
                       .icon = m_leftOut ? prompts::Icon::Warning : prompts::Icon::Information});
    }
    m_worker->wait();
    m_worker.reset();
}

void RecordProgressDialog::work()
{
    const int length = queueLength();
    int done = 0;
    int handled = 0;
    const auto post = [this](auto function) { QMetaObject::invokeMethod(this, function, Qt::QueuedConnection); };
    const auto send = [this](auto function) {
        QMetaObject::invokeMethod(this, function, Qt::BlockingQueuedConnection);
    };
    const auto tally = std::make_shared<LockWait::Tally>();
    QString ending = m_texts.completion;
    QString whyLeftOut;
    int index = 0;
    {
        cDBBase2 engine;
        // Another program's lock is waited for as long as the user lets the run wait; without a window, for as long
        // as a user would, for the whole run: a batch at night against a stuck lock gives up once.
        engine.setLockWait(
            {m_showsWindow ? std::nullopt : std::optional(scaled(LockWait::standardPatience)),
             [this] { return m_stop.load(); },
             [this, post](const QString& database) { post([this, database] { toldWaiting(database); }); }, tally});
        for (; index < length; ++index) {
            tally->gaveUp = false;
            Outcome outcome;
            try {
                outcome = handle(engine, index);
            } catch (const std::exception& error) {
                outcome = {Failure, {}, QString::fromLocal8Bit(error.what())};
                if (outcome.text1.isEmpty())
                    outcome.text1 = entryName(index);
                send([this, outcome] { failed(outcome); });
                whyLeftOut = endedWhy;
                ++index;
                break;
            }
            const bool cancelled = m_stop || outcome.result == Cancelled;
            if (outcome.result == Success) {
                ++done;
                send([this, outcome] { succeeded(outcome); });
            } else if (outcome.result == Failure && tally->gaveUp && cancelled) {
                // It failed only because the user stopped the wait for the lock.
                const QString entry = outcome.text1.isEmpty() ? entryName(index) : outcome.text1;
                send([this, entry] { leftOut(entry, cancelledWhy); });
            } else if (outcome.result == Failure) {
                if (outcome.text1.isEmpty())
                    outcome.text1 = entryName(index);
                send([this, outcome] { failed(outcome); });
            } else {
                const QString entry = outcome.text1.isEmpty() ? entryName(index) : outcome.text1;
                send([this, entry] { leftOut(entry, cancelledWhy); });
            }
            if (outcome.result != Cancelled || stepsOnCancel()) {
                ++handled;
                post([this, handled, done, length] { entryHandled(handled, done, length); });
            }
            if (cancelled) {
                m_stop = true;
                ending = m_texts.cancelled;
                whyLeftOut = cancelledWhy;
                ++index;
                break;
            }
            if (tally->gaveUp) {
                ending = m_texts.stopped;
                whyLeftOut = stoppedWhy;
                ++index;
                break;
            }
        }
    }
    for (; index < length; ++index) {
        const QString entry = entryName(index);
        if (!entry.isEmpty())
            send([this, entry, whyLeftOut] { leftOut(entry, whyLeftOut); });
    }
    post([this, ending] {
        m_ending = ending;
        runFinished();
    });
}

void RecordProgressDialog::entryHandled(int handled, int done, int length)
{
    m_done = done;
    if (m_toldWaiting)
        m_completed->clear();
    m_toldWaiting = false;
    if (done > 0)
        m_count->setText(format("%d of %d", done, length));
    m_bar->setValue(length > 0 ? handled * 100 / length : 100);
}

void tellWaitUnseen(const QString& database)
{
    if (!canShowWindows())
        prompts::inform(format(waitingText, database), "Record database");
}

void RecordProgressDialog::toldWaiting(const QString& database)
{
    if (!m_showsWindow)
        tellWaitUnseen(database);
    // The database filed into, or another of its folder that may name a file, or the folder of a source file. The
    // text fits beside the count within the list's width, so that the window keeps its size and Cancel its place.
    const QFontMetrics metrics = m_completed->fontMetrics();
    const int room = m_list->minimumWidth() - m_count->sizeHint().width() -
                     metrics.horizontalAdvance(format(waitingText, QString())) - 3 * metrics.averageCharWidth();
    m_completed->setText(format(waitingText, metrics.elidedText(database, Qt::ElideMiddle, std::max(room, 0))));
    m_completed->setToolTip(database);
    m_toldWaiting = true;
}

void RecordProgressDialog::succeeded(const Outcome& outcome)
{
    m_list->addItem(outcome.text1);
}

void RecordProgressDialog::failed(const Outcome& outcome)
{
    const QString error = outcome.text2.isEmpty() ? QStringLiteral("unknown error") : outcome.text2;
    m_list->addItem(format("Fail: %s; %s", outcome.text1, error));
    if (outcome.skipped)
        m_skipped.append(outcome.text1);
    else
        m_leftOut = true;
}

void RecordProgressDialog::leftOut(const QString& entry, const QString& why)
{
    m_list->addItem(format("%s: %s; %s", m_texts.notDone, entry, why));
    m_leftOut = true;
}

void RecordProgressDialog::runFinished()
{
    m_completed->setText(m_ending);
    m_completed->setToolTip({});
    m_toldWaiting = false;
    m_button->setText(closeText);
    m_running = false;
    clearQueue();
}

void RecordProgressDialog::reject()
{
    if (!m_running) {
        accept();
        return;
    }
    m_stop = true;
}

void RecordProgressDialog::showLine()
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item || m_list->count() == 0)
        return;
    prompts::show({.text = item->text(),
                   .caption = m_texts.caption.trimmed().remove("...").trimmed() + "...",
                   .icon = prompts::Icon::None});
}

cAddRecordDlg::cAddRecordDlg()
    : RecordProgressDialog({.caption = "Add Record ...",
                            .listLabel = "Records added:",
                            .completion = "Add Record completed",
                            .cancelled = "Add Record cancelled",
                            .stopped = "Add Record stopped: the database stayed locked",
                            .notDone = "Not filed"})
{
    setObjectName("cAddRecordDlg");
    queues::clearFiles();
}

void cAddRecordDlg::setDatabase(const QString& path)
{
    // Kept as given, even when it is missing or empty, so that each record's failure names it.
    m_database = path;
    setDestination("Destination  :", m_database);
}

void cAddRecordDlg::snapshot()
{
    m_files = queues::files();
    m_copies.clear();
    setDestination("Destination  :", m_database);
}

RecordProgressDialog::Outcome cAddRecordDlg::handle(cDBBase2& engine, int index)
{
    const QString path = m_files.at(index);
    if (path.isEmpty())
        return {Failure, {}, "Record name is an empty string."};
    QString stored;
    const short result = engine.AddRecord(m_database, path, &stored, m_options);
    return {result, path, result == Success ? stored : engine.GetLastError(), isAlreadyThere(result, engine)};
}

void cAddRecordDlg::succeeded(const Outcome& outcome)
{
    RecordProgressDialog::succeeded(outcome);
    m_copies.append(outcome.text2);
}

cTransferRecordDlg::cTransferRecordDlg()
    : RecordProgressDialog({.caption = "Transfer Record ...",
                            .listLabel = "Records transferred:",
                            .completion = "Record transfer completes",
                            .cancelled = "Record transfer cancelled",
                            .stopped = "Record transfer stopped: the database stayed locked",
                            .notDone = "Not transferred"})
{
    setObjectName("cTransferRecordDlg");
    queues::clearRecordIds();
    RecordProgressDialog::setDestination({}, {});
}

bool cTransferRecordDlg::setSource(const QString& path)
{
    if (FileLength(path) == 0)
        return false;
    m_source = path;
    return true;
}

bool cTransferRecordDlg::setDestination(const QString& path)
{
    if (FileLength(path) == 0)
        return false;
    m_destinationPath = path;
    return true;
}

void cTransferRecordDlg::snapshot()
{
    m_ids = queues::recordIds();
}

QString cTransferRecordDlg::entryName(int index) const
{
    return format("record %d", m_ids.at(index));
}

RecordProgressDialog::Outcome cTransferRecordDlg::handle(cDBBase2& engine, int index)
{
    QString name;
    QString stored;
    const short result = engine.TransferRecord(m_source, m_destinationPath, m_ids.at(index), name, stored);
    return {result, name, result == Success ? stored : engine.GetLastError(), isAlreadyThere(result, engine)};
}

} // namespace zek::ledra
