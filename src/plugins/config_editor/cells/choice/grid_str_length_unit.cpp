#include "plugins/config_editor/cells/choice/grid_str_length_unit.h"

namespace zek::cfgedit {

namespace {
constexpr char kilometres[] = "km";
constexpr char miles[] = "miles";

QString shownUnit(const QString& unit)
{
    return unit.compare(miles, Qt::CaseInsensitive) == 0 ? miles : kilometres;
}
} // namespace

int cGridstrLengthUnit::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    QString* unit = memberIn<QString>(model);
    if (!unit) {
        text.clear();
        return 0;
    }
    if (unit->isEmpty())
        *unit = kilometres;
    text = shownUnit(*unit);
    return 0;
}

unsigned cGridstrLengthUnit::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    QString* unit = memberIn<QString>(model);
    if (!unit)
        return 0;
    const QString before = shownUnit(*unit);
    if (text.compare(miles, Qt::CaseInsensitive) == 0 || text.compare(kilometres, Qt::CaseInsensitive) == 0)
        *unit = text.toLower();
    return shownUnit(*unit) == before ? unsigned(Accepted) : Accepted | Changed;
}

std::optional<QStringList> cGridstrLengthUnit::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return QStringList{kilometres, miles};
}

} // namespace zek::cfgedit
