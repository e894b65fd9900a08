#include "support/sandbox.h"

#ifdef ZEK_WIDGETS
#include "platform/ui/application.h"
#endif

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <optional>

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_sandbox.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    std::optional<zek::test::Sandbox> m_sandbox;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);

    // Qt's own start-up, and whatever runs between tests, must stay out of the user's home too.
    const zek::test::Sandbox outer;
#ifdef ZEK_WIDGETS
    const zek::Application application(argc, argv, "Tests");
#else
    const QCoreApplication application(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
