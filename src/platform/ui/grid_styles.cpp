#include "platform/ui/grid_styles.h"

namespace zek {

namespace {
/// Deeper chains are taken for loops.
constexpr int deepestBase = 16;
} // namespace

void GridCellLook::applyTo(GridStyle& style) const
{
    if (readOnly)
        style.readOnly = *readOnly;
    if (backColor)
        style.backColor = *backColor;
    if (alignment)
        style.alignment = *alignment;
    if (choices)
        style.choices = *choices;
}

void GridStyles::define(const QString& name, const GridStyle& style)
{
    m_styles.insert(name, {style, {}, {}});
    emit changed();
}

void GridStyles::derive(const QString& name, const QString& base, Change change)
{
    m_styles.insert(name, {{}, base, std::move(change)});
    emit changed();
}

void GridStyles::clear()
{
    m_styles.clear();
    emit changed();
}

GridStyle GridStyles::resolve(const QString& name) const
{
    return resolve(name, 0);
}

GridStyle GridStyles::resolve(const QString& name, int depth) const
{
    auto found = m_styles.constFind(name);
    if (found == m_styles.constEnd())
        found = m_styles.constFind(QString());
    if (found == m_styles.constEnd())
        return {};
    if (!found->change && found->base.isNull())
        return found->style;
    GridStyle style = depth < deepestBase && found->base != name ? resolve(found->base, depth + 1) : GridStyle{};
    if (found->change)
        found->change(style);
    return style;
}

} // namespace zek
