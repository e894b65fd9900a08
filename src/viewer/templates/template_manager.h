// Keeps the template folder and the current template, and turns templates into tab views and back.
#pragma once

#include "toolkit/base/values/y_string_array.h"
#include "viewer/templates/template.h"

#include <optional>

class QComboBox;

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

class CTitleOptionsPrpertySheet;

/// A device, and the templates that were saved with its records.
struct IEDInfo {
    QString name;
    YStringArray templateNames;
};

/// A failure to read or write a file, or to build a view, is reported to the user here and never thrown.
/// Whatever changes the current template or the list of templates has the main window refill its combo box.
class TemplateManager {
public:
    class EditList;

    static constexpr int maxTabViews = 30;

    TemplateManager() = default;
    TemplateManager(const TemplateManager&) = delete;

    // The template folder.

    /// Makes an existing folder the template folder and reads the templates in it. An empty path stands for the
    /// viewer's own folder of this user.
    void ScanTemplates(const QString& directory);
    /// Empty until a scan has found its folder.
    const QString& directory() const { return m_directory; }
    const QStringList& templateNames() const { return m_names; }
    /// Where templates are kept: the folder of the last scan, else the one that is set. It may not exist yet.
    QString folder() const;
    /// Empty for a name that would lead out of the folder.
    QString templatePath(const QString& name) const;
    bool TemplateFileExists(const QString& name) const;
    /// Letter case counts in these two.
    bool IsTemplateName(const QString& name) const { return m_names.contains(name); }
    const IEDInfo* FindIEDInfo(const QString& iedName) const;
    void IndexTemplate(const Template& indexed);
    QStringList GetTemplatesForProduct(const QString& product) const;
    void UpdateTemplateCombo(QComboBox* combo);
    /// Runs the Template Manager dialog.
    void EditTemplateList(const QString& directory);

    // The current template.

    /// Never null, but replaced by loading and by `NewTemplate`.
    Template* GetCurrentTemplate() const { return m_current.get(); }
    QString GetCurrentTemplateName() const;
    /// An empty name makes a new template current. False, and no change, when the file is missing or damaged.
    bool LoadTemplate(const QString& name);
    /// Also closes all views.
    void NewTemplate();
    /// True when the file was written.
    bool SaveTemplate();
    void SaveTemplateAs();
    void StoreViewsIntoTemplate();

    // Tab views.

    /// Makes a view of the class that shows `viewClass`, gives it `kind` (by default the same) and its initial update,
    /// and activates its tab. Null when there is no room for another tab, or when the view closed itself.
    CBaseView* AddTabView(ViewKind viewClass, const QString& label, std::optional<ViewKind> kind = {});
    void CloseAllViews();
    /// Replaces the views by those of the current template, for the active record.
    void CreateViewsFromTemplate();
    void BuildViewsFromTemplate(Template& source, brevet::CBrevet& record);
    /// Replaces the views by the default ones for the record's product and kind.
    void CreateTemplateFromRecord(brevet::CBrevet* record);
    void SetCurrentViewIndex(ViewKind kind) { m_currentViewKind = kind; }
    ViewKind GetCurrentViewIndex() const { return m_currentViewKind; }

    // The title options that all views share.

    const TitleOptions& titleOptions() const { return m_titles; }
    std::uint32_t GetGraphTitleOptions() const { return m_titles.graphFields; }
    void SetGraphTitleOptions(std::uint32_t options) { m_titles.graphFields = options; }
    std::uint32_t GetViewTitleOptions() const { return m_titles.viewFields; }
    void SetViewTitleOptions(std::uint32_t options) { m_titles.viewFields = options; }
    bool GetTitleFromFields() const { return m_titles.fromFields; }
    void SetTitleFromFields(bool fromFields) { m_titles.fromFields = fromFields; }
    QString GetTitleText() const { return m_titles.text; }
    void SetTitleText(const QString& text) { m_titles.text = text; }
    /// Writes options, orders and `titleFromFields` into a description; the legend and lock bits come out cleared.
    void storeTitleOptions(ViewInfo& description) const;
    /// Takes them from a description, with its frame title as the typed title, and has the views refresh their titles.
    /// False, and no change, when the current template is too old to have any.
    bool restoreTitleOptions(const ViewInfo& description);
    /// Shows the modeless sheet.
    void ShowTitleOptions(const QString& titleText);
    /// Null while the sheet is not open.
    CTitleOptionsPrpertySheet* titleOptionsSheet() const;

private:
    /// Null after a failure, which it reports with that message.
    std::unique_ptr<Template> readTemplate(const QString& name, const QString& failureMessage) const;
    /// False, with a message, for a name that would lead out of the folder.
    bool acceptsName(const QString& name) const;
    QStringList namesOfferedFor(const brevet::CBrevet& record) const;
    QString proposeName() const;
    bool mayWrite(const QString& name) const;
    bool currentTemplateFits(const brevet::CBrevet& record) const;

    /// Shared with a build that is under way, during whose messages another template may become current.
    std::shared_ptr<Template> m_current = std::make_shared<Template>();
    QString m_directory;
    QStringList m_names;
    /// Those that the last scan has reported.
    QStringList m_damagedNames;
    std::vector<IEDInfo> m_iedIndex;
    ViewKind m_currentViewKind = ViewKind::None;

    TitleOptions m_titles;
    QPointer<CTitleOptionsPrpertySheet> m_titleSheet;
};

} // namespace zek::sarvex
