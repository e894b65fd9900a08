// Small sound files of each kind, to be damaged or to be written over.
#pragma once

#include <QByteArrayList>

namespace zek::test {

/// Of every product, kind and layout, with the settings from which channels are derived, and a few cycles long.
QByteArrayList sampleRecords();
/// Of several versions, with functions of every class.
QByteArrayList sampleConfigurations();

} // namespace zek::test
