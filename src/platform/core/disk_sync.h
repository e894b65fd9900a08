// Making sure that a file would survive a power cut.
#pragma once

#include "platform/core/files.h"

namespace zek {

/// Returns once the file's contents, and its name in its folder, are on the disk.
Status syncToDisk(const QString& path);

} // namespace zek
