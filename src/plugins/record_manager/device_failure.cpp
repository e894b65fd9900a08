#include "plugins/record_manager/device_failure.h"

#include "error_handler/message_tables.h"
#include "platform/core/prompts.h"
#include "plugins/record_list/local_records.h"

#include <algorithm>

namespace zek::stackroom {

namespace {

/// The text of the communications module for the result's error number, which is its low byte in either form.
QString reasonFor(linkwell::Result failure)
{
    const auto number = std::uint8_t(failure & 0xFF);
    const mishap::MessageTable* table = mishap::messageTableFor(mishap::CommunicationsModule, number);
    if (!table)
        return {};
    const auto entry = std::ranges::find(table->entries, number, &mishap::sErrorStrings::code);
    return QString::fromLatin1(entry != table->entries.end() ? entry->text : table->defaultText);
}

} // namespace

void showDeviceFailure(const QString& what, linkwell::Result failure)
{
    const QString reason = reasonFor(failure);
    prompts::error(reason.isEmpty() ? what : what + "\n" + reason, recordManagerCaption);
}

void showUnconfirmed(const QString& text)
{
    prompts::warn(text, recordManagerCaption);
}

void showConfirmed(const QString& text)
{
    prompts::show({.text = text, .caption = recordManagerCaption, .icon = prompts::Icon::Information});
}

} // namespace zek::stackroom
