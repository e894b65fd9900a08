#include "plugins/utilities/page_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace zek::toolhall {
namespace {

using linkwell::result::Ok;
using linkwell::result::Refused;

struct Block {
    int value = 0;
    bool operator==(const Block&) const = default;
};

struct Pair {
    int first = 0;
    int second = 0;
    bool operator==(const Pair&) const = default;
};

} // namespace

template <>
const cBlockFields<Block>& blockFields()
{
    static const auto fields = cBlockFields<Block>().members(&Block::value);
    return fields;
}

template <>
const cBlockFields<Pair>& blockFields()
{
    static const auto fields = cBlockFields<Pair>().members(&Pair::first, &Pair::second);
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

// What goes to the recorder is what it holds as the save begins, with the user's fields over it; a field is the
// user's from its first edit until a read or a send that was taken, even when set back to where it was.
TEST(EditedFields, LaysOnlyTheUsersFieldsOverWhatTheRecorderHolds)
{
    struct Case {
        const char* what;
        std::function<void(cEditedFields<Pair>&, Pair& edits)> steps;
        Pair recorder; ///< as read at the save
        Pair sent;
    };
    const Case cases[] = {
        {"nothing edited", [](cEditedFields<Pair>&, Pair&) {}, {5, 6}, {5, 6}},
        {"one field", [](cEditedFields<Pair>&, Pair& edits) { edits.first = 9; }, {5, 6}, {9, 6}},
        {"set back after a save in doubt",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits.first = 9;
             Pair doubted{5, 6};
             edited.layOver(doubted, edits); // sent, and left in doubt
             edits.first = 1;
         },
         {9, 6},
         {1, 6}},
        {"changed and changed back before any save",
         [](cEditedFields<Pair>&, Pair& edits) {
             edits.first = 9;
             edits.first = 1;
         },
         {5, 6},
         {5, 6}},
        {"read again",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits.first = 9;
             edited.note(edits);
             edits = {2, 2};
             edited.reset(edits);
         },
         {5, 6},
         {5, 6}},
        {"the recorder's value taken into an unedited field",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits.first = 9;
             edited.note(edits);
             edits.second = 7;
             edited.followed(edits);
         },
         {5, 8},
         {9, 8}},
        // The recorder holds the user's values (a save in doubt that it took, or another console that set the
        // same): nothing to ask about, but another console's later change does not take the user's place.
        {"fields that a read shows the recorder holding, changed by another console before the save",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits = {9, 7};
             edited.refresh(edits, {9, 7});
             EXPECT_EQ(edits, (Pair{9, 7}));
             EXPECT_TRUE(edited.isEdited(0));
             EXPECT_FALSE(edited.holdsEdits(edits));
         },
         {5, 6},
         {9, 7}},
        {"a field that a read showed held, edited again",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits = {9, 7};
             edited.refresh(edits, {9, 3});
             EXPECT_TRUE(edited.holdsEdits(edits));
             edited.refresh(edits, {9, 7});
             EXPECT_FALSE(edited.holdsEdits(edits));
             edits.first = 1;
             EXPECT_TRUE(edited.holdsEdits(edits));
         },
         {5, 6},
         {1, 7}},
        {"refreshed by a read while edited",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits.second = 9;
             edited.refresh(edits, {4, 3});
             EXPECT_EQ(edits, (Pair{4, 9}));
         },
         {5, 6},
         {5, 9}},
        {"kept through a lost link and put back over a fresh read",
         [](cEditedFields<Pair>& edited, Pair& edits) {
             edits.second = 9;
             const std::vector<bool> fields = edited.userFields(edits);
             // The link drops; another console sets the first field; the page reads the recorder again.
             edited.reset({3, 2});
             edits = edited.putBack({3, 2}, {1, 9}, fields);
             EXPECT_EQ(edits, (Pair{3, 9}));
         },
         {5, 6},
         {5, 9}},
    };
    for (const Case& each : cases) {
        cEditedFields<Pair> edited(blockFields<Pair>());
        Pair edits{1, 2};
        edited.reset(edits);
        each.steps(edited, edits);
        Pair sent = each.recorder;
        edited.layOver(sent, edits);
        EXPECT_EQ(sent, each.sent) << each.what;
    }
}

} // namespace
} // namespace zek::toolhall
