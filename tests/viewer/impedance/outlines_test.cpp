#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"
#include "viewer/impedance/characteristics/outlines.h"

#include <gmock/gmock.h>

namespace zek::sarvex {
namespace {

using test::RelaySettingsBuilder;

std::optional<RelayCharacteristics> read(const RelaySettingsBuilder& settings, int group = 0,
                                         ZoneFamily family = ZoneFamily::Ground)
{
    return RelayCharacteristics::read(settings.save(test::sandbox().path("line.kqs")), group, family).characteristics;
}

MATCHER_P2(RunsBetween, from, to, "")
{
    const auto isAt = [&](std::size_t index, Phasor point) {
        return std::abs(Phasor(arg.r[index], arg.x[index]) - point) < 0.01;
    };
    return arg.r.size() == 51 && arg.x.size() == 51 && isAt(0, from) && isAt(50, to);
}

TEST(RelayOutlines, ComeFromTheChosenGroupAndFamily)
{
    RelaySettingsBuilder settings;
    settings.setInGroup(3, "D21P1", "FWD_REACH", 9).setInGroup(3, "LINE", "Z1_MAG", 10);

    EXPECT_NEAR(read(settings, 2, ZoneFamily::Phase)->zones.mho[0].x.front(), 8.863, 0.001);
    EXPECT_NEAR(read(settings, 2, ZoneFamily::Ground)->zones.mho[0].x.front(), 11.818, 0.001);
    EXPECT_THAT(lineOutline(*read(settings, 2)), RunsBetween(Phasor(), Phasor(1.736, 9.848)));
    EXPECT_THAT(lineOutline(*read(settings, 7)), RunsBetween(Phasor(), Phasor(2.50, 14.18)));
    EXPECT_FALSE(read(settings, 8));
    EXPECT_TRUE(read(RelaySettingsBuilder().set("ID", "SETTINGS_VERS", "9"))->hasVersion7Shapes());
    EXPECT_FALSE(read(RelaySettingsBuilder().set("ID", "SETTINGS_VERS", "16")));
}

TEST(RelayOutlines, OldFilesHoldTheLineInPrimaryOhmsAndTheOldestNoLoad)
{
    EXPECT_THAT(lineOutline(*read(RelaySettingsBuilder(2))), RunsBetween(Phasor(), phasor(14.4 / 5, 80)));
    EXPECT_THAT(lineOutline(*read(RelaySettingsBuilder(3))), RunsBetween(Phasor(), phasor(14.4, 80)));
    EXPECT_TRUE(lineOutline(*read(RelaySettingsBuilder(2).set("LINE", "CT_RATIO", "0"))).r.empty());
    EXPECT_THAT(loadOutline(*read(RelaySettingsBuilder(2))).r, testing::ElementsAre(20, 20, 20, 20));
    EXPECT_TRUE(loadOutline(*read(RelaySettingsBuilder(1))).r.empty());
    EXPECT_TRUE(directionalOutline(*read(RelaySettingsBuilder(5))).r.empty());
}

TEST(RelayOutlines, BlindersRunParallelToTheLineUpTo90DegreesAndRiseAbove)
{
    RelayCharacteristics relay;
    EXPECT_TRUE(blinderOutline(relay, 0).r.empty());
    relay.blinders = {3, -5, 0, 2};
    for (const double angle : {80.0, 90.0}) {
        relay.line.z1Angle = angle;
        EXPECT_THAT(blinderOutline(relay, 0), RunsBetween(3.0 - phasor(5, angle), 3.0 + phasor(5, angle)));
    }
    relay.line.z1Angle = 110;
    const Phasor reach = phasor(5, 110);
    EXPECT_THAT(blinderOutline(relay, 0),
                RunsBetween(Phasor(3 + reach.real(), -reach.imag()), Phasor(3 - reach.real(), reach.imag())));
    EXPECT_THAT(blinderOutline(relay, 2), RunsBetween(std::conj(reach), -std::conj(reach)));
}

TEST(RelayOutlines, AFarLoadIsDrawnAtTheEdge)
{
    RelayCharacteristics relay;
    relay.load = Phasor(200, -300);
    EXPECT_THAT(loadOutline(relay).r, testing::Each(150));
    EXPECT_THAT(loadOutline(relay).x, testing::Each(-150));
}

TEST(RelayOutlines, AQuadrilateralNeedsAFirstSideAcrossAndKeepsLaterSidesOfAnyKind)
{
    const PointList triangle = quadOutline({.r = {0, 4, 4, 4, 0}, .x = {6, 6, 0, 0, 6}});
    ASSERT_EQ(triangle.r.size(), 204U);
    EXPECT_EQ(Phasor(triangle.r[76], triangle.x[76]), Phasor(4, 3));
    EXPECT_EQ(Phasor(triangle.r[127], triangle.x[127]), Phasor(4, 0));
    EXPECT_EQ(Phasor(triangle.r[178], triangle.x[178]), Phasor(2, 3));
    for (const kdrv::SQuad& undrawn : {kdrv::SQuad{}, kdrv::SQuad{.r = {0, 0, 4, 4, 0}, .x = {6, 0, 0, 6, 6}}})
        EXPECT_TRUE(quadOutline(undrawn).r.empty());
    EXPECT_TRUE(SampleSegment(0, std::numeric_limits<double>::infinity()).r.empty());
}

} // namespace
} // namespace zek::sarvex
