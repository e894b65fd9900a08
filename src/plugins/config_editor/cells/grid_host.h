// What an editor grid window tells, and asks of, the view that holds it.
#pragma once

#include <QString>

namespace zek::cfgedit {

struct cGridElement;

/// Views implement what they need; the rest does nothing.
class GridHost {
public:
    virtual ~GridHost() = default;

    /// After a bound cell's value was stored, once its edit has ended.
    virtual void OnGridCellChanged(const cGridElement* /*link*/, const QString& /*text*/) {}
    /// The editor frame's `SetItemChanged`.
    virtual void itemChanged(unsigned /*bits*/) {}
    /// Whether the host keeps the grid's rows itself (the continuous-recording and PMU views).
    virtual bool storesItsGrid() const { return false; }
    /// Only for hosts that store their grid: takes one cell's text, then runs the view's data exchange.
    virtual void storeGrid(int /*row*/, int /*column*/, const QString& /*text*/) {}
    virtual void updateData() {}
    /// The name grid checks names only once the view is set up.
    virtual bool isSetUp() const { return true; }
    /// The name a row of the name grid had before.
    virtual QString previousName(int /*row*/) const { return {}; }
};

} // namespace zek::cfgedit
