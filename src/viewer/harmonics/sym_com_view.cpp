#include "viewer/harmonics/sym_com_view.h"

#include "viewer/shell/commands.h"
#include "viewer/shell/views/view_factory.h"

namespace zek::sarvex {
namespace {

const bool registered = registerView<CYSymComView>({ViewKind::Symcom});

} // namespace

CYSymComView::CYSymComView() : AnalysisView(ViewKind::Symcom)
{
    handleRotation(Command::RotationAbc, PhaseSequence::ABC);
    handleRotation(Command::RotationAcb, PhaseSequence::ACB);
}

void CYSymComView::handleRotation(CommandId command, PhaseSequence rotation)
{
    handleOnCanvas(
        command, [this, rotation](GraphCanvas&) { canvas()->SetPhaseRotation(rotation); }, hasTrace,
        [this, rotation](const GraphCanvas&) { return canvas()->GetPhaseRotation() == rotation; });
}

std::unique_ptr<GraphCanvas> CYSymComView::makeCanvas()
{
    return std::make_unique<CSymComCanvas>(GetDocument());
}

} // namespace zek::sarvex
