// Fills printf-style placeholders of a text that is only known at run time.
#pragma once

#include <QString>

#include <concepts>
#include <span>
#include <string>
#include <variant>

namespace zek::mishap {

/// One value for a placeholder: a text, a whole number or a real number.
struct MessageArgument {
    MessageArgument(QString text) : value(std::move(text)) {}
    MessageArgument(const char* text) : value(QString::fromUtf8(text)) {}
    MessageArgument(const std::string& text) : value(QString::fromStdString(text)) {}
    MessageArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    MessageArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

    std::variant<QString, long long, double> value;
};

/// A placeholder without an argument stays as it stands; an argument of another kind than its
/// placeholder asks for is written in its own plain form.
QString formatMessage(const QString& format, std::span<const MessageArgument> arguments);

} // namespace zek::mishap
