// What tells one export format from another in the steps that they share.
#pragma once

#include <QStringList>

namespace zek::portico {

struct ExportFormat {
    const char* title;
    const char* filter;
    const char* extension;
    QStringList versions;
    QStringList formats;
    int defaultVersion = 0;
    bool editsIdentity = false;
    bool editsHeader = false;
    /// With "%s" for the file's name.
    const char* overwriteQuestion;
    const char* progressText;
};

} // namespace zek::portico
