#include "console_framework/ui/controls/form_path.h"

#include "console_framework/ui/controls/voran_dc.h"

#include <QPainter>

#include <algorithm>

namespace zek::keelson {

namespace {

/// The corners of a path from `start` to `end` that leaves and arrives heading right.
std::vector<QPoint> route(QPoint start, QPoint end)
{
    constexpr int levelTolerance = 2;
    constexpr int lead = 5;
    const int middleX = (start.x() + end.x()) / 2;
    const int middleY = (start.y() + end.y()) / 2;

    if (std::abs(start.y() - end.y()) <= levelTolerance)
        return {{start.x(), middleY}, {end.x(), middleY}};
    if (middleX >= start.x() + lead)
        return {start, {middleX, start.y()}, {middleX, end.y()}, end};

    const int outX = start.x() + lead;
    const int inX = end.x() - lead;
    return {start, {outX, start.y()}, {outX, middleY}, {inX, middleY}, {inX, end.y()}, end};
}

} // namespace

class cFormPath::Segment : public QWidget {
public:
    Segment(const cFormPath& owner, int pathIndex) : QWidget(&owner.m_form), m_owner(owner), m_pathIndex(pathIndex) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool active = m_owner.m_stateSource && m_owner.m_stateSource(m_pathIndex);
        cVoranDC::DrawConnectingLine({painter, rect(), palette()}, active);
    }

private:
    const cFormPath& m_owner;
    int m_pathIndex;
};

cFormPath::cFormPath(QWidget& form, int baseId, QPoint offset) : m_form(form), m_baseId(baseId), m_offset(offset) {}

cFormPath::~cFormPath()
{
    for (const sButtonPath& segment : m_segments)
        delete segment.widget;
}

void cFormPath::GeneratePath(const QWidget& source, const QRect& target, int percent, int halfWidth)
{
    const QRect from = rectOnForm(source).translated(m_offset);
    const QRect to = target.translated(m_offset);
    const std::vector<QPoint> corners =
        route({from.x() + from.width(), from.y() + from.height() / 2}, {to.x(), to.y() + to.height() * percent / 100});
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        addSegment(corners[corner - 1], corners[corner], halfWidth);
    ++m_pathCount;
}

void cFormPath::GeneratePath(const QWidget& source, const QWidget& target, int percent, int halfWidth)
{
    GeneratePath(source, rectOnForm(target), percent, halfWidth);
}

int cFormPath::GetStateIndexFromCtrlId(int id) const
{
    const int number = id - m_baseId;
    return number >= 0 && number < std::ssize(m_segments) ? m_segments[number].pathIndex : -1;
}

void cFormPath::InvalidateChanged(std::span<const int> oldStates, std::span<const int> newStates)
{
    const auto knownPaths = std::min(std::ssize(oldStates), std::ssize(newStates));
    for (const auto& [widget, path] : m_segments) {
        if (widget && path < knownPaths && oldStates[path] != newStates[path])
            widget->update();
    }
}

QRect cFormPath::rectOnForm(const QWidget& control) const
{
    return {control.mapTo(&m_form, QPoint()), control.size()};
}

void cFormPath::addSegment(QPoint from, QPoint to, int halfWidth)
{
    // Vertical segments also reach past their ends, to fill the corners.
    const int sideways = from.x() == to.x() ? halfWidth : 0;
    auto* segment = new Segment(*this, m_pathCount);
    segment->setObjectName(QString("path%1").arg(m_baseId + std::ssize(m_segments)));
    segment->setGeometry(QRect::span(from, to).adjusted(-sideways, -halfWidth, sideways, halfWidth));
    segment->show();
    m_segments.push_back({segment, m_pathCount});
}

} // namespace zek::keelson
