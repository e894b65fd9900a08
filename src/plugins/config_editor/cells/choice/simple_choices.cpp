#include "plugins/config_editor/cells/choice/simple_choices.h"

namespace zek::cfgedit {

int indexOfChoice(const QStringList& choices, const QString& text, Qt::CaseSensitivity sensitivity)
{
    for (qsizetype at = 0; at < choices.size(); ++at) {
        if (choices[at].compare(text, sensitivity) == 0)
            return static_cast<int>(at);
    }
    return -1;
}

} // namespace zek::cfgedit
