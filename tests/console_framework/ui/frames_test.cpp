#include "console_framework/core/peek_sleep.h"
#include "console_framework/core/registry_names.h"
#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/command_frame.h"
#include "console_framework/ui/frames/help_commands.h"
#include "console_framework/ui/frames/single_frame.h"
#include "console_framework/ui/frames/tab_view.h"
#include "platform/core/automation/automation.h"
#include "platform/core/registry/registry.h"
#include "platform/ui/workbook.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace zek::keelson {
namespace {

struct Probe : PaneView {
    void OnInitialUpdate() override { initialised = true; }
    void OnShowWindow(bool show) override { showing = show && initialised; }

    bool initialised = false;
    bool showing = false;
};

struct Frame : cCommandFrame {
    ViewClass LeftHandViewRTClass() const override { return viewClass<Probe>(); }
    ViewClass CommandViewRTClass() const override { return viewClass<cDummyView>(); }
    void createMenus(CommandRouter&) override { addMenu(windowTitle()); }
    void IssueCloseCommand() override { CloseView(GetCommandView()); }
};

struct TwoTabs : cTabView {
    void AddAllTabs() override
    {
        AddTab(viewClass<Probe>(), "One");
        AddTab(viewClass<Probe>(), "Two");
    }
};

bool isShowing(PaneView* view)
{
    return static_cast<Probe*>(view)->showing;
}

struct Frames : testing::Test {
    Frames()
    {
        workbook.resize(800, 600);
        workbook.show();
    }
    ~Frames() override { cBridgedeckDocBase::m_bClosing = false; }

    template <typename FrameType = Frame>
    FrameType* open(const QString& title, const ViewClass& view = viewClass<Probe>())
    {
        auto frame = std::make_unique<FrameType>();
        frame->setWindowTitle(title);
        auto* opened = cBridgedeckWorksheet::open(std::move(frame), view, workbook);
        settle();
        return static_cast<FrameType*>(opened);
    }

    static void settle()
    {
        QEventLoop loop;
        QTimer::singleShot(60, &loop, &QEventLoop::quit);
        loop.exec();
    }

    cBridgedeckDocBase document;
    Workbook workbook;
};

TEST_F(Frames, ACommandFrameKeepsItsLeftPaneAndStrip)
{
    Frame* frame = open("Records");
    for (const QSize size : {QSize(800, 600), QSize(1000, 400)}) {
        workbook.resize(size);
        settle();
        EXPECT_EQ(frame->GetLHSView()->width(), 240);
        EXPECT_EQ(frame->GetCommandView()->size(), QSize(frame->width(), 45));
        EXPECT_NEAR(frame->GetRHSView()->height(), frame->height() - 45, 1);
    }

    frame->ShowLeftHandView(false);
    frame->ShowLeftHandView(false);
    EXPECT_EQ(frame->GetLeftHandViewSize(), 1);
    frame->ShowLeftHandView(true);
    EXPECT_EQ(frame->GetLeftHandViewSize(), 240);
}

TEST_F(Frames, AReplacedViewLeavesItsPlaceToTheNewOne)
{
    Frame* frame = open("Records", viewClass<cDummyView>());
    const auto placeOf = [&](QWidget* view) { return QRect(view->mapTo(frame, QPoint()), view->size()); };
    const QPointer<PaneView> old = frame->GetRHSView();
    const QRect place = placeOf(old);

    frame->ReplaceRHSView(viewClass<Probe>());
    settle();
    EXPECT_FALSE(old);
    EXPECT_EQ(placeOf(frame->GetRHSView()), place);
    EXPECT_TRUE(isShowing(frame->GetRHSView()));
    EXPECT_EQ(document.views().size(), 3u);

    auto* single = open<cSingleFrame>("Configuration");
    single->ReplaceView({});
    EXPECT_EQ(single->GetView(), nullptr);
}

TEST_F(Frames, ViewsAndMenusFollowTheActiveFrameAndTab)
{
    Frame* first = open("First");
    auto* tabs = static_cast<TwoTabs*>(open("Second", viewClass<TwoTabs>())->GetRHSView());
    EXPECT_FALSE(isShowing(first->GetLHSView()));
    EXPECT_TRUE(isShowing(tabs->GetTab(1)));
    tabs->ActivateTab(0);
    EXPECT_TRUE(isShowing(tabs->GetTab(0)));
    EXPECT_FALSE(isShowing(tabs->GetTab(1)));
    EXPECT_EQ(tabs->RemoveView(first->GetLHSView()), 2);

    workbook.activateWorksheet(*first);
    EXPECT_TRUE(isShowing(first->GetLHSView()));
    EXPECT_FALSE(isShowing(tabs->GetTab(0)));
    ASSERT_EQ(workbook.menuBar()->actions().size(), 1);
    EXPECT_EQ(workbook.menuBar()->actions().first()->text(), "First");

    first->CloseView(tabs);
    EXPECT_FALSE(first->isClosed());
    tabs->GetParentFrame()->closeSheet();
    EXPECT_EQ(document.views().size(), 3u);
}

TEST_F(Frames, TheMainMenuClosesAfterTheLastPlugIn)
{
    const QPointer mainMenu = open("Main Menu");
    cBridgedeckDocBase::mMainMenuFrame = mainMenu;
    document.RegisterRcdMgrFrame(open("Records"));
    document.RegisterEventListFrame(open("Events"));
    document.setRunning(PlugIn::RecordMgr, true);
    EXPECT_TRUE(document.CanLaunchRecordMgr());

    cBridgedeckDocBase::m_bClosing = true;
    EXPECT_TRUE(document.CloseRegisteredFrames());
    document.ClosingRecordMgr();
    EXPECT_FALSE(document.CanLaunchRecordMgr());
    delete document.frameOf(PlugIn::RecordMgr);
    EXPECT_TRUE(document.CanLaunchRecordMgr());
    EXPECT_FALSE(mainMenu->isClosed());

    settle();
    EXPECT_FALSE(mainMenu);
    EXPECT_FALSE(cBridgedeckDocBase::mMainMenuFrame);
}

TEST_F(Frames, AFrameOutlivesTheWaitOfItsView)
{
    const QPointer frame = open("Records");
    const QPointer<PaneView> view = frame->GetLHSView();
    bool survived = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { frame->IssueCloseCommand(); });
        PeekSleep(100);
        survived = view && view->isDestroyed() && view->GetParentFrame() == frame;
    });
    settle();
    settle();
    EXPECT_TRUE(survived);
    EXPECT_FALSE(frame);
}

TEST_F(Frames, TheHelpCommandsHandTheManualToTheHelpServer)
{
    static QStringList manuals;
    struct Server : automation::Object {
        Server()
        {
            addMethod({1, "Show", {{"file"}}, [](const QVariantList& in) {
                           manuals.append(in[0].toString());
                           return automation::Reply{};
                       }});
        }
    };
    const automation::ClassRegistration registration("ZOZevor", automation::make<Server>);
    open("Records");

    workbook.router().run(HelpTopics);
    RegistryKey::user(registry_names::settingsKey).setText(registry_names::helpFile, "guide.pdf");
    workbook.router().run(HelpTopics);
    workbook.router().run(HelpTopicsOlderModel);
    EXPECT_EQ(manuals, (QStringList{"voran manual2.pdf", "guide.pdf", "voran manual.pdf"}));
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList{"Unable to find name of ZOZEvor file in registry."});
}

} // namespace
} // namespace zek::keelson
