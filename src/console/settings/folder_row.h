// A folder that the user types or browses for, and its creation.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace zek::bridgedeck {

/// The field with a "Browse ..." button beside it, whose object name is the field's with "Browse" appended.
QWidget* folderRow(QLineEdit* field, const QString& browserTitle);

/// With all missing parents. Refuses a relative path, which would name another folder at each start.
bool createFolder(const QString& path);

} // namespace zek::bridgedeck
