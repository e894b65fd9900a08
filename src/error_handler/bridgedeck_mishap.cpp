#include "error_handler/bridgedeck_mishap.h"

#include "error_handler/error_log.h"
#include "platform/core/bytes.h"
#include "platform/core/prompts.h"

#include <algorithm>

namespace zek::mishap {

namespace {
constexpr char logFileName[] = "BRIDGEDECKErrorLog.wlh";
constexpr int entrySize = 262;
} // namespace

cBridgedeckMishap::cBridgedeckMishap() : cMishap(logFileName) {}

cBridgedeckMishap::cBridgedeckMishap(std::uint8_t module, std::uint8_t number, bool log, bool throws, bool display)
    : cMishap(logFileName, module, number, log, throws, display)
{
    cBridgedeckMishap::FindString();
    cMishap::HandleError();
}

cBridgedeckMishap::cBridgedeckMishap(long capacity) : cMishap(logFileName)
{
    const bool inRange = capacity >= 1 && capacity <= cErrorLog::maxCapacity;
    cErrorLog(logPath(), entrySize).setCapacity(inRange ? int(capacity) : cErrorLog::maxCapacity);
}

cBridgedeckMishap::~cBridgedeckMishap() noexcept(false)
{
    handlePendingError();
}

void cBridgedeckMishap::LogError()
{
    cErrorLog(logPath(), entrySize).Append(ByteWriter().u8(GetModulet()).u8(GetErrort()).bytes(timeAndText()).take());
}

void cBridgedeckMishap::DisplayError()
{
    prompts::warn(GetErrorString(), GetString(GetModulet(), captionTable()));
}

void cBridgedeckMishap::FindString()
{
    if (const MessageTable* table = messageTableFor(GetModulet(), GetErrort()))
        setText(GetString(GetErrort(), *table));
}

QString cBridgedeckMishap::GetString(std::uint8_t code, const MessageTable& table)
{
    const auto entry = std::ranges::find(table.entries, code, &sErrorStrings::code);
    return entry != table.entries.end() ? entry->text : table.defaultText;
}

} // namespace zek::mishap
