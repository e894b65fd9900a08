#include "plugins/utilities/page_settings.h"

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using linkwell::result::Ok;
using linkwell::result::Refused;

struct Block {
    int value = 0;
    bool operator==(const Block&) const = default;
};

} // namespace

template <>
const cBlockFields<Block>& blockFields()
{
    static const auto fields = cBlockFields<Block>().members(&Block::value);
    return fields;
}

namespace {

/// A recorder that holds one block and may refuse.
struct FakeRecorder {
    Block held{5};
    Status readStatus = Ok;
    Status sendStatus = Ok;
    int reads = 0;
    std::vector<Block> sent;

    cPageSettings<Block>::Read read()
    {
        return [this](Block& block) {
            ++reads;
            if (readStatus == Ok)
                block = held;
            return readStatus;
        };
    }
    cPageSettings<Block>::Send send()
    {
        return [this](const Block& block) {
            sent.push_back(block);
            if (sendStatus == Ok)
                held = block;
            return sendStatus;
        };
    }
};

TEST(PageSettings, ReadsOncePerShowing)
{
    FakeRecorder recorder;
    cPageSettings<Block> settings;
    EXPECT_EQ(settings.show(recorder.read()), Ok);
    EXPECT_EQ(settings.show(recorder.read()), std::nullopt);
    EXPECT_EQ(recorder.reads, 1);
    EXPECT_EQ(settings.edits(), Block{5});
    EXPECT_FALSE(settings.isModified());

    settings.hide();
    recorder.held = {6};
    EXPECT_EQ(settings.show(recorder.read()), Ok);
    EXPECT_EQ(settings.edits(), Block{6});

    // A failed read is not tried again in the same showing, and loses nothing known.
    settings.hide();
    recorder.readStatus = Refused;
    EXPECT_EQ(settings.show(recorder.read()), Refused);
    EXPECT_EQ(settings.show(recorder.read()), std::nullopt);
    EXPECT_EQ(settings.recorder(), Block{6});
}

TEST(PageSettings, AFailedSaveKeepsTheEditsAndTheRecordersCopy)
{
    FakeRecorder recorder;
    cPageSettings<Block> settings;
    settings.show(recorder.read());
    settings.edits().value = 9;
    settings.noteEdited();

    recorder.sendStatus = Refused;
    EXPECT_EQ(settings.save(recorder.send(), recorder.read()), Refused);
    EXPECT_EQ(settings.edits(), Block{9});
    EXPECT_TRUE(settings.isModified());
    EXPECT_EQ(settings.recorder(), Block{5});

    // They outlive the page's next showings, which read only the recorder's copy.
    settings.hide();
    recorder.held = {7};
    EXPECT_EQ(settings.show(recorder.read()), Ok);
    EXPECT_EQ(settings.edits(), Block{9});
    EXPECT_TRUE(settings.isModified());
    EXPECT_EQ(settings.recorder(), Block{7});

    EXPECT_TRUE(settings.cancel());
    EXPECT_EQ(settings.edits(), Block{7});
    EXPECT_FALSE(settings.isModified());
    settings.hide();
    recorder.held = {5};
    settings.show(recorder.read());
    EXPECT_EQ(settings.edits(), Block{5});

    settings.edits().value = 9;
    settings.noteEdited();
    EXPECT_TRUE(settings.cancel());
    EXPECT_EQ(settings.edits(), Block{5});
    EXPECT_FALSE(settings.isModified());

    settings.edits().value = 9;
    settings.noteEdited();
    recorder.sendStatus = Ok;
    recorder.held = {0};
    EXPECT_EQ(settings.save(recorder.send(), recorder.read()), Ok);
    EXPECT_EQ(recorder.sent.back(), Block{9});
    EXPECT_EQ(settings.recorder(), Block{9});
    EXPECT_FALSE(settings.isModified());
}

TEST(PageSettings, NothingReadMeansNothingToCancelToOrModify)
{
    FakeRecorder recorder;
    recorder.readStatus = Refused;
    cPageSettings<Block> settings;
    settings.show(recorder.read());
    settings.edits().value = 3;
    settings.noteEdited();
    EXPECT_FALSE(settings.isModified());
    EXPECT_FALSE(settings.cancel());
    EXPECT_EQ(settings.edits(), Block{3});

    recorder.readStatus = Ok;
    settings.hide();
    settings.show(recorder.read());
    settings.forget();
    EXPECT_FALSE(settings.isLoaded());
}

} // namespace
} // namespace zek::toolhall
