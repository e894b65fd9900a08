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

/// When the trace's first sample was taken, in the form of a record's trigger time; empty for a trace without samples.
/// A trend has no trigger, and a record of several days starts on a day that the trace may not reach.
QString firstSampleTimeOf(const YCurve* trace);

/// A trace that observes the producer, which must have a record.
std::unique_ptr<CChannel> makeTrace(ZEKRecord& producer, UnitMode mode);
/// Gives the trace the unit and the scale of its channel.
void applyUnits(YCurve& trace, UnitMode mode);

} // namespace zek::sarvex
