// Work that is put off until the event being handled is over.
#pragma once

namespace zek {

/// Tasks wait in one process-wide list, which is run from the event loop of the user-interface thread for as long
/// as it holds any. The list does not own them.
class YTask {
public:
    /// The parent does not run while this task is queued.
    explicit YTask(YTask* parent = nullptr);
    /// Takes the task out of the list, without calling `taskRemoved`.
    virtual ~YTask();

    YTask(const YTask&) = delete;
    YTask& operator=(const YTask&) = delete;

    /// True when the work is done; false to be run again in the next pass.
    virtual bool execute() = 0;
    virtual bool ready() const { return true; }
    virtual void taskAdded() {}
    virtual void taskRemoved() {}

    bool isQueued() const;
    /// When set, `removeTask` deletes the task.
    void setDeleteOnRemoval(bool on) { m_deleteOnRemoval = on; }

    /// Queues the task unless it is queued already.
    static void addTask(YTask* task);
    static void removeTask(YTask* task);
    /// One pass over the list; true when tasks remain.
    static bool executeTasks();
    static int getTaskCount();

private:
    bool hasQueuedSubtasks() const;

    YTask* m_parent;
    bool m_deleteOnRemoval = false;
};

} // namespace zek
