#include "platform/ui/form.h"
#include "support/sandbox.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace zek {
namespace {

TEST(FormLookup, ControlsAreFoundByNumberAndRangeChecksStopAtTheFirstBadOne)
{
    Form form;
    auto window = std::make_unique<QLineEdit>();
    auto recovery = std::make_unique<QLineEdit>();
    form.identify(1140, window.get());
    form.identify(1141, recovery.get());
    EXPECT_EQ(form.control(1141), recovery.get());
    EXPECT_EQ(form.idOf(window.get()), 1140);
    EXPECT_EQ(form.control(7), nullptr);

    form.checkRange(window.get(), 0, 10, "The window lies from 0 to 10 s.");
    form.checkRange(recovery.get(), 1, 31, "The recovery time lies from 1 to 31 windows.");
    window->setText("12");
    recovery->setText("0");
    EXPECT_FALSE(form.commit());
    window->setText("nan");
    EXPECT_FALSE(form.commit());
    window->setText("2.5");
    EXPECT_FALSE(form.commit());
    recovery->setText("31");
    EXPECT_TRUE(form.commit());
    EXPECT_EQ(test::sandbox().prompts.texts(),
              (QStringList{"The window lies from 0 to 10 s.", "The window lies from 0 to 10 s.",
                           "The recovery time lies from 1 to 31 windows."}));

    recovery.reset();
    EXPECT_EQ(form.control(1141), nullptr);
}

} // namespace
} // namespace zek
