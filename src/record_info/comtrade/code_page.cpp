#include "record_info/comtrade/code_page.h"

#include "platform/core/registry/registry.h"
#include "platform/core/text.h"

#include <QStringDecoder>

namespace zek::brevet {
namespace {

constexpr const char* codePageValue = "CodePage";

RegistryKey viewerKey()
{
    return RegistryKey::user("Software\\ZEK\\Sarvex");
}

} // namespace

const QStringList& codePageNames()
{
    static const QStringList names = {"Windows-1252", "Windows-1250", "Windows-1251", "Windows-1253", "Windows-1254",
                                      "GB18030",      "Shift_JIS",    "Big5",         "KOI8-R"};
    return names;
}

QString chosenCodePage()
{
    const QString stored = viewerKey().text(codePageValue).value_or(QString());
    const auto known =
        std::ranges::find_if(codePageNames(), [&](const QString& name) { return equalsIgnoreCase(name, stored); });
    return known == codePageNames().end() ? codePageNames().front() : *known;
}

void chooseCodePage(const QString& name)
{
    viewerKey().setText(codePageValue, name);
}

std::optional<QString> decodeCodePage(QByteArrayView bytes, const QString& codePage)
{
    // The suite's own conversion, which every other file and the wire use.
    if (codePage == codePageNames().front())
        return fromAnsi(bytes);
    QStringDecoder decoder(codePage.toLatin1().constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    return text;
}

} // namespace zek::brevet
