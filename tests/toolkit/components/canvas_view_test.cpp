#include "platform/core/wait.h"
#include "platform/ui/printing.h"
#include "toolkit/components/canvas/y_canvas_view.h"
#include "toolkit/components/canvas/y_canvas_wnd.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/dialogs/y_worksheet_dialog.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/y_button.h"
#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/drawing/picture.h"

#include "support/full_disk.h"
#include "support/sandbox.h"
#include "toolkit/components/probe.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace zek::test {
namespace {

using namespace std::chrono_literals;

class CanvasViewTest : public testing::Test {
protected:
    CanvasViewTest()
    {
        view.setScaleToFit(false);
        view.resize(1200, 900);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QColor shownAt(QPoint point) { return view.grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0); }

    void startDrag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(&view, Qt::LeftButton, keys, from);
        QTest::mouseMove(&view, to);
    }

    void finishDrag(QPoint at)
    {
        QTest::qWait(60);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
    }

    void chooseFromMenu(QPoint at, int command)
    {
        QTest::mouseClick(&view, Qt::RightButton, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->hide();
        YMenus::find(*menu, command)->trigger();
    }

    YLabel* addLabel(const QString& text, const YRect& bounds)
    {
        auto* label = canvas.add(std::make_unique<YLabel>());
        label->setText(text);
        label->setBounds(bounds);
        return label;
    }

    YCanvas canvas;
    YCanvasView view{&canvas};
};

TEST_F(CanvasViewTest, ClicksFindTheirButtonAtEveryZoomAndScrollPosition)
{
    auto* button = canvas.add(std::make_unique<YButton>());
    button->setBounds({900, 600, 990, 630});
    button->layoutAll();
    Probe* listener = addProbe(canvas);
    button->addListener(listener);

    EXPECT_EQ(shownAt({1151, 863}), Qt::white);
    EXPECT_NE(shownAt({1152, 863}), Qt::white);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {910, 610});
    EXPECT_EQ(listener->actions.size(), 1);

    view.OnCommand(YCommand::ZoomOut);
    EXPECT_EQ(shownAt({767, 575}), Qt::white);
    EXPECT_NE(shownAt({767, 576}), Qt::white);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {610, 410});
    EXPECT_EQ(listener->actions.size(), 2);
    startDrag({610, 410}, {500, 300});
    finishDrag({500, 300});
    EXPECT_EQ(listener->actions.size(), 2);

    view.setScale(3);
    view.setScale(4.5);
    for (QScrollBar* bar : view.findChildren<QScrollBar*>())
        bar->setValue(800);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {1020, 420});
    EXPECT_EQ(listener->actions.size(), 3);
}

TEST_F(CanvasViewTest, ThePageHasABlackFrameAndABlackShadow)
{
    // The page is 1152 by 864; its frame lies one unit outside it, the shadow three units beyond the frame, starting
    // four units along from the frame's corner.
    const std::pair<QPoint, QColor> expected[] = {
        {{1151, 100}, Qt::white},         {{1152, 100}, Qt::black},       {{1155, 100}, Qt::black},
        {{1156, 100}, colors::workspace}, {{1154, 1}, colors::workspace}, {{1154, 4}, Qt::black},
        {{100, 864}, Qt::black},          {{100, 867}, Qt::black},        {{100, 868}, colors::workspace},
        {{1, 866}, colors::workspace},    {{4, 866}, Qt::black},          {{1155, 867}, Qt::black},
    };
    for (const auto& [point, color] : expected)
        EXPECT_EQ(shownAt(point), color) << point.x() << "," << point.y();
}

TEST_F(CanvasViewTest, AFittedCanvasFollowsTheViewAndOnlyStalePartsArePainted)
{
    canvas.setLayout(std::make_unique<YGridLayout>(0, 1, 0, 10));
    const std::array probes{addProbe(canvas), addProbe(canvas), addProbe(canvas)};
    view.setScaleToFit(true);
    view.resize(300, 200);
    EXPECT_EQ(probes[2]->getBounds(), YRect(0, 140, 300, 200));
    EXPECT_EQ(shownAt({299, 199}), Qt::red);

    for (Probe* probe : probes)
        probe->paints = 0;
    probes[0]->repaint();
    probes[0]->repaint();
    probes[2]->invalidate();
    QTest::qWait(20);
    EXPECT_EQ((std::array{probes[0]->paints, probes[1]->paints, probes[2]->paints}), (std::array{1, 0, 1}));
}

TEST_F(CanvasViewTest, ADragShowsAnOutlineAndSnapsToTheGrid)
{
    canvas.setShowGrid(true);
    Probe* probe = addProbe(canvas, {}, {100, 100, 140, 140});
    startDrag({120, 120}, {33, 70});
    EXPECT_EQ(shownAt({120, 120}), Qt::white);
    EXPECT_EQ(shownAt({33, 70}), Qt::white);
    EXPECT_EQ(shownAt({13, 70}), Qt::black);

    finishDrag({33, 70});
    EXPECT_EQ(probe->getBounds(), YRect(16, 48, 56, 88));
    EXPECT_EQ(shownAt({13, 70}), Qt::white);
    EXPECT_EQ(shownAt({33, 70}), Qt::red);
    EXPECT_TRUE(canvas.isModified());

    startDrag({30, 60}, {2, 2});
    finishDrag({2, 2});
    EXPECT_EQ(probe->getLocation(), QPoint(0, 0));
}

TEST_F(CanvasViewTest, APadResizesDownToTheMinimum)
{
    Probe* probe = addProbe(canvas, {}, {100, 100, 140, 140});
    probe->setStretch(YComponent::DiagonalPads);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {120, 120});
    EXPECT_EQ(probe->hitTest({40, 0}), YComponent::HitBody);

    startDrag({98, 98}, {300, 78});
    finishDrag({300, 78});
    EXPECT_EQ(probe->getBounds(), YRect(130, 80, 140, 140));
    EXPECT_EQ(probe->getOrigin(), QPoint(0, 0));
}

TEST_F(CanvasViewTest, ACarriedComponentLandsInAContainerOrIsDeleted)
{
    auto* source = canvas.add(std::make_unique<YContainer>());
    source->setBounds({0, 0, 100, 100});
    auto* target = canvas.add(std::make_unique<YPanel>());
    target->setBounds({200, 0, 300, 100});
    const YPointer probe(addProbe(*source));

    startDrag({10, 10}, {220, 30}, Qt::ControlModifier);
    finishDrag({220, 30});
    ASSERT_EQ(target->getComponentCount(), 1);
    EXPECT_EQ(target->getComponent(0)->getLocation(), QPoint(20, 30));

    startDrag({10, 10}, {80, 80}, Qt::ShiftModifier);
    EXPECT_EQ(view.cursor().shape(), Qt::ForbiddenCursor);
    finishDrag({80, 80});
    EXPECT_FALSE(probe);
}

TEST_F(CanvasViewTest, CopyAndPasteGoThroughTheContextMenus)
{
    auto* panel = canvas.add(std::make_unique<YPanel>());
    panel->setBounds({200, 200, 300, 300});
    Probe* child = addProbe(*panel, "child");
    chooseFromMenu({290, 290}, YCommand::Copy);
    chooseFromMenu({13, 21}, YCommand::Paste);
    auto* pasted = dynamic_cast<YPanel*>(canvas.getComponent(1));
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->getLocation(), QPoint(16, 24));
    EXPECT_THAT(pasted->find<Probe>("child"), testing::AllOf(testing::NotNull(), testing::Ne(child)));

    YComponent::setMenuTarget(child);
    view.OnCommand(YCommand::Paste);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList("Not a container!"));

    sandbox().prompts.paths.push_back(sandbox().path("child"));
    chooseFromMenu({210, 210}, YCommand::ExportPicture);
    EXPECT_TRUE(QSvgRenderer(sandbox().path("child.svg")).isValid());

    // A picture that the disk cannot take says where, and the system's reason.
    const test::FullDisk full;
    try {
        child->createMetaFile(sandbox().path("full.svg"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_THAT(
            error.what(),
            testing::HasSubstr(("Unable to create metafile " + sandbox().path("full.svg") + ": ").toStdString()));
    }
    EXPECT_FALSE(QFile::exists(sandbox().path("full.svg")));
}

TEST_F(CanvasViewTest, ControlXCutsTheFocusedComponentButNeverTheCanvas)
{
    Probe* probe = addProbe(canvas);
    YComponent::setFocus(probe);
    QTest::keyClick(&view, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_FALSE(YComponent::isClip());
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(YComponent::getClip(), probe);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(canvas.getComponentList(), YVector<YComponent>({probe}));
}

TEST_F(CanvasViewTest, TheWorksheetDialogSetsNameDotsAndOrientation)
{
    canvas.setSize(48, 72);
    QTimer::singleShot(0, [] {
        auto& dialog = dynamic_cast<YDialog&>(*QApplication::activeModalWidget());
        dialog.setItemText(YWorksheetDialog::NameId, "Sheet");
        dialog.setItemChecked(YWorksheetDialog::GridDotsId, true);
        dialog.SetGroupRadioState(YWorksheetDialog::OrientationId, YCanvas::Landscape);
        dialog.accept();
    });
    chooseFromMenu({5, 5}, YCommand::Properties);
    EXPECT_EQ(canvas.getName(), "Sheet");
    EXPECT_EQ(canvas.getSize(), QSize(72, 48));
    EXPECT_NE(shownAt({64, 40}), Qt::white);
    EXPECT_EQ(shownAt({0, 8}), Qt::white);
}

TEST_F(CanvasViewTest, APrintoutHasItsBandsAndOnlyPrintableComponents)
{
    addLabel("Bus voltage", {20, 20, 200, 60});
    addLabel("Screen only", {20, 80, 200, 120})->setPrintable(false);
    view.setHeaderText("North substation");
    view.setFooterText("Sheet one");
    for (const bool fit : {false, true}) {
        view.setScaleToFit(fit);
        const QSize size = canvas.getSize();
        ASSERT_TRUE(view.OnFilePrint("Worksheet", true));
        EXPECT_EQ(pdfText(sandbox().printouts().last()).simplified(), "North substation Bus voltage Sheet one");
        EXPECT_EQ(canvas.getSize(), size);
    }
}

TEST_F(CanvasViewTest, ACanvasOfSeveralPagesInstallsEachInTurn)
{
    struct Paged : YCanvas {
        int getPageSpread() override { return 3; }
        void print() override { find<YLabel>("page")->setText(QString("Page %1").arg(getPrintInfo()->currentPage)); }
    } paged;
    paged.add(std::make_unique<YLabel>("page"));
    view.setCanvas(&paged);
    ASSERT_TRUE(view.OnFilePrint("Worksheet", true));
    const QString text = pdfText(sandbox().printouts().last());
    EXPECT_EQ(text.simplified(), "Page 1 Page 2 Page 3");
    EXPECT_EQ(text.count(u'\f'), 3);

    const auto printer = printing::defaultPrinter("Worksheet");
    printer->setPageRanges(QPageRanges::fromString("1,3-7"));
    ASSERT_TRUE(view.print(*printer));
    EXPECT_EQ(pdfText(sandbox().printouts().last()).simplified(), "Page 1 Page 3");

    int previewed = 0;
    QTimer::singleShot(0, [&previewed] {
        QWidget* dialog = QApplication::activeModalWidget();
        previewed = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->close();
    });
    view.OnFilePrintPreview("Worksheet");
    EXPECT_EQ(previewed, 3);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList());
}

TEST_F(CanvasViewTest, APictureKeepsTheClipOfEachComponent)
{
    auto* panel = canvas.add(std::make_unique<YPanel>());
    panel->setBounds({200, 100, 300, 150});
    auto* inner = panel->add(std::make_unique<YLabel>());
    inner->setText("Ia <\x01>");
    inner->setBounds({50, 10, 250, 40});
    addLabel("Beside", {400, 100, 500, 130});

    std::map<QString, QString> clipOfText;
    QString clip;
    QXmlStreamReader svg(renderSvg(canvas));
    while (!svg.atEnd()) {
        svg.readNext();
        const QXmlStreamAttributes is = svg.attributes();
        if (svg.isStartElement() && svg.name() == u"rect")
            clip = QString("%1 %2 %3 %4").arg(is.value("x"), is.value("y"), is.value("width"), is.value("height"));
        else if (svg.isEndElement() && svg.name() == u"g")
            clip.clear();
        else if (svg.isStartElement() && svg.name() == u"text")
            clipOfText[svg.readElementText().left(4)] = clip;
    }
    EXPECT_FALSE(svg.hasError());
    EXPECT_EQ(clipOfText.at("Ia <"), "200 100 100 50");
    EXPECT_EQ(clipOfText.at("Besi"), "");
}

TEST_F(CanvasViewTest, MenuCommandsThatNoComponentAnswersGoToTheApplication)
{
    enum { Markers = 40000, Unhandled };
    static constexpr CommandSpec commands[] = {{Markers, "Markers"}, {Unhandled, "Unhandled"}};
    (new CommandRouter(&view, [this] { return std::vector<CommandTarget*>{&view}; }))->add(commands);
    bool markers = true;
    view.handleToggle(
        Markers, [&] { markers = !markers; }, [&] { return markers; });
    YMenus::define("128", {{"Markers", Markers}, {"Unhandled", Unhandled}});
    addProbe(canvas)->setMenu(128);

    chooseFromMenu({5, 5}, Markers);
    EXPECT_FALSE(markers);
    EXPECT_FALSE(YMenus::find(*view.findChild<QMenu*>(), Unhandled)->isEnabled());
}

TEST_F(CanvasViewTest, AFailingPaintOrPrintIsReportedAndTheViewGoesOn)
{
    struct Faulty : YComponent {
        void paint(YGraphics&) override { throwError("No ink"); }
    };
    auto* faulty = canvas.add(std::make_unique<Faulty>());
    EXPECT_FALSE(view.OnFilePrint("Worksheet", true));
    EXPECT_EQ(canvas.getPrintInfo(), nullptr);
    EXPECT_TRUE(waitUntil([] { return sandbox().prompts.messages.size() == 2; }, 5s));

    delete faulty;
    addProbe(canvas)->invalidate();
    EXPECT_EQ(shownAt({5, 5}), Qt::red);
}

TEST_F(CanvasViewTest, APopUpWindowSlidesInHidesWithTheFocusAndTakesItsCanvasAlong)
{
    auto popUp = std::make_unique<YCanvasWnd>();
    popUp->create(&view);
    EXPECT_EQ(addProbe(*popUp->getCanvas())->getSize(), QSize(200, 200));
    popUp->show();
    const auto bottom = [&] { return popUp->grab().toImage().pixelColor(5, 199); };
    EXPECT_NE(bottom(), Qt::red);
    EXPECT_TRUE(waitUntil([&] { return bottom() == Qt::red && popUp->hasFocus(); }, 5s));
    view.activateWindow();
    EXPECT_TRUE(waitUntil([&] { return popUp->isHidden(); }, 5s));

    view.OnUpdate(nullptr, {0, popUp->getCanvas()});
    EXPECT_EQ(view.getCanvas(), popUp->getCanvas());
    popUp.reset();
    EXPECT_EQ(view.getCanvas(), nullptr);
}

} // namespace
} // namespace zek::test
