// Creating and testing folders.
#pragma once

#include <QString>

namespace zek::keelson {

/// Creates every missing level of the path, ignoring blanks and tabs around it.
/// Gives 0 on success and -1 when a level can neither be found nor created.
int MKDIR_EX(const QString& path);

bool _DirectoryExists(const QString& path);

} // namespace zek::keelson
