#include "toolkit/base/y_task.h"

#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_vector.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

namespace zek {

namespace {

/// The pause after a pass in which no task could run, so that waiting for one does not spin.
constexpr int WaitingPassDelayMs = 20;

struct TaskList {
    YVector<YTask> tasks;
    QPointer<QTimer> timer;
    /// The task inside `execute`; null once that task has left the list.
    YTask* running = nullptr;
    bool inPass = false;
};

TaskList& taskList()
{
    // Never destroyed: tasks with static storage may outlive any static list.
    static auto* const list = new TaskList;
    return *list;
}

void schedulePass(int delayMs)
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return;

    QPointer<QTimer>& timer = taskList().timer;
    if (!timer) {
        timer = new QTimer(application);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &YTask::executeTasks);
    }
    timer->start(delayMs);
}

bool isOnWorkerThread()
{
    const QCoreApplication* const application = QCoreApplication::instance();
    return application && QThread::currentThread() != application->thread();
}

void unlist(YTask* task)
{
    TaskList& list = taskList();
    list.tasks.removeElement(task);
    if (list.running == task)
        list.running = nullptr;
}

} // namespace

YTask::YTask(YTask* parent) : m_parent(parent) {}

YTask::~YTask()
{
    unlist(this);
}

bool YTask::isQueued() const
{
    return taskList().tasks.contains(this);
}

bool YTask::hasQueuedSubtasks() const
{
    return std::ranges::any_of(taskList().tasks, [this](const YTask* task) { return task->m_parent == this; });
}

void YTask::addTask(YTask* task)
{
    if (!task || isOnWorkerThread() || !taskList().tasks.mergeElement(task))
        return;
    schedulePass(0);
    task->taskAdded();
}

void YTask::removeTask(YTask* task)
{
    if (!task)
        return;
    unlist(task);
    const bool deleteTask = task->m_deleteOnRemoval;
    task->taskRemoved();
    if (deleteTask)
        delete task;
}

bool YTask::executeTasks()
{
    TaskList& list = taskList();
    // A task that opens a dialog or waits runs the event loop, which must not start it a second time.
    if (list.inPass)
        return !list.tasks.isEmpty();
    const QScopedValueRollback inPass(list.inPass, true);

    bool anyRan = false;
    for (int index = 0; index < list.tasks.size();) {
        YTask* const task = list.tasks[index];
        if (task->hasQueuedSubtasks() || !task->ready()) {
            ++index;
            continue;
        }

        anyRan = true;
        bool done = true;
        list.running = task;
        reportExceptions([&] { done = task->execute(); });
        if (!std::exchange(list.running, nullptr))
            continue;

        // Looked up again, as the task may have taken others out of the list.
        index = list.tasks.indexOf(task);
        if (done)
            removeTask(task);
        else
            ++index;
    }

    if (list.tasks.isEmpty())
        return false;
    schedulePass(anyRan ? 0 : WaitingPassDelayMs);
    return true;
}

int YTask::getTaskCount()
{
    return taskList().tasks.size();
}

} // namespace zek
