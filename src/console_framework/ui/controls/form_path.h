// Connecting lines between the controls of a form.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

namespace zek::keelson {

/// Each line segment is a child widget of the form; segment n has the id `baseId` + n.
class cFormPath {
public:
    /// Tells whether a path is active; its segments are then drawn in red.
    using StateSource = std::function<bool(int pathIndex)>;

    /// `offset` is added to all coordinates.
    cFormPath(QWidget& form, int baseId, QPoint offset = {});
    cFormPath(const cFormPath&) = delete;
    cFormPath& operator=(const cFormPath&) = delete;
    ~cFormPath();

    void setStateSource(StateSource source) { m_stateSource = std::move(source); }

    /// Adds a path from the middle of the source's right edge to the target's left edge, which it meets
    /// `percent` of the way down. Lines reach `halfWidth` pixels to each side.
    void GeneratePath(const QWidget& source, const QRect& target, int percent, int halfWidth);
    void GeneratePath(const QWidget& source, const QWidget& target, int percent, int halfWidth);

    /// The index of the path that the segment belongs to, or -1.
    int GetStateIndexFromCtrlId(int id) const;
    /// Redraws the paths whose states differ; both lists are indexed by path.
    void InvalidateChanged(std::span<const int> oldStates, std::span<const int> newStates);
    /// The number of paths.
    int GetPathIndex() const { return m_pathCount; }

private:
    class Segment;

    struct sButtonPath {
        QPointer<QWidget> widget;
        int pathIndex;
    };

    QRect rectOnForm(const QWidget& control) const;
    void addSegment(QPoint from, QPoint to, int halfWidth);

    QWidget& m_form;
    int m_baseId;
    QPoint m_offset;
    int m_pathCount = 0;
    std::vector<sButtonPath> m_segments;
    StateSource m_stateSource;
};

} // namespace zek::keelson
