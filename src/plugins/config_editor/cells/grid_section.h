// The cell bindings of one model class, and how they move values between the model and grids or forms.
#pragma once

#include "config_model/rules/class_table.h"
#include "plugins/config_editor/cells/grid_element.h"
#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/section_layout.h"

#include <QMetaObject>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zek {
class GridModel;
}

namespace zek::cfgedit {

class CellForm;

class cGridSection {
public:
    /// The view classes are those the configuration tree shows an object of this class in, one for each tree.
    cGridSection(voran::eVoranCfgClass modelClass, QString viewClass1, QString viewClass2, SectionLayout layout);
    cGridSection(const cGridSection&) = delete;
    cGridSection& operator=(const cGridSection&) = delete;
    virtual ~cGridSection();

    /// Appends a binding, in layout order, and gives it back.
    template <typename Entry, typename... Args>
    Entry& add(Args&&... args)
    {
        auto entry = std::make_unique<Entry>(std::forward<Args>(args)...);
        Entry& added = *entry;
        append(std::move(entry));
        return added;
    }
    cGridEntry& append(std::unique_ptr<cGridEntry> entry);

    /// A change of any binding of the source member refreshes every binding of the target member; a member linked
    /// to itself refreshes its other bindings. Each target is linked once.
    void LinkEntries(const QString& sourceMember, const QString& targetMember);

    voran::eVoranCfgClass modelClass() const { return m_modelClass; }
    const QString& viewClass(bool channelTree) const { return channelTree ? m_viewClass2 : m_viewClass1; }
    const SectionLayout& layout() const { return m_layout; }
    const std::vector<std::unique_ptr<cGridEntry>>& entries() const { return m_entries; }

    cGridEntry* FindByControl(int controlId) const;
    /// The numbers that the form's bindings name and that the view has no control for: each a field that would be
    /// neither shown nor stored. Empty when every binding finds its control.
    std::vector<int> missingControls(const std::function<QWidget*(int)>& control) const;
    cGridEntry* FindByMember(const QString& member) const;
    /// The first binding of the grid block; null when the section has none.
    const cGridEntry* firstBlockEntry() const;

    // Grids of model objects: two header rows (columns), then one object a row (column), from column (row) 2 on.
    void BuildColumnHeaders(GridModel& grid, int& nextIndex);
    void BuildRowHeaders(GridModel& grid, int& nextIndex);
    void FillRow(voran::CFiler& model, GridModel& grid, int row);
    void FillColumn(voran::CFiler& model, GridModel& grid, int column);

    // Forms: every binding with a control.
    void LoadForm(voran::CFiler& model, CellForm& form);
    /// ORs the result bits into `result`; tells the form's frame of a change. Takes nothing, and is false, while a
    /// control still shows what its field refused, which is then said again and given the focus.
    [[nodiscard]] bool SaveForm(voran::CFiler& model, CellForm& form, unsigned& result);
    [[nodiscard]] bool HoldsRefused(voran::CFiler& model, CellForm& form) const;
    void EnableControls(CellForm& form, bool enable);
    void ConvertFormUnits(voran::CFiler& model, CellForm& form, int mode);

    // Forms with a grid block: the bindings before the block are controls, the block's are cells, row by row.
    void LoadFormGrid(voran::CFiler& model, CellForm& form, GridModel& grid);
    /// As `SaveForm`.
    [[nodiscard]] bool SaveFormGrid(voran::CFiler& model, CellForm& form, GridModel& grid, unsigned& result);
    void EnableFormControls(CellForm& form, bool enable);
    void ConvertFormGridUnits(voran::CFiler& model, CellForm& form, GridModel& grid, int mode);
    /// A control for a binding before the block (row and column 0), else null with the cell of the block.
    QWidget* LocateEntry(const cGridEntry& entry, CellForm& form, int& row, int& column) const;

    void SetUnitsMode(int mode);
    void SetSystemFrequency(int hertz);

    /// The binding and object that a cell filled by a section carries; null for any other cell.
    static const cGridElement* elementAt(const GridModel& grid, int row, int column);
    /// Makes the cell show the binding's text for the object, with the look its state asks for.
    void fillCell(voran::CFiler& model, cGridEntry& entry, GridModel& grid, int row, int column);
    /// Item pairs alive for that grid; they are replaced cell by cell and dropped at each header build.
    std::size_t temporariesOf(const GridModel& grid) const;

private:
    void buildHeaders(GridModel& grid, int& nextIndex, bool alongColumns);
    /// The cells of the block, in the order they are filled.
    std::vector<std::pair<cGridEntry*, std::pair<int, int>>> blockCells() const;
    void dropTemporaries(const GridModel& grid);

    voran::eVoranCfgClass m_modelClass;
    QString m_viewClass1;
    QString m_viewClass2;
    SectionLayout m_layout;
    std::vector<std::unique_ptr<cGridEntry>> m_entries;
    /// By grid, then by cell.
    std::map<const GridModel*, std::map<std::pair<int, int>, std::unique_ptr<cGridElement>>> m_temporaries;
    /// Drops a grid's item pairs when the grid goes away.
    std::map<const GridModel*, QMetaObject::Connection> m_watches;
};

} // namespace zek::cfgedit
