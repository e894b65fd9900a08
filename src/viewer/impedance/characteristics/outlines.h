// The points by which a relay's characteristics are drawn. Each list is empty when there is nothing to draw.
#pragma once

#include "viewer/impedance/characteristics/relay_characteristics.h"

namespace zek::sarvex {

using kdrv::PointList;

/// 51 points from one end to the other; none when the ends coincide or are not finite.
PointList SampleSegment(Phasor from, Phasor to);

/// The four sides in turn, each with both of its corners. Nothing when the first side has no R extent.
PointList quadOutline(const kdrv::SQuad& quad);
PointList directionalOutline(const RelayCharacteristics& relay);
/// From the origin to Z1, in secondary ohms.
PointList lineOutline(const RelayCharacteristics& relay);
/// One point, repeated so that it can be drawn as a line, and held to 150 ohms in R and in X.
PointList loadOutline(const RelayCharacteristics& relay);
/// Through its crossing of the R axis, reaching to either side as far as the farthest blinder lies from the origin:
/// parallel to the line up to a line angle of 90 degrees, rising above it.
PointList blinderOutline(const RelayCharacteristics& relay, int blinder);

} // namespace zek::sarvex
