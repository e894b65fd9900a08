// A named arrangement of tab views, graphs and traces, as it is kept in a ".tpl" file.
#pragma once

#include "viewer/templates/view_info.h"

#include <QStringList>

#include <memory>

namespace zek::sarvex {

class Template : public Serializable {
public:
    ZEK_DECLARE_CLASS()

    class Dialog;
    class Rename;

    static inline const QString extension = QStringLiteral(".tpl");
    /// The arrangement that is built from the record itself; it has no file.
    static inline const QString defaultName = QStringLiteral("<Default>");

    /// Older files can only be a recorder's.
    static constexpr int firstSchemaOfAllProducts = 2;
    static constexpr int firstSchemaWithTitles = 3;

    /// Throws when the file cannot be read or is not a sound template.
    static std::unique_ptr<Template> readFrom(const QString& path);
    /// Throws when it fails, and then leaves the file as it was.
    void writeTo(const QString& path);
    void Serialize(Archive& archive) override;

    /// The schema of the file that it was read from; the current one once it has been stored.
    int GetSchema() const { return m_schema; }
    void SetSchema(int schema) { m_schema = schema; }

    /// Null when no description is linked to that view.
    ViewInfo* FindView(const CBaseView* view);
    void SetTracesMark(bool mark);
    /// True unless it names devices that differ in more than their letter case.
    bool IsSingleIED() const;
    /// The stored spelling of a name, or an empty text.
    QString FindIEDName(const QString& iedName) const;
    /// The product that it was saved with, or the name of its one device; empty when neither can be told.
    QString GetTemplateProductName() const;
    /// Whether a trace shows a derived channel.
    bool UsesListedChannel() const;

    // The default template of a product is registered for each kind of record; these use the active record's kind.

    /// Empty when there is none.
    static QString GetDefaultTemplateName(const QString& product);
    static void RemoveDefaultTemplate(const QString& product);
    /// Both refuse, with a message, when this template names several devices.
    void SetDefaultTemplate(const QString& product, const QString& templateName) const;
    void SetDefaultTemplateForKind(const QString& kind, const QString& product, const QString& templateName) const;

    QString name = defaultName;
    bool isDefault = false;
    std::uint32_t viewTitleOptions = TitleOptions().viewFields;
    std::uint32_t graphTitleOptions = TitleOptions().graphFields;
    /// The devices of the records that the views showed, one name for each record.
    QStringList iedNames;
    std::vector<ViewInfo> views;

    /// Not stored: views have been created from it.
    bool applied = false;
    /// Not stored: the product of the record that was active when it was loaded or saved.
    QString productType;

private:
    int m_schema = staticClass.schema;
    std::int64_t m_reserved = 0;
};

} // namespace zek::sarvex
