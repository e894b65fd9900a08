// The code pages in which a COMTRADE record's names may be written, when they are not UTF-8.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zek::brevet {

/// The code pages that the user may choose among; the first is the default.
const QStringList& codePageNames();
/// The one the user chose in the viewer, or the default. A name that is not in the list counts as the default.
QString chosenCodePage();
void chooseCodePage(const QString& name);

/// Nothing for a code page that the text library here cannot decode.
std::optional<QString> decodeCodePage(QByteArrayView bytes, const QString& codePage);

} // namespace zek::brevet
