#include "config_model/fields/type_reference.h"

#include "config_model/rules/types_table.h"

#include <QHash>

namespace zek::voran {

bool CrefTypesEntry::ConvertIn(CFiler&, const QString& text, int)
{
    // Some older files hold a number in place of these three names.
    static const QHash<QString, QString> numberedTypes{{"1", "Vb"}, {"11", "VbSum"}, {"19", "Vseq"}};
    entry = sTypesEntry::LookupType(numberedTypes.value(text, text));
    return true;
}

std::optional<QString> CrefTypesEntry::ConvertOut(const CFiler&, int, int) const
{
    return entry ? QString(entry->name) : QString();
}

} // namespace zek::voran
