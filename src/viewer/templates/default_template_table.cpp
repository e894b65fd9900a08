// The part of `Template` that keeps, in the registry, the default template for each kind of record and product.
#include "platform/core/prompts.h"
#include "record_info/brevet.h"
#include "viewer/shell/settings.h"
#include "viewer/templates/template.h"
#include "viewer/templates/viewer_access.h"

namespace zek::sarvex {

namespace {

using orsel::RecordType;

/// The first that fits counts. Stored tables keep event logs under "COMTRADE".
constexpr std::pair<RecordType, const char*> kindNames[] = {
    {RecordType::Fault, "HS"},       {RecordType::Swing, "LS"},          {RecordType::LinkedTrend, "TREND"},
    {RecordType::TrendLog, "TREND"}, {RecordType::EventLog, "COMTRADE"},
};
/// Where stored tables keep the default templates of COMTRADE records.
constexpr const char* comtradeKind = "TREND";

QString activeKind()
{
    const brevet::CBrevet* record = activeRecord();
    if (record && record->isComtrade())
        return comtradeKind;
    for (const auto& [type, name] : kindNames) {
        if (record && record->isOfKind(type))
            return name;
    }
    return "HS";
}

RegistryKey keyOf(const QString& kind)
{
    return viewerKey().child("DefaultTemplate").child(kind);
}

} // namespace

QString Template::GetDefaultTemplateName(const QString& product)
{
    return keyOf(activeKind()).text(product).value_or(QString());
}

void Template::RemoveDefaultTemplate(const QString& product)
{
    keyOf(activeKind()).removeValue(product);
}

void Template::SetDefaultTemplate(const QString& product, const QString& templateName) const
{
    SetDefaultTemplateForKind(activeKind(), product, templateName);
}

void Template::SetDefaultTemplateForKind(const QString& kind, const QString& product, const QString& templateName) const
{
    if (iedNames.size() > 1) {
        prompts::warn("Multiple IED template can not be saved as default template");
    } else if (!kind.isEmpty()) {
        keyOf(kind).setText(product, templateName);
    }
}

} // namespace zek::sarvex
