// The record versions at which the file format changed.
#pragma once

namespace zek::orsel::record_version {

/// Digital channels are numbered from 0; before, they went on from the analog ones.
inline constexpr int OwnDigitalNumbers = 3;
/// The header's type is a bit set that means the same for every product.
inline constexpr int TypeBits = 4;
/// High-speed analog channels have their own chunk id, and a recorder's record can be appended to.
inline constexpr int TypedChunks = 5;
/// The header block grows from 468 to 506 bytes and gains the priority and the identifier.
inline constexpr int LongHeader = 6;
/// Channel names grow to 34 bytes; trend data can be read.
inline constexpr int LongNames = 7;
/// Analog channel headers gain the alternate unit.
inline constexpr int AlternateUnit = 10;
/// Events have four parameters in place of three.
inline constexpr int FourParameters = 11;

inline constexpr int Latest = 11;

} // namespace zek::orsel::record_version
