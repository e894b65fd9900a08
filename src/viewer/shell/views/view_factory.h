// The table of graph view classes, into which each class enters itself.
#pragma once

#include "viewer/shell/views/view_kind.h"

#include <QString>

#include <functional>
#include <memory>

namespace zek::sarvex {

class CBaseView;

using ViewMaker = std::function<std::unique_ptr<CBaseView>()>;

/// Gives the maker that the kind had before.
ViewMaker setViewMaker(ViewKind kind, ViewMaker maker);

/// At namespace scope in the view's source file:
///
///     const bool registered = registerView<CTimeLineView>({ViewKind::Timeline, ViewKind::Trend});
template <typename ViewClass>
bool registerView(std::initializer_list<ViewKind> kinds)
{
    for (const ViewKind kind : kinds)
        setViewMaker(kind, [] { return std::make_unique<ViewClass>(); });
    return true;
}

/// A view of the class that shows this kind, without kind, document or tab; null when there is no such class.
std::unique_ptr<CBaseView> createView(ViewKind kind);

/// The icon of the kind's tabs, as a name for `suiteIcon`.
QString viewIconName(ViewKind kind);

} // namespace zek::sarvex
