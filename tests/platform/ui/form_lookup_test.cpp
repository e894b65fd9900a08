#include "platform/ui/form.h"
#include "support/sandbox.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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

TEST(FormLookup, AFieldWhoseControlThePageDoesNotHoldIsNamed)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    Form form;
    QString placedText;
    QString strayText;
    int choice = 0;
    int strayChoice = 0;
    auto* placed = form.bindText(new QLineEdit(&page), placedText);
    placed->setObjectName("placed");
    layout->addWidget(placed);
    QLineEdit stray;
    stray.setObjectName("stray");
    form.bindText(&stray, strayText);
    QButtonGroup shown(&page);
    shown.setObjectName("shown");
    shown.addButton(new QRadioButton("A", &page), 0);
    form.bindChoice(&shown, choice);
    QButtonGroup empty;
    empty.setObjectName("empty");
    form.bindChoice(&empty, strayChoice);
    EXPECT_EQ(form.unplacedControls(page), (QStringList{"stray", "empty"}));
}

} // namespace
} // namespace zek
