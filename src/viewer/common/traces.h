// How a record's channel becomes a trace: its unit and scale, its colour and its state texts.
#pragma once

#include "viewer/shell/traces/channel.h"

#include <memory>

namespace zek::sarvex {

enum class UnitMode { Primary, Alternative };

/// Turns a prefixed unit such as "kV" into its base unit and adjusts the scale, as readouts choose prefixes themselves.
void NormaliseUnit(double& scale, QString& unit);

/// Null for a curve that shows no channel of a record.
ZEKRecord* producerOf(const YCurve* trace);
CBrevet* recordOf(const YCurve* trace);

/// A trace that observes the producer, which must have a record.
std::unique_ptr<CChannel> makeTrace(ZEKRecord& producer, UnitMode mode);
/// Gives the trace the unit and the scale of its channel.
void applyUnits(YCurve& trace, UnitMode mode);

} // namespace zek::sarvex
