#include "relay_settings/zones/zone_characteristic.h"

#include "relay_settings/documents/doc7.h"
#include "relay_settings/kdrv_doc.h"
#include "support/relay_settings/relay_settings_builder.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace zek::kdrv {
namespace {

using Point = std::complex<double>;
using test::RelaySettingsBuilder;

constexpr double Degree = std::numbers::pi / 180;
const Point Along = std::polar(1.0, 80 * Degree);

template <typename Points>
Point pointOf(const Points& points, int index)
{
    return {points.r.at(index), points.x.at(index)};
}

template <typename Points>
void expectPoints(const Points& points, const std::vector<Point>& expected)
{
    for (int i = 0; i < std::ssize(expected); ++i)
        EXPECT_LT(std::abs(pointOf(points, i) - expected[i]), 0.01) << i << ": " << pointOf(points, i);
}

cDoc7 group3Of(const RelaySettingsBuilder& settings)
{
    cDoc7 document;
    EXPECT_TRUE(document.read(Profile::fromBytes(settings.bytes())));
    document.SetCurrentWorkingGroup(2);
    return document;
}

TEST(ZoneCharacteristic, MhoPointsSubtendTheCharacteristicAngle)
{
    for (double angle : {70, 90, 130}) {
        const cDev21Pv7Dlg zones(group3Of(RelaySettingsBuilder().setInGroup(3, "D21P3", "CHAR_ANGLE", angle)), 7, 2);
        const PointList& outline = zones.mho[2];
        ASSERT_EQ(outline.r.size(), 361U);
        EXPECT_EQ(pointOf(outline, 360), pointOf(outline, 0));
        for (int i = 1; i < 360; ++i) {
            if (i == 180) // the chord's other end
                continue;
            const Point point = pointOf(outline, i);
            EXPECT_NEAR(std::abs(std::arg((24.0 * Along - point) / (-3.0 * Along - point))), angle * Degree, 1e-9);
        }
        expectPoints(zones.mho[0], {{2.08, 11.82}});
        EXPECT_LT(std::abs(pointOf(zones.mho[0], 180)), 1e-9);
    }
}

TEST(ZoneCharacteristic, GroundZonesHaveQuadrilateralsAndADirectionalLine)
{
    cDoc7 document = group3Of(RelaySettingsBuilder().setInGroup(3, "D21N2", "ENAB", 0));
    const cDev21Nv7Dlg zones(document, 7, SecondaryOhms);
    expectPoints(zones.quads[0], {{-1.92, 11.82}, {8.08, 11.82}, {5.82, -1.03}, {-3.88, 0.68}, {-1.92, 11.82}});
    expectPoints(zones.quads[2], {{0.17, 23.64}, {10.17, 23.64}, {5.48, -2.95}, {-4.52, -2.95}});
    EXPECT_EQ(zones.quads[1], SQuad());
    EXPECT_EQ(zones.quads[3], SQuad());
    EXPECT_TRUE(zones.mho[1].r.empty());
    expectPoints(zones.directional, {{-35.45, 6.25}, {35.45, -6.25}});
    EXPECT_EQ(zones.directional.r.size(), 6U);
    EXPECT_EQ(zones.z0Magnitude, 36);

    const cDev21Pv7Dlg phase(document, 7, SecondaryOhms);
    EXPECT_EQ(phase.quads[0], SQuad());
    EXPECT_EQ(phase.directional.r.size(), 4U);

    document.SetCurrentWorkingGroup(-1);
    EXPECT_TRUE(cDev21Nv7Dlg(document, 7, SecondaryOhms).mho[0].r.empty());
}

TEST(ZoneCharacteristic, Versions1And2HoldPrimaryOhms)
{
    struct Case {
        int version;
        int units;
        double reach;
    };
    for (const Case& c : {Case{1, 2, 2.4}, {2, 9, 2.4}, {2, 1, 12}, {3, 2, 12}, {3, 1, 60}, {2, 0, 12}}) {
        const auto document = createDocument(c.version);
        ASSERT_TRUE(document->read(Profile::fromBytes(RelaySettingsBuilder(c.version).bytes())));
        const cDev21Nv7Dlg zones(*document, c.version, c.units);
        expectPoints(zones.mho[0], {c.reach * Along});
        EXPECT_TRUE(zones.directional.r.empty());
        EXPECT_EQ(document->loadImpedance().has_value(), c.version > 1);

        document->relay().system.ctRatio = 0;
        EXPECT_EQ(cDev21Nv7Dlg(*document, c.version, 2).mho[0].r.empty(), c.version < 3);
    }
}

} // namespace
} // namespace zek::kdrv
