#include "plugins/config_editor/frame/editor_host.h"

#include <QWidget>

namespace zek::cfgedit {

EditorHost* editorHost(const QWidget* widget)
{
    for (const QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* host = dynamic_cast<EditorHost*>(const_cast<QWidget*>(ancestor)))
            return host;
    }
    return nullptr;
}

} // namespace zek::cfgedit
