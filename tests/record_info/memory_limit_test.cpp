// A record that the memory cannot hold is refused with a message, never a crash: shown under a limit on the address
// space of a program that reads records as the viewer does.
#include "platform/core/desktop.h"
#include "platform/core/text.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace zek::test {
namespace {

using orsel::ChannelType;
using testing::HasSubstr;

/// `record_dump --summary` reads every channel of the file, within that many MiB of address space.
ProgramResult dumpWithin(int mebibytes, const QString& path)
{
    constexpr int kibibytesInMebibyte = 1024;
    return runProgram(
        "/bin/sh",
        {"-c", QStringLiteral("ulimit -v %1 && exec \"$0\" --summary \"$1\"").arg(mebibytes * kibibytesInMebibyte),
         siblingProgram("record_dump"), path});
}

/// Level channels, which their file holds in about a bit a sample.
QString levelRecord(int channels, int samples, const QString& name)
{
    RecordBuilder builder(orsel::Product::Voran, orsel::RecordType::Fault);
    for (int channel = 0; channel < channels; ++channel)
        builder.addAnalog(ChannelType::FaultAnalog, format("I%d", channel), std::vector<std::int16_t>(samples, 0));
    return builder.save(sandbox().path(name));
}

TEST(MemoryLimit, ARecordTooLargeForTheMemoryIsRefusedWithAMessage)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here leaves";
#endif
    // The least limit, to within 8 MiB, under which the program reads a small record.
    const QString small = levelRecord(8, 1000, "small.vrr");
    int refused = 0;
    int enough = 64;
    while (dumpWithin(enough, small).exitCode != 0) {
        refused = enough;
        enough *= 2;
        ASSERT_LE(enough, 16384) << "the program does not start under any limit";
    }
    constexpr int precision = 8;
    while (enough - refused > precision) {
        const int middle = (refused + enough) / 2;
        (dumpWithin(middle, small).exitCode == 0 ? enough : refused) = middle;
    }

    // Its 8 channels need 256 MB as codes, four times the room left to them, though the file is a few MB.
    constexpr int room = 64;
    const QString large = levelRecord(8, 16'000'000, "large.vrr");
    const ProgramResult tooLarge = dumpWithin(enough + room, large);
    EXPECT_EQ(tooLarge.exitCode, 1) << "refused, not crashed: " << tooLarge.errors.toStdString();
    EXPECT_THAT(tooLarge.errors.toStdString(), HasSubstr("too large for the memory that is free"));

    // With the room that it needs, the same record reads.
    constexpr int roomForAll = 1024;
    const ProgramResult read = dumpWithin(enough + roomForAll, large);
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_THAT(read.output.toStdString(), HasSubstr("\"count\":16000000"));
}

} // namespace
} // namespace zek::test
