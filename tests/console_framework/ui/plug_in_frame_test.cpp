#include "console_framework/core/peek_sleep.h"
#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/command_frame.h"
#include "console_framework/ui/frames/device_view.h"
#include "console_framework/ui/frames/single_frame.h"
#include "platform/ui/workbook.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace zek::keelson {
namespace {

/// Writes down what the connection hints did to it.
struct DevicePane : cDeviceView {
    explicit DevicePane(OnSettingsSent onSettingsSent = OnSettingsSent::KeepLink) : cDeviceView(onSettingsSent) {}

    void joinLink() override { events += "join "; }
    void leaveLink() override { events += "leave "; }
    void OnSettingsSending() override { events += "settings "; }
    void OnOtherUpdate(View*, const Hint& hint) override { events += QString::number(hint.id()) + ' '; }

    QString events;
};

struct LeavingPane : DevicePane {
    LeavingPane() : DevicePane(OnSettingsSent::LeaveLink) {}
};

struct CommandPane : DevicePane {
    CommandPane() : m_button(new QPushButton("Close", this)), close(*m_button, [this] { ++closes; })
    {
        close.onEnabled([this] { follow(); });
        (new QHBoxLayout(this))->addWidget(m_button);
        connect(m_button, &QPushButton::clicked, this, [this] { close.request(); });
    }

    cCloseButton* closeButton() override { return &close; }
    /// Writes down how many closes had run, and whether Close is on.
    void follow() { followed += QString::number(closes) + (close.isEnabled() ? "+ " : "- "); }

    QPushButton* m_button;
    cCloseButton close;
    int closes = 0;
    QString followed;
};

/// Leaves its Close to the framework, as a plug-in's frame does.
struct ThreePanes : cCommandFrame {
    ViewClass LeftHandViewRTClass() const override { return viewClass<DevicePane>(); }
    ViewClass CommandViewRTClass() const override { return viewClass<CommandPane>(); }

    CommandPane& commandPane() const { return static_cast<CommandPane&>(*GetCommandView()); }
};

struct PlugInFrame : testing::Test {
    PlugInFrame()
    {
        workbook.resize(800, 600);
        workbook.show();
        frame = static_cast<ThreePanes*>(
            cBridgedeckWorksheet::open(std::make_unique<ThreePanes>(), viewClass<DevicePane>(), workbook));
    }

    cDeviceView& pane(PaneView* view) const { return static_cast<cDeviceView&>(*view); }
    bool closeEnabled() const { return frame->commandPane().close.isEnabled(); }
    int closes() const { return frame->commandPane().closes; }

    cBridgedeckDocBase document;
    Workbook workbook;
    QPointer<ThreePanes> frame;
};

TEST_F(PlugInFrame, CloseWaitsForTheLastBusyPane)
{
    ASSERT_TRUE(frame);
    EXPECT_TRUE(closeEnabled());

    std::optional<cDeviceView::Busy> left(pane(frame->GetLHSView()));
    EXPECT_FALSE(closeEnabled());
    frame->IssueCloseCommand();
    EXPECT_EQ(closes(), 0);

    {
        // Scopes nest, and another pane's work keeps the frame open as well.
        const cDeviceView::Busy again(pane(frame->GetLHSView()));
        std::optional<cDeviceView::Busy> right(pane(frame->GetRHSView()));
        left.reset();
        EXPECT_TRUE(pane(frame->GetLHSView()).isBusy());
        right.reset();
        EXPECT_FALSE(closeEnabled());
        EXPECT_EQ(closes(), 0);
        EXPECT_TRUE(cDeviceView::anyBusy());
    }
    EXPECT_FALSE(cDeviceView::anyBusy());
    EXPECT_TRUE(closeEnabled());
    EXPECT_EQ(closes(), 1);

    frame->commandPane().m_button->click();
    EXPECT_EQ(closes(), 2);
}

TEST_F(PlugInFrame, TheBarsControlsFollowCloseAfterAPutOffCloseHasRun)
{
    CommandPane& bar = frame->commandPane();
    bar.followed.clear();
    std::optional<cDeviceView::Busy> left(pane(frame->GetLHSView()));
    frame->IssueCloseCommand();
    left.reset();
    EXPECT_EQ(bar.followed, "0- 1+ ");
}

TEST_F(PlugInFrame, AOneViewFrameClosesThroughItsViewsButton)
{
    struct OneView : cSingleFrame {};
    QPointer<cBridgedeckWorksheet> single =
        cBridgedeckWorksheet::open(std::make_unique<OneView>(), viewClass<CommandPane>(), workbook);
    ASSERT_TRUE(single);
    single->IssueCloseCommand();
    EXPECT_EQ(static_cast<CommandPane*>(static_cast<OneView*>(single.data())->GetView())->closes, 1);
}

TEST_F(PlugInFrame, ABusyScopeEndsWhenItsCallThrows)
{
    cDeviceView& left = pane(frame->GetLHSView());
    EXPECT_THROW(left.whileBusy([&] {
        EXPECT_FALSE(closeEnabled());
        throw std::runtime_error("link lost");
    }),
                 std::runtime_error);
    EXPECT_FALSE(left.isBusy());
    EXPECT_FALSE(cDeviceView::anyBusy());
    EXPECT_TRUE(closeEnabled());
    EXPECT_EQ(left.whileBusy([] { return 7; }), 7);
}

TEST_F(PlugInFrame, APaneDeletedWhileBusyCountsAsIdle)
{
    auto* right = &pane(frame->GetRHSView());
    std::optional<cDeviceView::Busy> busy(*right);
    frame->IssueCloseCommand();
    EXPECT_EQ(closes(), 0);

    delete right;
    EXPECT_EQ(closes(), 1);
    // Else an exit of the console would wait for it for ever.
    EXPECT_FALSE(cDeviceView::anyBusy());
    busy.reset(); // touches nothing of the deleted pane
    EXPECT_FALSE(cDeviceView::anyBusy());
}

TEST_F(PlugInFrame, APaneClosedUnderItsOwnWaitIsDeletedAfterIt)
{
    const QPointer<PaneView> old = frame->GetRHSView();
    frame->IssueCloseCommand();
    bool survived = false;
    pane(old).whileBusy([&] {
        QTimer::singleShot(0, [&] { frame->ReplaceRHSView(viewClass<DevicePane>()); });
        PeekSleep(100);
        // Replaced, so no longer counted, but still whole until its handler returns.
        survived = old && old->isDestroyed();
    });
    EXPECT_TRUE(survived);
    EXPECT_EQ(closes(), 1);
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(old);
}

TEST_F(PlugInFrame, ConnectionHintsJoinAndLeaveTheLink)
{
    frame->ReplaceLHSView(viewClass<LeavingPane>());
    for (const int hint : {HintConnected, HintLoadingSettings, HintDisconnected, HintPortSettingsChanged})
        document.UpdateAllViews(nullptr, Hint(hint));
    EXPECT_EQ(static_cast<DevicePane*>(frame->GetRHSView())->events, "0 join settings leave 303 ");
    EXPECT_EQ(static_cast<DevicePane*>(frame->GetLHSView())->events, "0 join leave settings leave 303 ");
}

} // namespace
} // namespace zek::keelson
