// Small sound files of each kind, to be damaged or to be written over.
#pragma once

#include <QByteArrayList>

namespace zek::test {

/// Of every product, kind and layout, with the settings from which channels are derived, and a few cycles long.
QByteArrayList sampleRecords();
/// Of several versions, with functions of every class.
QByteArrayList sampleConfigurations();
/// A settings file with its check word made right again, as a program that edits such files leaves it, so that a
/// reader that checks the word reads on.
QByteArray resealed(QByteArray file);

} // namespace zek::test
