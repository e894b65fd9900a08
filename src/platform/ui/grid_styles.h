// Named cell styles that several grids can share, each optionally based on another.
#pragma once

#include "platform/ui/grid_style.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace zek {

/// A derived style is worked out at each look-up, so changing a base restyles every style built on it.
class GridStyles : public QObject {
    Q_OBJECT

public:
    using Change = std::function<void(GridStyle&)>;

    using QObject::QObject;

    /// Replaces any style of that name, derived or not.
    void define(const QString& name, const GridStyle& style);
    /// The base as it is at each look-up, then the change; an unknown base reads as the default style.
    void derive(const QString& name, const QString& base, Change change);
    bool contains(const QString& name) const { return m_styles.contains(name); }
    void clear();
    /// The style with the empty name stands for unknown names.
    GridStyle resolve(const QString& name) const;

signals:
    void changed();

private:
    struct Entry {
        GridStyle style;
        QString base;
        Change change;
    };

    GridStyle resolve(const QString& name, int depth) const;

    QHash<QString, Entry> m_styles;
};

} // namespace zek
