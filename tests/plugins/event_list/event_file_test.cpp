#include "plugins/event_list/event_file.h"

#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace zek::annalist {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FileCase {
    const char* what;
    QByteArray contents;
    QString heading;
    QStringList events;
};

TEST(EventFile, TakesTheHeadingSkipsTheSecondLineAndKeepsTheLastWhole)
{
    const QString long1023(longestLine, 'x');
    const FileCase cases[] = {
        {"CR LF", "Heading\r\n-----\r\nfirst\r\nsecond\r\n", "Heading", {"first", "second"}},
        {"LF, last without end", "Heading\n\nfirst\nlast one", "Heading", {"first", "last one"}},
        {"empty lines are events", "H\r\n\r\n\r\nafter\r\n", "H", {"", "after"}},
        {"only a heading", "Heading\r\nskipped\r\n", "Heading", {}},
        {"only a heading, without end", "Heading", "Heading", {}},
        {"nothing", "", "", {}},
        {"Windows-1252",
         "H\r\n\r\n20\xB0"
         "C\r\n",
         "H",
         {QString::fromUtf8("20°C")}},
        {"a line of the longest length stays whole",
         "H\r\n\r\n" + long1023.toLatin1() + "\r\nnext",
         "H",
         {long1023, "next"}},
        {"a longer line continues as lines of its own",
         "H\r\n\r\n" + QByteArray(2 * longestLine + 5, 'y') + "\r\nz",
         "H",
         {QString(longestLine, 'y'), QString(longestLine, 'y'), "yyyyy", "z"}},
        {"so does a long heading, whose rest is skipped",
         QByteArray(longestLine + 3, 'h') + "\r\nfirst\r\nsecond",
         QString(longestLine, 'h'),
         {"first", "second"}},
    };
    for (const FileCase& test : cases) {
        const EventFile file = parseEventFile(test.contents);
        EXPECT_EQ(file.heading, test.heading) << test.what;
        EXPECT_EQ(file.events, test.events) << test.what;
    }
}

TEST(EventFile, AFileThatCannotBeOpenedIsNoList)
{
    EXPECT_FALSE(readEventFile(test::sandbox().path("missing")));
    const auto file = readEventFile(test::sandbox().write("TempEvent", "Events\r\n\r\nOne"));
    ASSERT_TRUE(file);
    EXPECT_THAT(file->events, ElementsAre("One"));
    EXPECT_THAT(parseEventFile("x").events, IsEmpty());
}

} // namespace
} // namespace zek::annalist
