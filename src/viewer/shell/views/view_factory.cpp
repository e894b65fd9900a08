#include "viewer/shell/views/view_factory.h"

#include "viewer/shell/views/base_view.h"

#include <map>

namespace zek::sarvex {
namespace {

std::map<ViewKind, ViewMaker>& makers()
{
    static std::map<ViewKind, ViewMaker> table;
    return table;
}

} // namespace

ViewMaker setViewMaker(ViewKind kind, ViewMaker maker)
{
    return std::exchange(makers()[kind], std::move(maker));
}

std::unique_ptr<CBaseView> createView(ViewKind kind)
{
    const ViewMaker& maker = makers()[kind];
    return maker ? maker() : nullptr;
}

QString viewIconName(ViewKind kind)
{
    static const std::map<ViewKind, QString> names{
        {ViewKind::Timeline, "view-timeline"},
        {ViewKind::Harmonic, "view-harmonic"},
        {ViewKind::Symcom, "view-symcom"},
        {ViewKind::Impedance, "view-impedance"},
        {ViewKind::Differential, "view-differential"},
        {ViewKind::Trend, "view-trend"},
        {ViewKind::Overlay, "view-overlay"},
    };
    return names.contains(kind) ? names.at(kind) : QString();
}

} // namespace zek::sarvex
