#include "error_handler/message_format.h"

#include <QRegularExpression>

#include <fmt/printf.h>

namespace zek::mishap {

namespace {

/// `options` are the flags, width and precision of the placeholder.
QString formatArgument(const QString& options, char conversion, const MessageArgument& argument)
{
    const auto print = [&](char as, const auto& value) {
        return QString::fromStdString(fmt::sprintf('%' + options.toStdString() + as, value));
    };
    const auto isOneOf = [&](std::string_view conversions) { return conversions.find(conversion) != conversions.npos; };

    if (const auto* text = std::get_if<QString>(&argument.value))
        return conversion == 's' ? print('s', text->toStdString()) : *text;
    if (const auto* real = std::get_if<double>(&argument.value))
        return isOneOf("eEfgG") ? print(conversion, *real) : QString::number(*real);

    const long long whole = std::get<long long>(argument.value);
    if (conversion == 'c')
        return QChar::fromLatin1(static_cast<char>(whole));
    if (isOneOf("eEfgG"))
        return print(conversion, static_cast<double>(whole));
    return isOneOf("diuoxX") ? print(conversion, whole) : QString::number(whole);
}

} // namespace

QString formatMessage(const QString& format, std::span<const MessageArgument> arguments)
{
    static const QRegularExpression placeholder(
        R"(%%|%([-+#0]*[0-9]{0,3}(?:\.[0-9]{1,3})?)[hl]{0,2}([cdiuoxXeEfgGs]))");

    QString result;
    qsizetype copied = 0;
    auto argument = arguments.begin();
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        result += format.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.captured() == "%%")
            result += '%';
        else if (argument == arguments.end())
            result += match.captured();
        else
            result += formatArgument(match.captured(1), match.captured(2).front().toLatin1(), *argument++);
    }
    return result + format.mid(copied);
}

} // namespace zek::mishap
