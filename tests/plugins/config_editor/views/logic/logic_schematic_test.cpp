#include "plugins/config_editor/views/logic/choice_popup.h"
#include "plugins/config_editor/views/logic/logic_levels.h"
#include "plugins/config_editor/views/logic/logic_schematic.h"
#include "plugins/config_editor/views/logic/wire_router.h"

#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <gmock/gmock.h>

namespace zek::cfgedit {

namespace {

using Inversions = std::array<QString, LogicLevels::inputs>;
using Operations = std::array<QString, LogicLevels::gates>;

const Inversions noInversion{"NOINV", "NOINV", "NOINV", "NOINV", "NOINV"};
const Operations allAnd{"AND", "AND", "AND", "AND"};

TEST(LogicLevels, GatesFollowTheirTexts)
{
    struct Case {
        const char* operation;
        std::array<int, 4> results; ///< For A B = 00, 01, 10, 11.
    };
    for (const Case& c :
         {Case{"AND", {0, 0, 0, 1}}, Case{"NAND", {1, 1, 1, 0}}, Case{"OR", {0, 1, 1, 1}}, Case{"NOR", {1, 0, 0, 0}},
          Case{"XOR", {0, 1, 1, 0}}, Case{"XNOR", {1, 0, 0, 1}}, Case{"A", {0, 0, 1, 1}}, Case{"B", {0, 1, 0, 1}},
          Case{"NOTA", {1, 1, 0, 0}}, Case{"NOTB", {1, 0, 1, 0}}, Case{"", {0, 0, 0, 0}}, Case{"and", {0, 0, 0, 0}}}) {
        for (int ab = 0; ab < 4; ++ab)
            EXPECT_EQ(LogicLevels::gateValue(c.operation, ab >> 1, ab & 1), c.results[ab]) << c.operation << ab;
    }
}

TEST(LogicLevels, AllFiveInputsOpenTheAndChainAndAnInverterClosesIt)
{
    LogicLevels levels;
    EXPECT_THAT(levels.evaluate(noInversion, allAnd), testing::IsEmpty());
    levels.toggle(0);
    levels.evaluate(noInversion, allAnd);
    EXPECT_EQ(levels.level(13), 0);
    for (int input = 1; input < 5; ++input)
        levels.toggle(input);
    EXPECT_THAT(levels.evaluate(noInversion, allAnd), testing::Contains(14));
    EXPECT_EQ(levels.level(13), 1);

    Inversions third = noInversion;
    third[2] = "INV";
    levels.evaluate(third, allAnd);
    EXPECT_EQ(levels.level(8), 0);
    EXPECT_EQ(levels.level(14), 0);
    EXPECT_FALSE(levels.toggle(5));
}

TEST(LogicLevels, NotBOnTheFirstGateIgnoresInputOne)
{
    LogicLevels levels;
    const Operations notB{"NOTB", "A", "A", "A"};
    levels.evaluate(noInversion, notB);
    EXPECT_EQ(levels.level(7), 1);
    levels.toggle(0);
    levels.evaluate(noInversion, notB);
    EXPECT_EQ(levels.level(7), 1);
}

TEST(WireRouter, StraightElbowAndDetour)
{
    std::array<QRect, static_cast<int>(LogicBox::count)> boxes;
    boxes.fill(QRect(1000, 1000, 10, 10));
    boxes[int(LogicBox::Input1)] = QRect(0, 0, 100, 20);     // middle 10
    boxes[int(LogicBox::Inverter1)] = QRect(120, 1, 20, 20); // entry 11: straight
    boxes[int(LogicBox::Gate1)] = QRect(200, 30, 40, 40);    // A at 42: elbow from the inverter
    boxes[int(LogicBox::Input2)] = QRect(0, 100, 100, 20);
    boxes[int(LogicBox::Inverter2)] = QRect(95, 140, 20, 20); // starts left of the input's edge: detour

    const std::vector<WireSegment> segments = routeWires(boxes);
    const auto of = [&](int wire) {
        std::vector<QRect> rects;
        for (const WireSegment& segment : segments) {
            if (segment.wire == wire)
                rects.push_back(segment.rect);
        }
        return rects;
    };
    EXPECT_THAT(of(0), testing::ElementsAre(QRect(100, 10, 20, 0)));
    EXPECT_THAT(of(5), testing::ElementsAre(QRect(140, 11, 30, 0), QRect(170, 11, 0, 31), QRect(170, 42, 30, 0)));
    EXPECT_THAT(of(1), testing::ElementsAre(QRect(100, 110, 5, 0), QRect(105, 110, 0, 20), QRect(90, 130, 15, 0),
                                            QRect(90, 130, 0, 20), QRect(90, 150, 5, 0)));
    EXPECT_EQ(clickArea(QRect(100, 10, 20, 0)), QRect(100, 8, 21, 5));
    EXPECT_EQ(clickArea(QRect(170, 11, 0, 31)), QRect(168, 11, 5, 32));
}

TEST(ChoicePopup, CountsItsLinesAndScrollsBeyondFour)
{
    EXPECT_THAT(choiceLines("INV\r\nNOINV\r\n"), testing::ElementsAre("INV", "NOINV"));
    EXPECT_THAT(choiceLines("A\r\nB"), testing::ElementsAre("A", "B"));

    QStringList operations{"AND", "NAND", "OR", "NOR", "XOR", "XNOR", "A", "B", "NOTA", "NOTB"};
    cChoicePopupDlg popup(nullptr, operations, QRect(10, 20, 60, 60), "xor", {});
    EXPECT_EQ(popup.geometry(), QRect(10, 20, 78, 250));
    EXPECT_EQ(popup.list()->currentRow(), 4);
    cChoicePopupDlg small(nullptr, {"INV", "NOINV"}, QRect(0, 0, 40, 30), "",
                          [](QPainter&, const QRect&, const QString&) {});
    EXPECT_EQ(small.geometry().size(), QSize(40, 70));
    EXPECT_EQ(small.list()->currentRow(), 0);
    // Shown, it keeps the button's width: the list does not widen it.
    small.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(small.size(), QSize(40, 70));
    small.close();
}

struct Schematic : testing::Test {
    Schematic()
    {
        for (int input = 0; input < 5; ++input)
            schematic.inversionText(input)->setText("NOINV");
        for (int gate = 0; gate < 4; ++gate)
            schematic.operationText(gate)->setText("AND");
        schematic.refresh();
        schematic.show();
    }

    /// Clicks the first segment of the wire.
    void clickWire(int wire)
    {
        for (int k = 0; k < std::ssize(schematic.segments()); ++k) {
            if (schematic.segments()[k].wire == wire) {
                schematic.wireButton(k)->click();
                return;
            }
        }
        FAIL() << "no segment of wire " << wire;
    }

    LogicSchematic schematic;
};

TEST_F(Schematic, EveryWireHasSegmentsThatStayInside)
{
    std::set<int> wires;
    for (const WireSegment& segment : schematic.segments()) {
        wires.insert(segment.wire);
        EXPECT_TRUE(schematic.rect().contains(segment.rect)) << segment.wire;
        EXPECT_TRUE(segment.rect.width() == 0 || segment.rect.height() == 0);
    }
    EXPECT_EQ(wires.size(), 15);
}

TEST_F(Schematic, ClickedInputsTurnTheOutputOnAndAnInverterOff)
{
    for (int wire = 0; wire < 5; ++wire)
        clickWire(wire);
    EXPECT_EQ(schematic.levels().level(14), 1);

    std::vector<int> chosen;
    QObject::connect(&schematic, &LogicSchematic::textChosen, [&](int id) { chosen.push_back(id); });
    test::ModalVisitor pick([](QDialog& dialog) {
        auto& list = *dialog.findChild<QListWidget*>();
        list.setCurrentItem(list.findItems("INV", Qt::MatchExactly).value(0));
    });
    schematic.inverterButton(2)->click();
    EXPECT_EQ(schematic.inversionText(2)->text(), "INV");
    EXPECT_EQ(schematic.levels().level(14), 0);
    EXPECT_THAT(chosen, testing::ElementsAre(LogicSchematic::firstInversionTextId + 2));
}

TEST_F(Schematic, ACancelledChoiceKeepsTheText)
{
    test::ModalVisitor cancel([](QDialog& dialog) { dialog.reject(); });
    schematic.gateButton(0)->click();
    EXPECT_EQ(schematic.operationText(0)->text(), "AND");
}

} // namespace
} // namespace zek::cfgedit
