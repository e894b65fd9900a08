#include "plugins/config_editor/views/sections/trend_quantities.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using testing::ElementsAre;

QStringList labels(const std::vector<TrendQuantity>& nodes)
{
    QStringList texts;
    for (const TrendQuantity& node : nodes)
        texts += node.label;
    return texts;
}

const TrendQuantity* find(const std::vector<TrendQuantity>& nodes, const QString& label)
{
    for (const TrendQuantity& node : nodes) {
        if (node.label == label)
            return &node;
        if (const TrendQuantity* inner = find(node.children, label))
            return inner;
    }
    return nullptr;
}

struct TrendQuantities : testing::Test {
    TrendQuantities()
    {
        phases = builder.threePhase("V");
        builder.element("Bus");
        digital = &builder.digital("Breaker");
        builder.frequency(*phases[0]);
        builder.element("Line1");
        builder.sequence(phases);
    }

    CVoranCfg& configuration() { return builder.configuration(); }

    test::ConfigurationBuilder builder{{.version = 7}};
    test::ConfigurationBuilder::ThreePhase phases{};
    CPhasor* digital = nullptr;
};

TEST_F(TrendQuantities, GroupsHoldElementsThenFrequenciesAndElementsHoldTheirClassesInOrder)
{
    const std::vector<TrendQuantity> tree = trendQuantityTree(configuration(), cTrend());
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].label, "Channel Group 1");
    EXPECT_THAT(labels(tree[0].children), ElementsAre("Line1", "Bus", "Frequency 1"));
    // The sequence function was made last but its class sorts after the analog inputs'; external inputs are left out.
    EXPECT_THAT(labels(tree[0].children[0].children), ElementsAre("Analog Inputs", "Sequence Functions"));
    EXPECT_TRUE(tree[0].children[1].children.empty());
    EXPECT_THAT(labels(tree[0].children[0].children[0].children), ElementsAre("Va", "Vb", "Vc"));

    const TrendQuantity* va = find(tree, "Va");
    ASSERT_TRUE(va);
    ASSERT_FALSE(va->children.empty());
    for (const TrendQuantity& meter : va->children) {
        EXPECT_TRUE(meter.holdsMeter()) << meter.label.toStdString();
        EXPECT_EQ(meter.image, QuantityImage::Usable);
    }
}

TEST_F(TrendQuantities, AMeterWhoseOptionsAreAllTakenCannotBeDragged)
{
    cTrend trend;
    CPhasor* va = phases[0];
    const std::vector<TrendQuantity> before = trendQuantityTree(configuration(), trend);
    const TrendQuantity& first = find(before, "Va")->children.front();
    for (int option = 0; option < ceTrendOption::optionCount; ++option) {
        trend.meters[option].function = va;
        trend.meters[option].meter = first.meter;
        trend.meters[option].option = eTrendOption(option);
    }
    const std::vector<TrendQuantity> after = trendQuantityTree(configuration(), trend);
    const TrendQuantity& taken = find(after, "Va")->children.front();
    EXPECT_EQ(taken.image, QuantityImage::Used);
    EXPECT_EQ(find(after, "Va")->children[1].image, QuantityImage::Usable);
}

} // namespace
} // namespace zek::cfgedit
