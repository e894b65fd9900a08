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
    QStringDecoder decoder(codePage.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    // Some decoders put 0x1A for a character that they cannot read, which would pass for the end-of-file mark and cut
    // the file short in a code page that it was not written in: the marks of the file stay, and the decoder's are
    // shown as characters that could not be read.
    constexpr char endOfFileMark = 0x1A;
    QString text;
    for (qsizetype at = 0; at <= bytes.size();) {
        qsizetype end = bytes.indexOf(endOfFileMark, at);
        end = end < 0 ? bytes.size() : end;
        text += QString(decoder.decode(bytes.sliced(at, end - at)))
                    .replace(QChar(endOfFileMark), QChar::ReplacementCharacter);
        if (end < bytes.size())
            text += QChar(endOfFileMark);
        at = end + 1;
    }
    return text;
}

} // namespace zek::brevet
