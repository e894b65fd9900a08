#include "plugins/config_editor/cells/value/grid_str_description.h"

#include "config_model/functions/base/phasor.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/config_editor/cells/captions.h"

namespace zek::cfgedit {

using namespace voran;

int cGridstrDescription::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CPhasor* function = functionOf(model);
    text = function ? function->GetDescription() : QString();
    return 0;
}

unsigned cGridstrDescription::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CPhasor* function = functionOf(model);
    if (!function)
        return 0;
    unsigned bits = Accepted;
    // The file keeps its own character set: the cell shows what will be written.
    if (!fitsAnsi(text)) {
        text = fromAnsi(toAnsi(text));
        bits |= Normalised;
    }
    if (text.size() > maxLength) {
        text.truncate(maxLength);
        prompts::show({.text = editorText(truncatedMessage).arg(maxLength), .icon = prompts::Icon::Warning});
        bits |= Normalised;
    }
    if (text != function->GetDescription()) {
        function->SetDescription(text);
        bits |= Changed | NameChanged;
    }
    return bits;
}

} // namespace zek::cfgedit
