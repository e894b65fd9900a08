#include "fuzz/driver.h"
#include "plugins/event_list/event_file.h"
#include "plugins/event_list/event_list_model.h"
#include "plugins/event_list/line_wrap.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using annalist::EventFile;

TEST(Damaged, EventList)
{
    QByteArray events = "Events of Recorder 1\r\n--------------------\r\n";
    for (int number = 1; number <= 20; ++number)
        events += QByteArray::number(number) + "  2008/08/14 17:12:33.125  Digital input " +
                  QByteArray::number(number) + " high\r\n";
    const QByteArrayList files = {events, QByteArray(events).replace("\r\n", "\n"),
                                  events + QByteArray(3000, 'x') + "\r\nlast without end", "Heading only"};
    const QFont font("Courier New", 9);
    fuzz([&](Mutator& mutator) {
        const QString path = sandbox().write("TempEvent", mutator.damageText(mutator.pick(files)));
        const std::optional<EventFile> file = annalist::readEventFile(path);
        ASSERT_TRUE(file);
        EXPECT_LE(file->heading.size(), annalist::longestLine);
        const annalist::LineWrap wrap(font, 1 + int(mutator.below(600)));
        for (const QString& event : file->events) {
            ASSERT_LE(event.size(), annalist::longestLine);
            ASSERT_FALSE(event.contains('\n'));
            ASSERT_EQ(wrap.rows(event).join(""), event);
        }
        annalist::EventListModel model;
        model.show(*file, QDateTime::currentDateTime());
        EXPECT_EQ(model.copyText().count("\r\n"), std::max<qsizetype>(file->events.size() - 1, 0));
    });
}

} // namespace
} // namespace zek::test
