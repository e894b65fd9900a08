#include "toolkit/components/canvas/y_document.h"
#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/drawing/picture.h"

#include "support/sandbox.h"
#include "toolkit/components/probe.h"

namespace zek::test {
namespace {

TEST(YContainerTest, APathPassesOverPlainComponentsButDoesNotBacktrack)
{
    YContainer root;
    addProbe(root, "footer");
    Probe* axis = addProbe(*root.add(std::make_unique<YContainer>("footer")), "axis");
    addProbe(*root.add(std::make_unique<YContainer>("footer")), "hidden");
    EXPECT_EQ(root.findComponent(QString("footer.axis")), axis);
    for (const QString path : {"Footer.axis", "footer.hidden", "footer.", ""})
        EXPECT_EQ(root.findComponent(path), nullptr) << path.toStdString();
}

TEST(YContainerTest, TheTopmostOrFocusedChildIsHit)
{
    YContainer root;
    auto* group = root.add(std::make_unique<YContainer>());
    group->setBounds({100, 100, 200, 200});
    Probe* lower = addProbe(*group);
    Probe* upper = addProbe(*group);
    EXPECT_EQ(root.findComponentAt({110, 110}), upper);
    EXPECT_EQ(root.findComponentAt({150, 150}), nullptr);
    upper->sendEvent(YEvent::command(YCommand::SendToBack));
    EXPECT_EQ(root.findComponentAt({110, 110}), lower);
    YComponent::setFocus(upper);
    EXPECT_EQ(root.findComponentAt({110, 110}), upper);
}

TEST(YComponentTest, ActionsReachRelatedListenersOnly)
{
    YCanvas canvas;
    YCanvas otherCanvas;
    Probe* sender = addProbe(canvas);
    Probe* stranger = addProbe(otherCanvas);
    sender->addListener(stranger);
    sender->actionEvent("first");
    EXPECT_EQ(sandbox().prompts.beeps, 1);

    Probe* listener = addProbe(canvas);
    sender->addListener(listener);
    sender->addListener(listener);
    sender->actionEvent("second");
    EXPECT_EQ(listener->actions, QStringList("second"));
    EXPECT_TRUE(stranger->actions.isEmpty());
}

TEST(YComponentTest, AHandlerMayDeleteItselfOtherListenersAndTheSender)
{
    YCanvas canvas;
    Probe* sender = addProbe(canvas);
    std::array<Probe*, 4> listeners{};
    for (Probe*& listener : listeners) {
        listener = addProbe(canvas);
        sender->addListener(listener);
    }
    listeners[0]->onAction = [&] {
        delete listeners[0];
        delete listeners[1];
    };
    listeners[2]->onAction = [&] { delete sender; };
    YComponent::setFocus(sender);
    YComponent::setCapture(sender);
    YComponent::setMenuTarget(sender);

    sender->actionEvent("go");
    EXPECT_EQ(canvas.getComponentCount(), 2);
    EXPECT_TRUE(listeners[3]->actions.isEmpty());
    EXPECT_FALSE(YComponent::getFocus() || YComponent::getCapture() || YComponent::getMenuTarget());
}

QByteArray storedDocument(QImage* picture = nullptr)
{
    YDocument document;
    YCanvas elsewhere;
    auto* canvas = new YCanvas;
    document.add(canvas);
    canvas->setSize(200, 120);
    canvas->setGridDots(true);
    auto* outer = canvas->add(std::make_unique<YPanel>("outer"));
    outer->setBounds({10, 10, 150, 110});
    auto* inner = outer->add(std::make_unique<YPanel>("inner"));
    inner->setBounds({5, 5, 70, 70});
    auto bar = std::make_unique<YScrollbar>(1);
    bar->create();
    bar->setBounds({100, 5, 118, 95});
    outer->add(std::move(bar));
    Probe* sender = addProbe(*inner, "sender");
    sender->addListener(addProbe(elsewhere));
    sender->addListener(addProbe(*canvas, "listener", {160, 10, 190, 40}));
    if (picture)
        *picture = renderImage(*canvas);

    Archive archive;
    document.Serialize(archive);
    return archive.data();
}

TEST(YDocumentTest, ALoadedCanvasLooksTheSameAndKeepsItsOwnLinks)
{
    QImage original;
    Archive archive(storedDocument(&original));
    YDocument document;
    document.Serialize(archive);
    ASSERT_EQ(document.getCanvasCount(), 1);
    YCanvas& canvas = *document.getCanvas(0);
    canvas.layoutAll();
    EXPECT_EQ(renderImage(canvas), original);

    auto* sender = canvas.find<Probe>("outer.inner.sender");
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->getListeners().size(), 1);
    sender->actionEvent("hello");
    EXPECT_EQ(canvas.find<Probe>("listener")->actions, QStringList("hello"));
}

TEST(YDocumentTest, ADamagedArchiveIsRefusedOrLoadedButLeavesNothingBehind)
{
    const QByteArray whole = storedDocument();
    const int liveBefore = YComponent::getInstanceCount();
    const auto loads = [](const QByteArray& bytes) {
        Archive archive(bytes);
        try {
            YDocument().Serialize(archive);
            return true;
        } catch (const ArchiveException&) {
            return false;
        }
    };
    for (qsizetype position = 0; position < whole.size(); ++position) {
        EXPECT_FALSE(loads(whole.first(position))) << position;
        loads(QByteArray(whole).replace(position, 1, "\x7F"));
    }
    EXPECT_EQ(YComponent::getInstanceCount(), liveBefore);
}

TEST(YDialogTest, GroupsEndWhereTheNextBeginsAndMissingControlsAreHarmless)
{
    YDialog dialog("Options");
    dialog.addCheckGroup(10, {"a", "b", "c"});
    dialog.addCheckBox(13, "apart");
    dialog.addRadioGroup(20, {"x", "y"});
    dialog.addListBox(30);

    dialog.SetGroupCheckState(10, 0b1101);
    EXPECT_EQ(dialog.GetGroupCheckState(10), 0b101);
    EXPECT_FALSE(dialog.isItemChecked(13));
    for (const int index : {1, 0, -1}) {
        dialog.SetGroupRadioState(20, index);
        EXPECT_EQ(dialog.GetGroupRadioState(20), index);
    }

    dialog.ListAddItems(30, {"one", "three"});
    dialog.ListInsertItem(30, 1, "2");
    EXPECT_EQ(dialog.ListGetSelection(30), -1);
    dialog.ListSetItem(30, 1, "two");
    EXPECT_EQ(dialog.ListGetSelection(30), dialog.ListFindItem(30, "TWO"));
    EXPECT_EQ(dialog.ListFindItem(30, "tw"), -1);
    EXPECT_EQ(dialog.ListGetItem(99, 0), "");
}

} // namespace
} // namespace zek::test
