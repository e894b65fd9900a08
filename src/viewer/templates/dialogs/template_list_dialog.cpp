#include "viewer/templates/dialogs/template_list_dialog.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/shell/settings.h"
#include "viewer/templates/dialogs/template_dialogs.h"
#include "viewer/templates/viewer_access.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zek::sarvex {

namespace {

using EditList = TemplateManager::EditList;

constexpr int longestName = 200;
constexpr QSize listSize(360, 170);

struct RecordKindChoice {
    EditList::Control id;
    const char* text;
    const char* kind;
};

constexpr RecordKindChoice recordKinds[] = {
    {EditList::HighSpeed, "High Speed", "HS"},
    {EditList::LowSpeed, "Low Speed", "LS"},
    {EditList::Trend, "Trend", "TREND"},
};

QString askTemplatePath(prompts::FileRequest::Kind kind, const QString& initialPath)
{
    return prompts::askPath({.kind = kind,
                             .caption = {},
                             .initialPath = initialPath,
                             .filter = "Template Files(*.tpl)",
                             .defaultExtension = "tpl"});
}

bool askOkCancel(const QString& question)
{
    prompts::Message message;
    message.text = question;
    message.icon = prompts::Icon::Question;
    message.buttons = prompts::Buttons::OkCancel;
    return prompts::show(message) == prompts::Answer::Ok;
}

/// False after a failure, which it reports with the system's reason.
bool succeeded(const Status& status, const QString& failure)
{
    if (!status) {
        prompts::warn(failure + '\n' + status.error);
    }
    return bool(status);
}

/// Null unless the file is a sound template that tells which product it is for.
std::unique_ptr<Template> readImportable(const QString& path)
{
    try {
        auto source = Template::readFrom(path);
        return source->GetTemplateProductName().isEmpty() ? nullptr : std::move(source);
    } catch (const std::exception&) {
        reportTemplateFailure("Unable to get the IED name from the template file.");
        return nullptr;
    }
}

} // namespace

TemplateManager::EditList::EditList(QWidget* parent, TemplateManager& manager)
    : YDialog("Template Manager", parent), m_manager(manager)
{
    auto* column = new QVBoxLayout;
    addRow({}, column);
    column->addWidget(createLocationBox());
    column->addWidget(createFilesBox(), 1);
    column->addWidget(createImportBox());

    setItemText(OkId, "Close");
    setItemVisible(CancelId, false);
    FillList();
    item(List)->setFocus();
}

QWidget* TemplateManager::EditList::createLocationBox()
{
    auto* box = new QGroupBox("Set template location", this);
    auto* row = new QHBoxLayout(box);
    auto* location = new QLineEdit;
    registerItem(Location, location);
    row->addWidget(location, 1);
    row->addWidget(createButton(Browse, "Browse...", &EditList::OnBrowse));
    return box;
}

QWidget* TemplateManager::EditList::createFilesBox()
{
    auto* box = new QGroupBox("Template files", this);
    auto* row = new QHBoxLayout(box);
    auto* list = new QListWidget;
    list->setMinimumSize(listSize);
    registerItem(List, list);
    row->addWidget(list, 1);

    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons);
    buttons->addWidget(createButton(Rename, "Rename", &EditList::OnRename));
    buttons->addWidget(createButton(Duplicate, "Duplicate", &EditList::OnDuplicate));
    buttons->addWidget(createButton(Delete, "Delete", &EditList::OnDelete));
    buttons->addWidget(createButton(SaveAs, "Save As...", &EditList::OnSaveAs));
    buttons->addStretch();
    return box;
}

QWidget* TemplateManager::EditList::createImportBox()
{
    auto* box = new QGroupBox("Import and register a template file", this);
    auto* row = new QHBoxLayout(box);
    auto* kindBox = new QGroupBox("Register as default");
    row->addWidget(kindBox, 1);
    auto* kinds = new QHBoxLayout(kindBox);
    auto* group = new QButtonGroup(kindBox);
    for (const RecordKindChoice& choice : recordKinds) {
        auto* button = new QRadioButton(choice.text);
        registerItem(choice.id, button, choice.id == HighSpeed);
        group->addButton(button);
        kinds->addWidget(button);
    }
    row->addWidget(createButton(Import, "Import...", &EditList::OnImport), 0, Qt::AlignBottom);
    return box;
}

QPushButton* TemplateManager::EditList::createButton(Control id, const QString& text, void (EditList::*handler)())
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    registerItem(id, button);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TemplateManager::EditList::FillList()
{
    ListDeleteAll(List);
    ListAddItems(List, m_manager.templateNames());
    setItemText(Location, m_manager.folder());
}

void TemplateManager::EditList::OnOK()
{
    YDialog::OnOK();
    if (!SetTemplateLocation(getItemText(Location))) {
        m_manager.ScanTemplates(m_manager.folder());
    }
}

bool TemplateManager::EditList::SetTemplateLocation(const QString& path)
{
    const QString folder = QDir(path).absolutePath();
    if (path.isEmpty() || !(QDir(folder).exists() || QDir().mkdir(folder))) {
        prompts::warn("Unable to set the template location\nPath is empty or readonly or no such directory exists");
        return false;
    }
    settings().templateDirectory = folder;
    viewerKey().setText("TemplateDir", folder);
    m_manager.ScanTemplates(folder);
    FillList();
    return true;
}

void TemplateManager::EditList::OnBrowse()
{
    prompts::FileRequest request;
    request.kind = prompts::FileRequest::Kind::Folder;
    request.initialPath = m_manager.folder();
    if (const QString path = prompts::askPath(request); !path.isEmpty()) {
        SetTemplateLocation(path);
    }
}

std::optional<QString> TemplateManager::EditList::selectedName(const char* verb) const
{
    const int selection = ListGetSelection(List);
    if (selection < 0) {
        prompts::warn(format(R"(Please select a file from the "Template Files" list box to %s the file)", verb));
        return std::nullopt;
    }
    return ListGetItem(List, selection);
}

bool TemplateManager::EditList::acceptsNewName(const QString& name) const
{
    if (name.isEmpty()) {
        prompts::warn("An empty name is not allowed.");
    } else if (ListFindItem(List, name) >= 0 || equalsIgnoreCase(name, Template::defaultName)) {
        prompts::warn(format("The template name '%s' is already in use.", name));
    } else if (name.size() > longestName) {
        prompts::warn("The file name is too long, please enter a shorter name - up to 200 characters");
    } else {
        return m_manager.acceptsName(name);
    }
    return false;
}

void TemplateManager::EditList::addToList(const QString& name)
{
    if (ListFindItem(List, name) < 0) {
        ListInsertItem(List, Append, name);
    }
}

void TemplateManager::EditList::OnRename()
{
    const auto oldName = selectedName("rename");
    if (!oldName) {
        return;
    }
    Template::Rename dialog(this, *oldName);
    if (!dialog.DoModal() || !acceptsNewName(dialog.name())) {
        return;
    }
    const QString name = dialog.name();
    if (succeeded(moveFile(m_manager.templatePath(*oldName), m_manager.templatePath(name)),
                  format("Unable to rename the template '%s'.", *oldName))) {
        ListSetItem(List, ListGetSelection(List), name);
        m_manager.LoadTemplate(name);
        m_manager.ScanTemplates(m_manager.folder());
        postComboUpdate();
    }
}

void TemplateManager::EditList::OnDuplicate()
{
    const auto base = selectedName("duplicate");
    if (!base) {
        return;
    }
    if (base->size() >= longestName) {
        prompts::warn("The length of the file to duplicate is too long-up to 200 characters are allowed");
        return;
    }
    QString name = *base;
    for (int number = 1; ListFindItem(List, name) >= 0; ++number) {
        name = format("%s_%d", *base, number);
    }
    if (succeeded(copyFile(m_manager.templatePath(*base), m_manager.templatePath(name)),
                  format("Unable to duplicate the template '%s'.", *base))) {
        addToList(name);
        ListSetSelection(List, ListGetCount(List) - 1);
    }
}

void TemplateManager::EditList::OnDelete()
{
    const auto name = selectedName("delete");
    if (!name || !askOkCancel(format("Template '%s' will be deleted, proceed?", *name))) {
        return;
    }
    QFile file(m_manager.templatePath(*name));
    const Status removal = file.remove() ? Status() : Status::failure(file.errorString());
    if (!succeeded(removal, format("Unable to delete the template '%s'.", *name))) {
        return;
    }
    const int position = ListGetSelection(List);
    ListDeleteItem(List, position);
    ListSetSelection(List, std::min(position, ListGetCount(List) - 1));

    const brevet::CBrevet* record = activeRecord();
    if (record && Template::GetDefaultTemplateName(record->GetProductType()) == *name) {
        Template::RemoveDefaultTemplate(record->GetProductType());
    }
}

void TemplateManager::EditList::OnSaveAs()
{
    const auto name = selectedName("save");
    if (!name) {
        return;
    }
    // From then on the file dialog remembers the folder.
    static bool firstTime = true;
    const QString file = *name + Template::extension;
    const QString proposed = std::exchange(firstTime, false) ? joinPath(QDir::tempPath(), file) : file;
    const QString path = askTemplatePath(prompts::FileRequest::Kind::Save, proposed);
    if (path.isEmpty() || !succeeded(copyFile(m_manager.templatePath(*name), path, Overwrite::Yes),
                                     format(R"(Unable to save "%s" file to the local folder)", *name))) {
        return;
    }

    const QFileInfo copy(path);
    if (isSameFile(copy.absolutePath(), m_manager.folder()) && hasExtension(path, Template::extension)) {
        addToList(copy.completeBaseName());
        postComboUpdate();
    }
    prompts::inform(format(R"(Template file "%s.tpl" is successfully saved as "%s")", *name, copy.fileName()));
}

void TemplateManager::EditList::OnImport()
{
    const QString source = askTemplatePath(prompts::FileRequest::Kind::Open, {});
    if (source.isEmpty()) {
        return;
    }
    if (!hasExtension(source, Template::extension)) {
        prompts::warn(R"(The file must have ".tpl" extension)");
        return;
    }
    const QString name = QFileInfo(source).completeBaseName();
    if (!m_manager.acceptsName(name)) {
        return;
    }
    const QString failure = format(R"(Unable to import "%s" file to the local folder)", name);
    const auto imported = readImportable(source);
    if (!imported) {
        prompts::warn(failure);
        return;
    }

    const QString destination = m_manager.templatePath(name);
    if (QFile::exists(destination) &&
        !askOkCancel(format(R"(File  "%s.tpl" already exists, do you want to over write ?)", name))) {
        return;
    }
    QDir().mkpath(m_manager.folder());
    if (succeeded(copyFile(source, destination, Overwrite::Yes), failure)) {
        addToList(name);
        prompts::inform(format(R"(Template file "%s.tpl" is successfully imported)", name));
        registerImported(*imported, name);
        postComboUpdate();
    }
}

void TemplateManager::EditList::registerImported(const Template& imported, const QString& name)
{
    for (const RecordKindChoice& choice : recordKinds) {
        auto* button = item<QRadioButton>(choice.id);
        if (button->isChecked()) {
            // An exclusive group would not let go of its checked button.
            button->group()->setExclusive(false);
            button->setChecked(false);
            button->group()->setExclusive(true);
            imported.SetDefaultTemplateForKind(choice.kind, imported.GetTemplateProductName(), name);
        }
    }
}

} // namespace zek::sarvex
