#include "toolkit/graph/curves/y_curve_client.h"

#include "toolkit/components/layouts/y_form_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/graph_constants.h"

namespace zek {
namespace {

constexpr int schema = 3;
constexpr int maxCurves = 32;

} // namespace

void YCurveClient::create()
{
    setName("client");
    setLayout(std::make_unique<YFormLayout>());
}

void YCurveClient::setActiveCurve(YCurve* curve)
{
    const YVector<YCurve> curves = getCurveList();
    if (!curves.contains(curve))
        return;
    for (YCurve* entry : curves)
        entry->setChecked(entry == curve);
    toHead(curve);
    m_activeIndex = 0;
    layoutAll();
    invalidate();
}

void YCurveClient::setMaximumCurves(int count)
{
    if (count >= 1 && count <= maxCurves)
        m_maximumCurves = count;
}

void YCurveClient::setMinimumCurves(int count)
{
    if (count >= 0 && count <= m_maximumCurves)
        m_minimumCurves = count;
}

QSize YCurveClient::getMinimumSize() const
{
    return getLayout()->minimumLayoutSize(*this).expandedTo(gridSize(4, 1));
}

bool YCurveClient::canContain(const YComponent& component) const
{
    return dynamic_cast<const YCurve*>(&component) && !isAtMaximum();
}

void YCurveClient::componentAdded(YComponent* component)
{
    if (auto* curve = dynamic_cast<YCurve*>(component)) {
        curve->setBorder(m_showBorders);
        curve->setIconVisible(m_showIcons);
        setActiveCurve(curve);
    }
    actionEvent(YGraphAction::ComponentAdded);
}

void YCurveClient::componentRemoved(YComponent* component)
{
    auto* curve = dynamic_cast<YCurve*>(component);
    if (curve && !getCurveList().isEmpty())
        curve->setBorder(true);
    actionEvent(YGraphAction::ComponentRemoved);
}

bool YCurveClient::onCommand(YEvent& event)
{
    auto* curve = event.arg == 0 ? dynamic_cast<YCurve*>(event.source) : nullptr;
    const bool copiesRange = event.isAction(YGraphAction::ClipRange);
    const bool copies = copiesRange || event.isAction(YGraphAction::ClipAll);
    if (!curve || !(copies || event.isAction(YGraphAction::Activate)))
        return YPanel::onCommand(event);

    setActiveCurve(curve);
    if (copies) {
        YEvent command(event);
        command.arg = copiesRange ? YGraphCommand::CopyCurveRange : YGraphCommand::CopyCurve;
        actionEvent(command);
    } else {
        actionEvent(YGraphAction::ComponentActivated);
    }
    return true;
}

void YCurveClient::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* client = dynamic_cast<const YCurveClient*>(&other)) {
        m_activeIndex = client->m_activeIndex;
        m_maximumCurves = client->m_maximumCurves;
        m_minimumCurves = client->m_minimumCurves;
        m_autoColoring = client->m_autoColoring;
        m_showIcons = client->m_showIcons;
    }
}

void YCurveClient::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    const int stored = archive.ioSchema(schema);
    if (stored >= 1) {
        archive.io(m_activeIndex);
        setMaximumCurves(ioValue(archive, m_maximumCurves));
        setMinimumCurves(ioValue(archive, m_minimumCurves));
    }
    if (stored == 2)
        ioFlags(archive, {&m_autoColoring});
    else if (stored >= 3)
        ioFlags(archive, {&m_autoColoring, &m_showIcons});
}

} // namespace zek
