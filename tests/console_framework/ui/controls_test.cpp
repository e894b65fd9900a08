#include "console_framework/ui/controls/edit_folder_name.h"
#include "console_framework/ui/controls/edit_phone_number.h"
#include "console_framework/ui/controls/form_path.h"
#include "console_framework/ui/controls/form_resize.h"
#include "console_framework/ui/controls/label.h"
#include "console_framework/ui/controls/logic_symbols.h"
#include "support/sandbox.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace zek::keelson {
namespace {

template <typename Edit>
QString typed(const QString& keys)
{
    Edit edit;
    QTest::keyClicks(&edit, keys);
    return edit.text();
}

QWidget* addChild(QWidget& form, const QRect& place)
{
    auto* child = new QWidget(&form);
    child->setGeometry(place);
    return child;
}

TEST(Controls, EditFieldsFilterWhatIsTyped)
{
    EXPECT_EQ(typed<cEditFolderName>("/home//a.b/*c d_?"), "/home/a.b/c d_");
    EXPECT_EQ(typed<cEditFolderName>(":c:\\a\\\\b:"), "c:\\a\\b");
    EXPECT_EQ(typed<cEditPhoneNumber>("x(204) 5a5-1t ext 9"), "(204) 55-1 ext 9");
}

TEST(Controls, ALabelTakesThePlaceOfAField)
{
    QWidget form;
    auto* field = new QLineEdit("60", &form);
    field->setObjectName("frequency");
    field->setGeometry(10, 10, 100, 30);

    const CLabel* label = CLabel::BoldFromEdit(form, "frequency");
    EXPECT_EQ(form.findChildren<QWidget*>("frequency").size(), 1);
    EXPECT_EQ(label->text(), "60");
    EXPECT_EQ(label->geometry(), QRect(18, 15, 84, 20));
    EXPECT_TRUE(label->font().bold());
}

TEST(Controls, ChildrenFollowTheirFormDownToItsMinimum)
{
    const std::pair<unsigned, QRect> cases[] = {
        {0, {100, 50, 40, 20}},
        {MoveWithRight | MoveWithBottom, {300, 150, 40, 20}},
        {StretchToRight | StretchToBottom, {100, 50, 240, 120}},
        {StretchToMiddle, {100, 50, 140, 20}},
        {FillRightHalf, {200, 50, 140, 20}},
        {MoveWithMiddle, {200, 50, 40, 20}},
    };
    for (const auto& [rules, expected] : cases) {
        QWidget form;
        form.resize(400, 200);
        const QRect designed(100, 50, 40, 20);
        QWidget* child = addChild(form, designed);
        cFormResize resizer;
        resizer.SetParent(form, FollowWidth | FollowHeight);
        resizer.SetMinSizeNoScroll(form.size());
        resizer.AddChildWnd(child, rules);

        form.resize(600, 300);
        resizer.MoveChildren();
        EXPECT_EQ(child->geometry(), expected) << rules;
        form.resize(300, 100);
        resizer.MoveChildren();
        EXPECT_EQ(child->geometry(), designed) << rules;

        delete child;
        resizer.MoveChildren();
    }
}

TEST(Controls, PathsHaveOneThreeOrFiveSegments)
{
    QWidget form;
    const QWidget* source = addChild(form, {100, 40, 50, 20});
    cFormPath paths(form, 500);
    for (const QRect target : {QRect(200, 41, 50, 20), QRect(200, 100, 50, 20), QRect(20, 100, 50, 20)})
        paths.GeneratePath(*source, target, 50, 1);

    std::vector<int> pathOfSegment;
    for (int id = 499; id <= 509; ++id)
        pathOfSegment.push_back(paths.GetStateIndexFromCtrlId(id));
    EXPECT_EQ(pathOfSegment, (std::vector{-1, 0, 1, 1, 1, 2, 2, 2, 2, 2, -1}));
}

TEST(Controls, GatesMeetTheirWiresAtFixedHeights)
{
    for (unsigned gate = LogicAnd; gate <= LogicXnor; ++gate) {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawLogicSymbol(painter, image.rect(), gate);
        for (const QPoint wire : {QPoint(0, 12), QPoint(0, 28), QPoint(79, 20)})
            EXPECT_LT(qGray(image.pixel(wire)), 64) << gate;
    }
}

} // namespace
} // namespace zek::keelson
