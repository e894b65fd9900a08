#include "device_comms/link/message.h"

#include "platform/core/bytes.h"

namespace zek::linkwell {

namespace {

constexpr int codeSize = 4;

// By command alone, whatever the module. All other commands are open to everyone.
constexpr const char* viewCommands[] = {
    "GMCD", "READ", "GTIM", "GHCD", "GASF", "GNSF", "LDST", "GSPS", "GMGD", "GPAR", "GNFI", "GUID",
    "SUID", "GSIN", "GPWF", "GTRS", "GRTP", "GCAL", "UCAL", "CETF", "GPTH", "GNAM", "GREV", "STRT",
    "GNMX", "GSUM", "GIDS", "GTCS", "GTDR", "GTFN", "GTFD", "CDFL", "CDEV", "TGIX", "TGCN",
};
constexpr const char* changeCommands[] = {
    "SSPS", "SPAR", "SNFI", "STRS", "SRTP", "ERAS", "ERSA", "ERSL", "STCS", "STIM", "TETF",
};
constexpr const char* serviceCommands[] = {"SCAL"};

} // namespace

QByteArray sICMessage::toBytes() const
{
    return ByteWriter().bytes(module).bytes(command).u16(std::uint16_t(data.size())).bytes(data).take();
}

std::optional<qsizetype> sICMessage::frameSize(QByteArrayView bytes)
{
    ByteReader reader(bytes);
    reader.skip(2 * codeSize);
    const int dataSize = reader.u16();
    return reader.ok() ? std::optional<qsizetype>(headerSize + dataSize) : std::nullopt;
}

sICMessage sICMessage::fromBytes(const QByteArray& frame)
{
    return {frame.left(codeSize), frame.mid(codeSize, codeSize), frame.mid(headerSize)};
}

eSecurityLevel requiredLevel(QByteArrayView command)
{
    const auto isCommand = [command](const char* listed) { return command == QByteArrayView(listed); };
    if (std::ranges::any_of(viewCommands, isCommand))
        return eSecurityLevel::View;
    if (std::ranges::any_of(changeCommands, isCommand))
        return eSecurityLevel::Change;
    return std::ranges::any_of(serviceCommands, isCommand) ? eSecurityLevel::Service : eSecurityLevel::None;
}

} // namespace zek::linkwell
