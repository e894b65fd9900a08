// The Template Manager dialog: renames, copies, deletes and imports template files, and chooses their folder.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {

/// Every operation takes effect at once. The list changes only when the file operation has succeeded.
class TemplateManager::EditList : public YDialog {
public:
    enum Control {
        List = 200,
        Duplicate = 300,
        Delete = 310,
        Rename = 330,
        Location = 1178,
        Import = 1210,
        SaveAs = 1211,
        HighSpeed = 1212,
        LowSpeed = 1213,
        Trend = 1214,
        Browse = 1222,
    };

    EditList(QWidget* parent, TemplateManager& manager);

    /// Creates the folder if only its last level is missing. False, with a message, when it cannot be used.
    bool SetTemplateLocation(const QString& path);

protected:
    void OnOK() override;

private:
    QWidget* createLocationBox();
    QWidget* createFilesBox();
    QWidget* createImportBox();
    QPushButton* createButton(Control id, const QString& text, void (EditList::*handler)());

    void FillList();
    void OnRename();
    void OnDuplicate();
    void OnDelete();
    void OnSaveAs();
    void OnImport();
    void OnBrowse();

    /// Without a selection, asks for one "to <verb> the file" and gives nothing.
    std::optional<QString> selectedName(const char* verb) const;
    bool acceptsNewName(const QString& name) const;
    void addToList(const QString& name);
    void registerImported(const Template& imported, const QString& name);

    TemplateManager& m_manager;
};

} // namespace zek::sarvex
