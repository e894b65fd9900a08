// Samples as the text that is exchanged with other programs through the clipboard.
#pragma once

#include <QStringList>

#include <vector>

namespace zek {

/// Appends the value with six decimals, as "%f" writes it.
void appendSample(QString& text, double value);

/// The fields of each line that is not empty, up to the first line that starts with a character outside ASCII.
/// Nothing when the very first line is empty.
std::vector<QStringList> splitSampleRows(const QString& text);

} // namespace zek
