#include "plugins/utilities/command_bar.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"
#include "plugins/utilities/utility_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "platform/ui/workbook.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <set>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::sandbox;

/// A utility manager on a document that already knows its recorder's versions.
struct UtilityFrame : testing::Test {
    UtilityFrame()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.generation = keelson::R3With36Channels;
        document.mIEDVersion.emplace("11.2");
        workbook.resize(1000, 700);
        workbook.show();
    }

    void open(int commVersion)
    {
        keelson::sIED_Identification identification;
        identification.commVersion = std::int16_t(commVersion);
        document.SetIED_Identification(identification);
        frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
        ASSERT_TRUE(frame);
        QApplication::processEvents();
    }

    QPushButton& button(const char* name) const { return test::control<QPushButton>(*frame, name); }
    bool shows(const char* name) const { return button(name).isVisibleTo(frame); }

    keelson::cBridgedeckDocBase document;
    Workbook workbook;
    QPointer<cUtilityMgrFrame> frame;
};

TEST_F(UtilityFrame, TheRecorderLevelCommandsFollowTheCommunicationVersion)
{
    open(204);
    EXPECT_EQ(frame->windowTitle(), "Utilities");
    EXPECT_TRUE(shows("saveToBaseMemory"));
    EXPECT_TRUE(shows("safeShutdown"));
    EXPECT_TRUE(button("close").isEnabled());
    EXPECT_FALSE(button("save").isEnabled());
    frame->close();

    QApplication::processEvents();
    open(202);
    EXPECT_TRUE(shows("saveToBaseMemory"));
    EXPECT_FALSE(shows("safeShutdown"));
}

TEST_F(UtilityFrame, ACooperativeGroupHasNoRecorderLevelCommandsNorGetFromRecorder)
{
    document.mCurrentIED.generation = keelson::CooperativeGroup;
    open(204);
    EXPECT_FALSE(shows("saveToBaseMemory"));
    EXPECT_FALSE(shows("safeShutdown"));
    EXPECT_FALSE(shows("cancel"));
}

// A field bound to a control that the page does not hold is one the user can neither see nor change.
TEST_F(UtilityFrame, EveryPageHoldsTheControlOfEachOfItsFields)
{
    std::set<UtilityPage> checked;
    const auto checkPages = [&] {
        auto* tabs = frame->findChild<cUtilityMgrRHSView*>();
        ASSERT_TRUE(tabs);
        for (int index = 0; index < tabs->GetTabCount(); ++index) {
            auto* page = qobject_cast<cUtilityRHSView*>(tabs->GetTab(index));
            ASSERT_TRUE(page);
            EXPECT_TRUE(page->unplacedFields().isEmpty())
                << pageTitle(page->page()).toStdString() << ": " << page->unplacedFields().join(' ').toStdString();
            checked.insert(page->page());
        }
        frame->close();
        QApplication::processEvents();
    };
    document.mIEDVersion.emplace("11.2");
    for (const int commVersion : {2, 203}) {
        open(commVersion);
        checkPages();
    }
    document.mCurrentIED.generation = keelson::CooperativeGroup;
    open(204);
    checkPages();
    EXPECT_EQ(checked.size(), 10U);
}

TEST_F(UtilityFrame, NoToSaveToBaseMemoryKeepsAnEarlierYesAndNoToSafeShutdownTakesItBack)
{
    open(204);
    sandbox().prompts.answers = {Answer::Yes, Answer::No};
    button("saveToBaseMemory").click();
    EXPECT_TRUE(document.mSaveToBaseMemory);
    button("saveToBaseMemory").click();
    EXPECT_TRUE(document.mSaveToBaseMemory);
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Save To Base Memory");

    sandbox().prompts.answers = {Answer::Yes, Answer::No};
    button("safeShutdown").click();
    EXPECT_TRUE(document.mSafeShutdown);
    button("safeShutdown").click();
    EXPECT_FALSE(document.mSafeShutdown);
}

TEST_F(UtilityFrame, CloseEndsTheFrame)
{
    open(204);
    button("close").click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frame);
    EXPECT_FALSE(document.isRunning(keelson::PlugIn::UtilityMgr));
}

} // namespace
} // namespace zek::toolhall
