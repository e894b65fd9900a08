// The whole build installed into the test's scratch prefix, as a package would lay it out.
#pragma once

#include <QString>

namespace zek::test {

/// Installs the build and gives the prefix; a failed installation fails the test and gives an empty text.
QString installedPrefix();

} // namespace zek::test
