#include "platform/core/wait.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_task.h"
#include "toolkit/base/y_thread.h"

#include "support/sandbox.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zek {
namespace {

class Task : public YTask {
public:
    using YTask::YTask;

    bool execute() override
    {
        ++runs;
        return std::function(work)();
    }

    std::function<bool()> work = [] { return true; };
    int runs = 0;
};

TEST(YTaskTest, RunsOnceFromTheEventLoop)
{
    Task task;
    YTask::addTask(&task);
    YTask::addTask(&task);
    EXPECT_EQ(task.runs, 0);
    EXPECT_TRUE(waitUntil([&] { return !task.isQueued(); }, 30s));
    EXPECT_EQ(task.runs, 1);
}

TEST(YTaskTest, AParentWaitsForExactlyItsQueuedSubtasks)
{
    Task parent;
    Task neverQueued(&parent);
    auto endless = std::make_unique<Task>(&parent);
    endless->work = [] { return false; };
    YTask::addTask(&parent);
    YTask::addTask(endless.get());

    YTask::removeTask(&neverQueued);
    EXPECT_TRUE(YTask::executeTasks());
    EXPECT_EQ(parent.runs, 0);

    endless.reset();
    EXPECT_FALSE(YTask::executeTasks());
    EXPECT_EQ(parent.runs, 1);
}

TEST(YTaskTest, APassSurvivesTasksThatThrowOrDeleteThemselves)
{
    // As the event loop of a report dialog would.
    test::sandbox().prompts.onMessage = [](const prompts::Message&) { YTask::executeTasks(); };

    Task failing;
    failing.work = []() -> bool { throw YException("Task", "broken"); };
    auto vanishing = std::make_unique<Task>();
    vanishing->work = [&] {
        vanishing.reset();
        return true;
    };
    Task last;
    for (Task* task : {&failing, vanishing.get(), &last})
        YTask::addTask(task);

    EXPECT_FALSE(YTask::executeTasks());
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList{"broken"});
    EXPECT_EQ(last.runs, 1);
}

TEST(YThreadTest, StepsItsTargetUntilDestroyed)
{
    struct Endless : YRunnable {
        bool run() override { return ++steps < 0; }
        void finalize() override { finalized = true; }

        std::atomic<long> steps = 0;
        bool finalized = false;
    };
    const auto target = std::make_shared<Endless>();

    {
        const YThread thread(target, true);
        EXPECT_TRUE(waitUntil([&] { return target->steps > 1; }, 30s));
        EXPECT_TRUE(thread.isAlive());
    }
    EXPECT_TRUE(target->finalized);
}

TEST(YThreadTest, ServesItsEventLoopBetweenSteps)
{
    // A timer started on the worker fires only if the thread returns to its event loop between steps.
    struct Ticking : YRunnable {
        void initialize() override
        {
            QTimer::singleShot(1ms, [this] { ticked = true; });
        }
        bool run() override { return ticked; }

        std::atomic<bool> ticked = false;
    };
    const auto target = std::make_shared<Ticking>();

    YThread thread(target, true);
    EXPECT_TRUE(waitUntil([&] { return !thread.isAlive(); }, 30s));
    EXPECT_TRUE(target->ticked);
    EXPECT_EQ(thread.getExitCode(), 0);
}

// The owner lets go of its runnable as soon as the thread has given up on it; the step still running keeps using it.
TEST(YThreadTest, AStepThatOutlastsTheGiveUpKeepsItsTarget)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<bool> entered = false;
        std::atomic<bool> targetDestroyed = false;
    };
    struct Stuck : YRunnable {
        explicit Stuck(Gate& gate) : gate(gate) {}
        ~Stuck() override { gate.targetDestroyed = true; }

        bool run() override
        {
            gate.entered = true;
            std::unique_lock lock(gate.mutex);
            gate.opened.wait(lock, [this] { return gate.open; });
            // What a step does with its own state once it resumes.
            steps.push_back(int(steps.size()));
            return true;
        }
        void finalize() override { steps.push_back(-1); }

        Gate& gate;
        std::vector<int> steps;
    };

    Gate gate;
    auto target = std::make_shared<Stuck>(gate);
    auto thread = std::make_unique<YThread>(target, true);
    ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }, 30s));
    // The ten seconds become ten milliseconds; the wait for the destroying thread is on the real clock.
    test::sandbox().speedUpClock(1000);
    std::atomic<bool> destroyed = false;
    std::thread destroying([&] {
        thread.reset();
        destroyed = true;
    });
    for (int tries = 0; tries < 3000 && !destroyed; ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(destroyed);
    destroying.join();
    // The step's end is waited for on the real clock: a busy machine may take more than the sped-up seconds.
    test::sandbox().speedUpClock(1);

    target.reset();
    EXPECT_FALSE(gate.targetDestroyed);
    {
        const std::scoped_lock lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    EXPECT_TRUE(waitUntil([&] { return gate.targetDestroyed.load(); }, 30s));
}

} // namespace
} // namespace zek
