#include "plugins/config_editor/cells/voran_grid_wnd.h"

#include "config_model/group/element_name.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "platform/ui/in_place_edit.h"
#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/grid_section.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

namespace {

/// Value types whose cells get their choice list from the binding.
bool offersChoices(int valueType)
{
    return valueType == GE_TYPE_NONE || valueType == GE_TYPE_BYTE || valueType == GE_TYPE_UINT ||
           valueType > GE_TYPE_UINT;
}

/// The background of a cell that shows a typing its field refused.
const QColor refusedColour{255, 214, 214};
/// Its frame, which the selection does not cover while the cell is current.
const QColor refusedFrameColour{200, 0, 0};

} // namespace

cVoranGridWnd::cVoranGridWnd(GridHost* host, QWidget* parent) : Grid(parent), m_host(host)
{
    cells().setStoreHook([this](int row, int column, const QString& text, GridModel::Origin origin) {
        return storeCell(row, column, text, origin);
    });
    cells().setChoicesHook([this](int row, int column) { return choicesOf(row, column); });
    setEditLengthHook([this](int row, int column) { return editLengthOf(row, column); });
}

int cVoranGridWnd::editLengthOf(int row, int column) const
{
    const cGridElement* link = cGridSection::elementAt(cells(), row, column);
    return link && link->entry ? link->entry->GetMaxLength() : 0;
}

std::optional<QStringList> cVoranGridWnd::choicesOf(int row, int column) const
{
    const cGridElement* link = cGridSection::elementAt(cells(), row, column);
    if (!link || !offersChoices(link->entry->valueType()))
        return std::nullopt;
    return link->entry->GetChoiceList(*link->model, link->model);
}

std::optional<QString> cVoranGridWnd::storeCell(int row, int column, const QString& typed, GridModel::Origin origin)
{
    const cGridElement* found = cGridSection::elementAt(cells(), row, column);
    if (!found)
        return typed;
    const cGridElement link = *found;
    QString previous;
    unsigned state = 0;
    link.entry->GetText(*link.model, previous, state);
    QString text = typed;
    const unsigned bits = link.entry->SetText(*link.model, text, link.model);
    if (!(bits & Accepted))
        return keepRefused(row, column, link, typed, previous, origin);
    forgetRefused(row, column);
    const QString kept = (bits & Normalised) ? text : typed;
    if (bits & Changed) {
        // The cell shows its new value before the cells linked to it are worked out.
        cells().setValue(row, column, kept);
        refreshLinkedCells(link, row, column);
        if (m_host)
            m_host->OnGridCellChanged(&link, kept);
    }
    refile(link, bits);
    if ((bits & Changed) && m_host)
        m_host->itemChanged(bits);
    return kept;
}

QString cVoranGridWnd::keepRefused(int row, int column, const cGridElement& link, const QString& typed,
                                   const QString& previous, GridModel::Origin origin)
{
    if (origin == GridModel::Origin::Program || typed.trimmed() == previous.trimmed()) {
        forgetRefused(row, column);
        return previous;
    }
    if (origin == GridModel::Origin::Dropped || !cells().choicesAt(row, column).isEmpty()) {
        // A choice or a drop that the cell refuses goes back to the value that it holds: the user typed none of it.
        forgetRefused(row, column);
        // The box is read beside the cell, which already shows what it holds.
        cells().setValue(row, column, previous);
        sayRefusedLater(link, typed, false);
        return previous;
    }
    // The same typing stored again, as when the view closes an editor that it opened on the cell, is nothing new.
    if (const Refused* held = refusedAt(row, column); held && held->typed == typed)
        return typed;
    // The typing stays where the user sees it, and the view keeps its object until it is mended.
    const GridCellLook before = refusedAt(row, column) ? m_refused[{row, column}].look : cells().cellLook(row, column);
    m_refused[{row, column}] = {link.entry, link.model, typed, before};
    GridCellLook look = before;
    look.backColor = refusedColour;
    cells().setCellLook(row, column, look);
    cells().setValue(row, column, typed);
    sayRefusedLater(link, typed, true);
    return typed;
}

void cVoranGridWnd::sayRefusedLater(const cGridElement& link, const QString& typed, bool keptTyping)
{
    QString kept;
    unsigned ignored = 0;
    link.entry->GetText(*link.model, kept, ignored);
    const QString field = editorText(link.entry->columnCaption());
    // A store is made while the view opens and closes its editors, as a click on another cell does; a box shown
    // amid that work runs events that close the editor being opened under the view. So it waits for that work to end,
    // and says nothing that a command which met the refusal has said meanwhile.
    QTimer::singleShot(0, this,
                       [this, field, typed, kept, keptTyping] { sayRefused(*this, field, typed, kept, keptTyping); });
}

void cVoranGridWnd::forgetRefused(int row, int column)
{
    const auto found = m_refused.find({row, column});
    if (found == m_refused.end())
        return;
    if (refusedAt(row, column))
        cells().setCellLook(row, column, found->second.look);
    m_refused.erase(found);
}

const cVoranGridWnd::Refused* cVoranGridWnd::refusedAt(int row, int column) const
{
    const auto found = m_refused.find({row, column});
    if (found == m_refused.end())
        return nullptr;
    const cGridElement* link = cGridSection::elementAt(cells(), row, column);
    const Refused& refused = found->second;
    if (!link || link->entry != refused.entry || link->model != refused.model ||
        cells().value(row, column) != refused.typed)
        return nullptr;
    return &refused;
}

bool cVoranGridWnd::HoldsRefused()
{
    for (auto at = m_refused.begin(); at != m_refused.end();) {
        const auto [row, column] = at->first;
        if (!refusedAt(row, column)) {
            // Filled afresh or typed over since.
            at = m_refused.erase(at);
            continue;
        }
        const cGridElement& link = *cGridSection::elementAt(cells(), row, column);
        link.entry->SayRefused(*this, at->second.typed, *link.model, true);
        setCurrentIndex(cells().index(row, column));
        setFocus();
        return true;
    }
    return false;
}

void cVoranGridWnd::refreshLinkedCells(const cGridElement& edited, int row, int column)
{
    // Each cell is worked out once an edit, however many links lead to it.
    std::set<std::pair<int, int>> refreshed{{row, column}};
    std::vector<const cGridEntry*> pending{edited.entry};
    while (!pending.empty()) {
        const cGridEntry* source = pending.back();
        pending.pop_back();
        for (const cGridEntry* linked : source->linkedEntries()) {
            for (int r = 0; r < cells().rowCount(); ++r) {
                for (int c = 0; c < cells().columnCount(); ++c) {
                    const cGridElement* other = cGridSection::elementAt(cells(), r, c);
                    if (!other || other->entry != linked || other->model != edited.model)
                        continue;
                    // A typing that the cell refused stays for the user to mend, whatever its links say.
                    if (!refreshed.insert({r, c}).second || refusedAt(r, c))
                        continue;
                    QString before = cells().value(r, c);
                    refreshCell(r, c, *other);
                    if (cells().value(r, c) != before)
                        pending.push_back(linked);
                }
            }
        }
    }
}

int cVoranGridWnd::refreshesOf(int row, int column) const
{
    const auto found = m_refreshesByCell.find({row, column});
    return found != m_refreshesByCell.end() ? found->second : 0;
}

void cVoranGridWnd::resetRefreshedCells()
{
    m_refreshes = 0;
    m_refreshesByCell.clear();
}

void cVoranGridWnd::refreshCell(int row, int column, const cGridElement& link)
{
    ++m_refreshes;
    ++m_refreshesByCell[{row, column}];
    QString text = cells().value(row, column);
    unsigned state = 0;
    link.entry->Refresh(*link.model, text, state);
    cells().setValue(row, column, text);
    GridCellLook look = cells().cellLook(row, column);
    if (state & NotApplicable) {
        look.readOnly = true;
        look.backColor = QGuiApplication::palette().color(QPalette::Button);
    } else if (state & Applicable) {
        look.readOnly = false;
        look.backColor = QGuiApplication::palette().color(QPalette::Base);
    }
    cells().setCellLook(row, column, look);
}

void cVoranGridWnd::refile(const cGridElement& link, unsigned bits)
{
    if (!(bits & (ChannelChanged | NameChanged | ElementChanged)))
        return;
    auto* function = dynamic_cast<CPhasor*>(link.model);
    cVoranDspCfg* group = function ? function->GetParent() : nullptr;
    // A working copy is listed nowhere; its view files the function when it saves it.
    if (!group ||
        std::ranges::none_of(group->functions(), [function](const auto& owned) { return owned.get() == function; }))
        return;
    function->UpdateType();
    if (bits & ChannelChanged)
        group->ModifyChannelNumber(*function);
}

void cVoranGridWnd::paintEvent(QPaintEvent* event)
{
    Grid::paintEvent(event);
    if (m_refused.empty())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(refusedFrameColour, 2));
    painter.setBrush(Qt::NoBrush);
    for (const auto& [place, refused] : m_refused) {
        if (refusedAt(place.first, place.second))
            painter.drawRect(visualRect(cells().index(place.first, place.second)).adjusted(1, 1, -1, -1));
    }
}

void cVoranGridWnd::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && parentWidget() &&
        !isEditingInPlace(*this)) {
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        QWidget* next = forward ? nextInFocusChain() : previousInFocusChain();
        while (
            next && next != this &&
            (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled() || isAncestorOf(next)))
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next && next != this)
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return;
    }
    Grid::keyPressEvent(event);
}

} // namespace zek::cfgedit
