#include "plugins/config_editor/cells/grid_section.h"

#include "config_model/functions/all_functions.h"
#include "platform/ui/grid_model.h"
#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/control_text.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr int headerRows = 2;

QColor faceColour()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor windowColour()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

void growTo(GridModel& grid, int row, int column)
{
    if (row >= grid.rowCount() || column >= grid.columnCount())
        grid.setSize(std::max(grid.rowCount(), row + 1), std::max(grid.columnCount(), column + 1));
}

void writeHeader(GridModel& grid, int row, int column, const QString& text)
{
    growTo(grid, row, column);
    grid.setValue(row, column, text);
    grid.setCellLook(row, column, {.readOnly = true, .backColor = faceColour()});
}

/// The text and enabling of one control from its binding.
void loadControl(cGridEntry& entry, CFiler& model, CellForm& form, QWidget* control, bool unassignedWhenMissing)
{
    QString text;
    unsigned state = 0;
    entry.GetText(model, text, state);
    const std::optional<QStringList> choices = entry.GetChoiceList(model, form.cellContext());
    if (choices && qobject_cast<QComboBox*>(control)) {
        if (!fillChoices(control, *choices, text) && unassignedWhenMissing)
            text = cell_text::unassigned;
        limitLength(control, entry.GetMaxLength());
    } else if (entry.valueType() != GE_TYPE_BOOL) {
        limitLength(control, entry.GetMaxLength());
    }
    if (state & NotApplicable)
        control->setEnabled(false);
    else if (state & Applicable)
        control->setEnabled(true);
    setControlText(control, text);
}

void recomputeInputMasks(CFiler& model)
{
    if (auto* summation = dynamic_cast<CSummationCfg*>(&model))
        summation->InitializeInputMasks();
    else if (auto* sequence = dynamic_cast<CSequenceCfg*>(&model))
        sequence->InitializeInputMasks();
}

std::optional<cScale> validScaleOf(CFiler& model)
{
    const auto* function = dynamic_cast<const CPhasor*>(&model);
    if (!function)
        return std::nullopt;
    std::optional<cScale> scale = function->GetpScale();
    return scale && scale->IsValid() ? scale : std::nullopt;
}

/// Converts the text of each form control that an entry binds; with `formOnly`, only those before the grid block.
void convertControlUnits(const std::vector<std::unique_ptr<cGridEntry>>& entries, CFiler& model, CellForm& form,
                         const cScale& scale, int mode, bool formOnly)
{
    for (const auto& entry : entries) {
        if (formOnly && (entry->flags() & GridBlock))
            break;
        QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr;
        if (!control)
            continue;
        QString text = controlText(control);
        if (entry->ConvertUnits(model, scale, text, mode) & Changed)
            setControlText(control, text);
    }
}

/// A typing that its field refused as the form was saved, though the control was never left, stays in the control,
/// said, and stops the save until it is mended.
bool keepsRefused(cGridEntry& entry, QWidget& control, const QString& held, unsigned bits, CFiler& model)
{
    const QString typed = controlText(&control);
    if ((bits & Accepted) || typed.trimmed() == held.trimmed() || !isTyped(&control) || !control.isEnabled())
        return false;
    markRefused(&control, typed);
    entry.SayRefused(control, typed, model);
    control.setFocus();
    return true;
}

QString heldText(cGridEntry& entry, CFiler& model)
{
    QString held;
    unsigned ignored = 0;
    entry.GetText(model, held, ignored);
    return held;
}

} // namespace

cGridSection::cGridSection(eVoranCfgClass modelClass, QString viewClass1, QString viewClass2, SectionLayout layout)
    : m_modelClass(modelClass), m_viewClass1(std::move(viewClass1)), m_viewClass2(std::move(viewClass2)),
      m_layout(layout)
{
}

cGridSection::~cGridSection()
{
    for (const auto& [grid, watch] : m_watches)
        QObject::disconnect(watch);
}

cGridEntry& cGridSection::append(std::unique_ptr<cGridEntry> entry)
{
    m_entries.push_back(std::move(entry));
    return *m_entries.back();
}

void cGridSection::LinkEntries(const QString& sourceMember, const QString& targetMember)
{
    cGridEntry* source = FindByMember(sourceMember);
    if (!source)
        return;
    for (const auto& entry : m_entries) {
        if (entry.get() == source || entry->member().key() != targetMember)
            continue;
        if (std::ranges::find(source->linkedEntries(), entry.get()) == source->linkedEntries().end())
            source->addLink(*entry);
    }
}

cGridEntry* cGridSection::FindByControl(int controlId) const
{
    for (const auto& entry : m_entries) {
        if (entry->controlId() == controlId)
            return entry.get();
    }
    return nullptr;
}

std::vector<int> cGridSection::missingControls(const std::function<QWidget*(int)>& control) const
{
    std::vector<int> missing;
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            break;
        if (entry->controlId() != 0 && !control(entry->controlId()))
            missing.push_back(entry->controlId());
    }
    return missing;
}

cGridEntry* cGridSection::FindByMember(const QString& member) const
{
    for (const auto& entry : m_entries) {
        if (entry->member().key() == member)
            return entry.get();
    }
    return nullptr;
}

const cGridEntry* cGridSection::firstBlockEntry() const
{
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            return entry.get();
    }
    return nullptr;
}

void cGridSection::dropTemporaries(const GridModel& grid)
{
    m_temporaries.erase(&grid);
}

std::size_t cGridSection::temporariesOf(const GridModel& grid) const
{
    const auto found = m_temporaries.find(&grid);
    return found != m_temporaries.end() ? found->second.size() : 0;
}

void cGridSection::buildHeaders(GridModel& grid, int& nextIndex, bool alongColumns)
{
    dropTemporaries(grid);
    grid.clearMerges();
    grid.setSize(0, 0);
    grid.setSize(alongColumns ? headerRows : 0, alongColumns ? 0 : headerRows);
    nextIndex = 1;

    const auto cell = [alongColumns](int header, int place) {
        return alongColumns ? std::pair{header, place} : std::pair{place, header};
    };
    const auto write = [&](int header, int place, const QString& text) {
        const auto [row, column] = cell(header, place);
        writeHeader(grid, row, column, text);
    };
    const auto merge = [&](int header, int place, int headers, int places) {
        const auto [row, column] = cell(header, place);
        grid.mergeCells(alongColumns ? GridMerge{row, column, headers, places}
                                     : GridMerge{row, column, places, headers});
    };

    int place = headerRows;
    int groupStart = -1;
    const auto closeGroup = [&] {
        if (groupStart >= 0 && place - groupStart > 1)
            merge(0, groupStart, 1, place - groupStart);
        groupStart = -1;
    };
    for (const auto& entry : m_entries) {
        const bool shown = entry->isShown();
        if (entry->flags() & EndsGroup)
            closeGroup();
        if (!shown)
            continue;
        if (entry->groupCaption() != 0) {
            closeGroup();
            groupStart = place;
            write(0, place, editorText(static_cast<int>(entry->groupCaption())));
        }
        write(1, place, editorText(entry->columnCaption()));
        if (entry->groupCaption() == 0 && groupStart < 0) {
            write(0, place, editorText(entry->columnCaption()));
            merge(0, place, 2, 1);
        }
        ++place;
    }
    closeGroup();
    nextIndex = headerRows;
}

void cGridSection::BuildColumnHeaders(GridModel& grid, int& nextIndex)
{
    buildHeaders(grid, nextIndex, true);
}

void cGridSection::BuildRowHeaders(GridModel& grid, int& nextIndex)
{
    buildHeaders(grid, nextIndex, false);
}

void cGridSection::fillCell(CFiler& model, cGridEntry& entry, GridModel& grid, int row, int column)
{
    growTo(grid, row, column);
    if (!m_watches.contains(&grid)) {
        m_watches[&grid] = QObject::connect(&grid, &QObject::destroyed, [this, key = &grid] {
            m_temporaries.erase(key);
            m_watches.erase(key);
        });
    }
    auto& pair = m_temporaries[&grid][{row, column}];
    pair = std::make_unique<cGridElement>(cGridElement{&entry, &model});

    QString text;
    unsigned state = 0;
    const int alignment = entry.GetText(model, text, state);
    GridCellLook look;
    if (state & NotApplicable) {
        look.readOnly = true;
        look.backColor = faceColour();
    } else if (state & Applicable) {
        look.readOnly = false;
        look.backColor = windowColour();
    }
    if (alignment == 1)
        look.alignment = Qt::AlignCenter;
    grid.setCellStyle(row, column, entry.style());
    grid.setCellLook(row, column, look);
    grid.setCellData(row, column, QVariant::fromValue(static_cast<const cGridElement*>(pair.get())));
    grid.setValue(row, column, text);
}

const cGridElement* cGridSection::elementAt(const GridModel& grid, int row, int column)
{
    const QVariant data = grid.cellData(row, column);
    return data.canConvert<const cGridElement*>() ? data.value<const cGridElement*>() : nullptr;
}

void cGridSection::FillRow(CFiler& model, GridModel& grid, int row)
{
    int column = headerRows;
    for (const auto& entry : m_entries) {
        if (entry->isShown())
            fillCell(model, *entry, grid, row, column++);
    }
}

void cGridSection::FillColumn(CFiler& model, GridModel& grid, int column)
{
    int row = headerRows;
    for (const auto& entry : m_entries) {
        if (entry->isShown())
            fillCell(model, *entry, grid, row++, column);
    }
}

void cGridSection::LoadForm(CFiler& model, CellForm& form)
{
    for (const auto& entry : m_entries) {
        if (QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr)
            loadControl(*entry, model, form, control, false);
    }
}

bool cGridSection::HoldsRefused(CFiler& model, CellForm& form) const
{
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            break;
        QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr;
        if (const std::optional<QString> typed = refusedText(control)) {
            entry->SayRefused(*control, *typed, model);
            control->setFocus();
            return true;
        }
    }
    return false;
}

bool cGridSection::SaveForm(CFiler& model, CellForm& form, unsigned& result)
{
    if (HoldsRefused(model, form))
        return false;
    for (const auto& entry : m_entries) {
        QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr;
        if (!control)
            continue;
        const QString held = heldText(*entry, model);
        QString text = controlText(control);
        const unsigned bits = entry->SetText(model, text, &model);
        if (keepsRefused(*entry, *control, held, bits, model))
            return false;
        result |= bits;
        if (bits & Normalised)
            setControlText(control, text);
        if (bits & NameChanged)
            recomputeInputMasks(model);
    }
    if (result & Changed)
        form.itemChanged(result);
    return true;
}

void cGridSection::EnableControls(CellForm& form, bool enable)
{
    for (const auto& entry : m_entries) {
        if (QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr)
            control->setEnabled(enable);
    }
}

void cGridSection::ConvertFormUnits(CFiler& model, CellForm& form, int mode)
{
    const std::optional<cScale> scale = validScaleOf(model);
    if (!scale)
        return;
    convertControlUnits(m_entries, model, form, *scale, mode, false);
}

std::vector<std::pair<cGridEntry*, std::pair<int, int>>> cGridSection::blockCells() const
{
    std::vector<std::pair<cGridEntry*, std::pair<int, int>>> cells;
    const int capacity = m_layout.blockRows * m_layout.blockColumns;
    bool inBlock = false;
    for (const auto& entry : m_entries) {
        inBlock = inBlock || (entry->flags() & GridBlock);
        if (!inBlock)
            continue;
        const int at = static_cast<int>(cells.size());
        if (at >= capacity)
            break;
        cells.push_back({entry.get(),
                         {m_layout.blockFirstRow + at / m_layout.blockColumns,
                          m_layout.blockFirstColumn + at % m_layout.blockColumns}});
    }
    return cells;
}

void cGridSection::LoadFormGrid(CFiler& model, CellForm& form, GridModel& grid)
{
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            break;
        if (QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr)
            loadControl(*entry, model, form, control, true);
    }
    for (const auto& [entry, cell] : blockCells()) {
        const auto [row, column] = cell;
        fillCell(model, *entry, grid, row, column);
        // Cells of a block bound to no control of their own (the trend, the meter groups) still head their columns.
        if (row == m_layout.blockFirstRow && entry->columnCaption() > 0)
            writeHeader(grid, row - 1, column, editorText(entry->columnCaption()));
        if (column == m_layout.blockFirstColumn && entry->groupCaption() != 0)
            writeHeader(grid, row, column - 1, editorText(static_cast<int>(entry->groupCaption())));
    }
}

bool cGridSection::SaveFormGrid(CFiler& model, CellForm& form, GridModel& grid, unsigned& result)
{
    if (HoldsRefused(model, form))
        return false;
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            break;
        if (QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr) {
            const QString held = heldText(*entry, model);
            QString text = controlText(control);
            const unsigned bits = entry->SetText(model, text, &model);
            if (keepsRefused(*entry, *control, held, bits, model))
                return false;
            result |= bits;
        }
    }
    for (const auto& [entry, cell] : blockCells()) {
        QString text = grid.value(cell.first, cell.second);
        result |= entry->SetText(model, text, &model);
    }
    return true;
}

void cGridSection::EnableFormControls(CellForm& form, bool enable)
{
    for (const auto& entry : m_entries) {
        if (entry->flags() & GridBlock)
            break;
        if (QWidget* control = entry->controlId() ? form.control(entry->controlId()) : nullptr)
            control->setEnabled(enable);
    }
}

void cGridSection::ConvertFormGridUnits(CFiler& model, CellForm& form, GridModel& grid, int mode)
{
    const std::optional<cScale> scale = validScaleOf(model);
    if (!scale)
        return;
    convertControlUnits(m_entries, model, form, *scale, mode, true);
    for (const auto& [entry, cell] : blockCells()) {
        QString text = grid.value(cell.first, cell.second);
        if (entry->ConvertUnits(model, *scale, text, mode) & Changed)
            grid.setValue(cell.first, cell.second, text);
    }
}

QWidget* cGridSection::LocateEntry(const cGridEntry& entry, CellForm& form, int& row, int& column) const
{
    row = 0;
    column = 0;
    for (const auto& [blockEntry, cell] : blockCells()) {
        if (blockEntry == &entry) {
            row = cell.first;
            column = cell.second;
            return nullptr;
        }
    }
    return entry.controlId() ? form.control(entry.controlId()) : nullptr;
}

void cGridSection::SetUnitsMode(int mode)
{
    for (const auto& entry : m_entries)
        entry->SetUnitsMode(mode);
}

void cGridSection::SetSystemFrequency(int hertz)
{
    for (const auto& entry : m_entries)
        entry->SetSystemFrequency(hertz);
}

} // namespace zek::cfgedit
