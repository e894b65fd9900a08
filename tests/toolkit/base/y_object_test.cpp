#include "toolkit/base/y_assertion.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_object.h"
#include "toolkit/base/y_properties.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek {
namespace {

class Settings : public YObject {
    Y_OBJECT(Settings, YObject)

public:
    void copy(const YObject& other) override
    {
        if (const auto* settings = dynamic_cast<const Settings*>(&other))
            values = settings->values;
    }
    void Serialize(Archive& archive) override { values.serialize(archive); }
    QString paramString() const override { return values.getProperty("unit"); }

    YProperties values;
};

class WithoutFactory : public YObject {
    Y_OBJECT(WithoutFactory, YObject)

public:
    explicit WithoutFactory(int) {}
};

TEST(YObjectTest, IsClonedAndLoadedByItsClass)
{
    Settings original;
    original.values.addProperty("unit", "kV");
    EXPECT_EQ(original.clone()->toString(), "Settings(kV)");
    EXPECT_EQ(WithoutFactory(1).clone(), nullptr);

    Archive stored;
    stored.writeObject(&original);
    EXPECT_EQ(Archive(stored.data()).readObject<YObject>()->toString(), "Settings(kV)");
}

TEST(YExceptionTest, TheReportListsTheCausesFromTheOutermost)
{
    const auto disk = std::make_exception_ptr(std::runtime_error("disk full"));
    const auto saving = std::make_exception_ptr(YException("Writer", "cannot write", disk));
    EXPECT_FALSE(reportExceptions([&] { throw YException("Export", "failed", saving); }));

    const auto& messages = test::sandbox().prompts.messages;
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].caption, "Export");
    EXPECT_EQ(messages[0].details,
              "Export:\nfailed\nThis is caused by...\nWriter:\ncannot write\nThis is caused by...\ndisk full");
}

TEST(YExceptionTest, AFailedAssertionAlwaysHasAMessage)
{
    EXPECT_TRUE(reportExceptions([] { YAssertion() = true; }));
    EXPECT_FALSE(reportExceptions([] { YAssertion() = false; }));
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList{"Unknown return exception"});
}

} // namespace
} // namespace zek
