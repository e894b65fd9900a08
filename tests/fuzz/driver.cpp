#include "fuzz/driver.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace zek::test {
namespace {

constexpr int shortRun = 150;
/// No input is larger than a few hundred kilobytes, so a block of this size comes from a count that was believed.
constexpr std::size_t largestAllocation = 32 << 20;
constexpr unsigned secondsAnInput = 60;

std::atomic<bool> isWatching = false;
/// Written beforehand, since a dying process can do no more than pass it on.
char howToRepeat[256];

void say(const char* text)
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
}

[[noreturn]] void giveUp(const char* reason)
{
    isWatching = false;
    say(reason);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#endif
    std::abort();
}

void checkAllocation(std::size_t size)
{
    if (size > largestAllocation && isWatching)
        giveUp("An allocation is out of proportion to the input.\n");
}

void onFatalSignal(int signal)
{
    say(howToRepeat);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Guards the reading of one input.
class Watch {
public:
    explicit Watch(int input)
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::snprintf(howToRepeat, sizeof howToRepeat,
                      "To repeat: ZEK_FUZZ_FIRST=%d ZEK_FUZZ_COUNT=1 FuzzTests --gtest_filter=%s.%s\n", input,
                      test.test_suite_name(), test.name());
        std::signal(SIGABRT, onFatalSignal);
#ifndef __SANITIZE_ADDRESS__ // The sanitizer reports these itself, and then aborts.
        std::signal(SIGSEGV, onFatalSignal);
        std::signal(SIGFPE, onFatalSignal);
#endif
        std::signal(SIGALRM, [](int) { giveUp("The reader hangs.\n"); });
        ::alarm(secondsAnInput);
        isWatching = true;
    }

    ~Watch()
    {
        isWatching = false;
        ::alarm(0);
        howToRepeat[0] = '\0';
    }
};

} // namespace

void fuzz(const std::function<void(Mutator&)>& feed)
{
    const int first = qEnvironmentVariableIntValue("ZEK_FUZZ_FIRST");
    const int count =
        qEnvironmentVariableIsSet("ZEK_FUZZ_COUNT") ? qEnvironmentVariableIntValue("ZEK_FUZZ_COUNT") : shortRun;
    for (int input = first; input < first + count && !testing::Test::HasFailure(); ++input) {
        const Watch watch(input);
        SCOPED_TRACE(howToRepeat);
        Mutator mutator{unsigned(input)};
        EXPECT_NO_THROW(feed(mutator));
        sandbox().prompts.messages.clear();
        sandbox().prompts.progressTexts.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zek::test

// Qt's containers allocate with malloc, so replacing operator new would miss them.
extern "C" {
#ifdef __SANITIZE_ADDRESS__
void __sanitizer_malloc_hook(const volatile void*, std::size_t size)
{
    zek::test::checkAllocation(size);
}
#else
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    zek::test::checkAllocation(size);
    return __libc_malloc(size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    zek::test::checkAllocation(size);
    return __libc_realloc(block, size);
}
#endif
}
