#include "viewer/harmonics/harmonic_view.h"

#include "viewer/shell/views/view_factory.h"

namespace zek::sarvex {
namespace {

const bool registered = registerView<CYHarmonicView>({ViewKind::Harmonic});

} // namespace

std::unique_ptr<GraphCanvas> CYHarmonicView::makeCanvas()
{
    return std::make_unique<CHarmonicCanvas>(GetDocument());
}

} // namespace zek::sarvex
