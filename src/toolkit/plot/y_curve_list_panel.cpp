#include "toolkit/plot/y_curve_list_panel.h"

#include "toolkit/components/core/y_menus.h"
#include "toolkit/graph/graph_constants.h"

#include <QScopedValueRollback>

namespace zek {
namespace {

constexpr const char* cartesianMenu = "YPLOTCURVEXY";
constexpr const char* polarMenu = "YPLOTCURVEXR";

bool defineCurveMenu(const QString& name, const QString& moveToSecondAxis)
{
    return YMenus::define(name, {
                                    {"Curve &Properties...", YCommand::Properties},
                                    {},
                                    {"C&ut Curve", YCommand::Cut},
                                    {"&Copy Curve", YCommand::Copy},
                                    {},
                                    {"Copy Visible Data to Clipboard", YCommand::ClipRange},
                                    {"Copy All Data to Clipboard", YCommand::ClipAll},
                                    {},
                                    {"Move to X Axis", YCommand::ColumnLeft},
                                    {moveToSecondAxis, YCommand::ColumnRight},
                                });
}

[[maybe_unused]] const bool menusDefined =
    defineCurveMenu(cartesianMenu, "Move to Y Axis") && defineCurveMenu(polarMenu, "Move to R Axis");

} // namespace

void YCurveListPanel::exchange(YCurve& own, YCurveListPanel& otherList, YCurve& other)
{
    const QScopedValueRollback quietHere(m_exchanging, true);
    const QScopedValueRollback quietThere(otherList.m_exchanging, true);
    const int ownIndex = getIndex(&own);
    const int otherIndex = otherList.getIndex(&other);
    otherList.add(&own);
    add(&other);
    placeAt(other, ownIndex);
    otherList.placeAt(own, otherIndex);
}

void YCurveListPanel::placeAt(YCurve& curve, int index)
{
    while (getIndex(&curve) > index)
        toPrev(&curve);
}

void YCurveListPanel::componentAdded(YComponent* component)
{
    auto* curve = dynamic_cast<YCurve*>(component);
    if (!curve || m_exchanging)
        return;
    curve->setChecked(false);
    curve->setSize(curve->getSize().width(), getUnitSize());
    curve->setMenu(m_plotType == YPlotType::Polar ? polarMenu : cartesianMenu);
    actionEvent(YGraphAction::CurveAdded);
}

void YCurveListPanel::componentRemoved(YComponent* component)
{
    auto* curve = dynamic_cast<YCurve*>(component);
    if (!curve || m_exchanging)
        return;
    curve->setMenu(curve->getClassName());
    curve->setBorder(true);
    actionEvent(YGraphAction::CurveRemoved);
}

} // namespace zek
