// The record summary server "ZEK.Glimmet.cGlimmet".
#include "platform/core/automation/automation.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_prompts.h"
#include "record_summary/glimmet_dlg.h"

#include <QFileInfo>
#include <QPointer>

namespace zek::glimmet {
namespace {

class cGlimmet : public automation::Object {
public:
    cGlimmet()
    {
        // Only an administrator may write there, and nothing depends on it.
        RegistryKey::machine("Software\\ZEK\\Shared\\Glimmet").setText("Version", "v1.2");
        addMethod({1,
                   "DisplaySummary",
                   {{"path"}, {"name"}, {"modal", automation::Type::Short}},
                   [this](const QVariantList& in) {
                       return automation::Reply{DisplaySummary(in[0].toString(), in[1].toString(), in[2].toInt() != 0)};
                   }});
    }

    ~cGlimmet() override { delete m_modeless; }

    /// 1 after a modal summary, else 0.
    int DisplaySummary(const QString& path, const QString& name, bool modal)
    {
        if (const QFileInfo file(path); !file.isFile() || file.size() == 0)
            return 0;
        // A modal window that nobody sees would wait for ever, and one that is not modal shows nothing.
        if (!Application::canShowWindows())
            throw automation::Error(format("There is no display to show the summary of %s on.", path));
        if (modal) {
            cGlimmetDlg dialog(dialogParent());
            dialog.load(path, name);
            dialog.exec();
            return 1;
        }

        if (!m_modeless)
            m_modeless = new cGlimmetDlg(dialogParent());
        m_modeless->load(path, name);
        m_modeless->show();
        m_modeless->raise();
        return 0;
    }

private:
    QPointer<cGlimmetDlg> m_modeless; ///< its parent may destroy it first
};

const automation::ClassRegistration registration("ZEK.Glimmet.cGlimmet", automation::make<cGlimmet>);

} // namespace
} // namespace zek::glimmet
