#include "console_framework/core/version.h"

#include <gtest/gtest.h>

namespace zek::keelson {

TEST(Version, ComparesPreReleasesAndReleasesSeparately)
{
    for (const char* text : {"0.11", "0.12", "2.0", "v2.3a", "V.2i1", "3.0"})
        EXPECT_TRUE(cVersion(text).IsAtLeast(11, 2, 0)) << text;
    for (const char* text : {"0.10", "1.9", "3", "3.0.1", "3.", "", "3.0 "})
        EXPECT_FALSE(cVersion(text).IsAtLeast(11, 2, 0)) << text;
    EXPECT_EQ(cVersion(std::array{'v', '2', '.', '3'}).minorNumber(), 3);
}

} // namespace zek::keelson
