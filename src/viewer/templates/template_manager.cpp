// The template manager's folder, and the loading and saving of the current template.
#include "viewer/templates/template_manager.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/base/y_exception.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/progress_bar.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/titles/title_options_sheet.h"
#include "viewer/templates/dialogs/template_dialogs.h"
#include "viewer/templates/dialogs/template_list_dialog.h"
#include "viewer/templates/viewer_access.h"

#include <QComboBox>
#include <QDir>

namespace zek::sarvex {

namespace {

const QString scanFailure = QStringLiteral("Unable to scan template information.");

QString orUserFolder(const QString& directory)
{
    return directory.isEmpty() ? joinPath(configFolder(), "templates") : directory;
}

QStringList ListTemplateNames(const QDir& folder)
{
    QStringList names;
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (hasExtension(file, Template::extension) && isBareFileName(file) && file != Template::extension) {
            names.append(file.chopped(Template::extension.size()));
        }
    }
    return names;
}

} // namespace

void TemplateManager::ScanTemplates(const QString& directory)
{
    const QString path = orUserFolder(directory);
    if (!QDir(path).exists()) {
        return;
    }
    const QStringList names = ListTemplateNames(path);
    m_directory = path;
    m_names = names;
    m_damagedNames.clear();
    m_iedIndex.clear();

    CProgressBar progress("Scanning templates...", 50, int(names.size()) + 1);
    for (const QString& name : names) {
        progress.StepIt();
        if (const auto scanned = readTemplate(name, scanFailure)) {
            IndexTemplate(*scanned);
        } else {
            m_damagedNames.append(name);
        }
    }
}

QString TemplateManager::folder() const
{
    return orUserFolder(m_directory.isEmpty() ? settings().templateDirectory : m_directory);
}

QString TemplateManager::templatePath(const QString& name) const
{
    const QString file = name + Template::extension;
    if (!isBareFileName(file)) {
        return {};
    }
    const QString path = joinPath(folder(), file);
    return findIgnoringCase(path).value_or(path);
}

bool TemplateManager::acceptsName(const QString& name) const
{
    const bool usable = !templatePath(name).isEmpty();
    if (!usable) {
        prompts::warn(format("The template name '%s' is not allowed.\nA name can not contain '/' or '\\'.", name));
    }
    return usable;
}

bool TemplateManager::TemplateFileExists(const QString& name) const
{
    return !name.isEmpty() && !equalsIgnoreCase(name, Template::defaultName) && QFile::exists(templatePath(name));
}

std::unique_ptr<Template> TemplateManager::readTemplate(const QString& name, const QString& failureMessage) const
{
    try {
        auto loaded = Template::readFrom(templatePath(name));
        loaded->name = name;
        return loaded;
    } catch (const std::exception&) {
        // The cause alone would not tell which file is at fault.
        const YException cause(name + Template::extension, "The file can not be read.", std::current_exception());
        YException("Template Manager", failureMessage, std::make_exception_ptr(cause)).ReportError();
        return nullptr;
    }
}

const IEDInfo* TemplateManager::FindIEDInfo(const QString& iedName) const
{
    const auto found = std::ranges::find(m_iedIndex, iedName, &IEDInfo::name);
    return iedName.isEmpty() || found == m_iedIndex.end() ? nullptr : &*found;
}

void TemplateManager::IndexTemplate(const Template& indexed)
{
    for (const QString& iedName : indexed.iedNames) {
        auto entry = std::ranges::find(m_iedIndex, iedName, &IEDInfo::name);
        if (entry == m_iedIndex.end()) {
            entry = m_iedIndex.insert(entry, IEDInfo{iedName, {}});
        }
        entry->templateNames.merge(indexed.name);
    }
}

QStringList TemplateManager::GetTemplatesForProduct(const QString& product) const
{
    const int leastSchema = equalsIgnoreCase(product, u"COMTRADE") ? Template::firstSchemaOfAllProducts : 0;
    YStringArray found;
    for (const QString& name : QStringList(m_names)) {
        if (m_damagedNames.contains(name) || !TemplateFileExists(name)) {
            continue;
        }
        const auto candidate = readTemplate(name, scanFailure);
        if (candidate && candidate->GetSchema() >= leastSchema && !candidate->iedNames.filter(product).isEmpty()) {
            found.merge(name);
        }
    }
    return found;
}

QStringList TemplateManager::namesOfferedFor(const brevet::CBrevet& record) const
{
    if (!record.isRecorder()) {
        return GetTemplatesForProduct(record.GetProductType());
    }
    const IEDInfo* device = FindIEDInfo(appState().currentIedName);
    if (!device) {
        return {};
    }
    YStringArray names = device->templateNames;
    names.merge(Template::GetDefaultTemplateName(record.GetProductType()));
    return names;
}

void TemplateManager::UpdateTemplateCombo(QComboBox* combo)
{
    YStringArray names({Template::defaultName});
    if (const brevet::CBrevet* record = activeRecord()) {
        names.merge(YStringArray(namesOfferedFor(*record)));
    }
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(std::max(names.match(GetCurrentTemplateName(), false), 0));
}

void TemplateManager::EditTemplateList(const QString& directory)
{
    ScanTemplates(directory);
    // Its "Close" scans the folder that is then in force.
    EditList(mainFrame(), *this).DoModal();
    postComboUpdate();
}

QString TemplateManager::GetCurrentTemplateName() const
{
    return m_current->name.isEmpty() ? Template::defaultName : m_current->name;
}

bool TemplateManager::LoadTemplate(const QString& name)
{
    if (name.isEmpty()) {
        m_current = std::make_shared<Template>();
        postComboUpdate();
        return true;
    }
    if (m_titleSheet) {
        m_titleSheet->close();
    }
    if (!acceptsName(name) || !TemplateFileExists(name)) {
        return false;
    }
    auto loaded = readTemplate(name, "Unable to load template information.");
    if (!loaded) {
        return false;
    }
    if (const brevet::CBrevet* record = activeRecord()) {
        loaded->productType = record->GetProductType();
    }
    m_current = std::move(loaded);
    postComboUpdate();
    return true;
}

void TemplateManager::NewTemplate()
{
    CloseAllViews();
    m_current = std::make_shared<Template>();
}

bool TemplateManager::SaveTemplate()
{
    const QString name = GetCurrentTemplateName();
    if (equalsIgnoreCase(name, Template::defaultName) || !acceptsName(name)) {
        return false;
    }
    bool written = false;
    try {
        StoreViewsIntoTemplate();
        m_current->graphTitleOptions = m_titles.graphFields;
        m_current->viewTitleOptions = m_titles.viewFields;
        QDir().mkpath(folder());
        m_current->writeTo(templatePath(name));
        written = true;
    } catch (const std::exception&) {
        reportTemplateFailure("Unable to save template information.");
    }
    ScanTemplates(folder());
    postComboUpdate();
    return written;
}

QString TemplateManager::proposeName() const
{
    const brevet::CBrevet* record = activeRecord();
    QString base = GetCurrentTemplateName();
    if (base == Template::defaultName) {
        base = "Untitled_" + (record ? record->GetProductType() : QString());
    }
    QString proposed = base;
    for (int number = 1; IsTemplateName(proposed); ++number) {
        proposed = format("%s_%d", base, number);
    }
    return proposed;
}

bool TemplateManager::mayWrite(const QString& name) const
{
    if (equalsIgnoreCase(name, Template::defaultName)) {
        prompts::warn(R"( "<Default>" template name is not allowed)");
        return false;
    }
    return acceptsName(name) && (!TemplateFileExists(name) || prompts::confirm("Template exists, Overwrite?"));
}

void TemplateManager::SaveTemplateAs()
{
    const std::shared_ptr<Template> saved = m_current;
    if (const brevet::CBrevet* record = activeRecord()) {
        saved->productType = record->GetProductType();
    }
    const QString proposed = proposeName();
    const QString registered = Template::GetDefaultTemplateName(saved->productType);
    Template::Dialog dialog(mainFrame(), proposed, equalsIgnoreCase(registered, proposed));
    // A record that another program opened meanwhile has brought its own template and views.
    if (!dialog.DoModal() || !mayWrite(dialog.name()) || m_current != saved) {
        return;
    }

    const QString formerName = std::exchange(saved->name, dialog.name());
    const bool wasDefault = std::exchange(saved->isDefault, dialog.isDefault());
    if (!SaveTemplate()) {
        saved->name = formerName;
        saved->isDefault = wasDefault;
    } else if (saved->isDefault) {
        saved->SetDefaultTemplate(saved->productType, saved->name);
    } else if (registered == saved->name) {
        Template::RemoveDefaultTemplate(saved->productType);
        NewTemplate();
    }
    postComboUpdate();
}

} // namespace zek::sarvex
