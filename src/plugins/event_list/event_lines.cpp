#include "plugins/event_list/event_lines.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zek::annalist {

namespace {

constexpr int rowsLaidOutAtOnce = 5000;
constexpr int margin = 2; // pixels on either side of the rows

} // namespace

class EventLines::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(EventLines& view) : QStyledItemDelegate(&view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const LineWrap& wrap = m_view.lineWrap();
        return {m_view.viewport()->width(), wrap.rowCount(index.data().toString()) * wrap.rowHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const LineWrap& wrap = m_view.lineWrap();
        const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setFont(m_view.font());
        painter->setPen(option.palette.color(group, QPalette::Text));
        QRect row(option.rect.left() + margin, option.rect.top(), option.rect.width() - 2 * margin, wrap.rowHeight());
        for (const QString& text : wrap.rows(index.data().toString())) {
            painter->drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs, text);
            row.translate(0, row.height());
        }
        painter->restore();
    }

private:
    EventLines& m_view;
};

EventLines::EventLines(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new Delegate(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setResizeMode(Adjust);
    setLayoutMode(Batched);
    setBatchSize(rowsLaidOutAtOnce);
    setUniformItemSizes(false);
    setWordWrap(true);
}

const LineWrap& EventLines::lineWrap() const
{
    const int width = std::max(viewport()->width() - 2 * margin, 1);
    if (!m_wrap || m_wrap->width() != width)
        m_wrap.emplace(font(), width);
    return *m_wrap;
}

QStringList EventLines::shownRows() const
{
    QStringList rows;
    if (!model())
        return rows;
    const LineWrap& wrap = lineWrap();
    for (int row = 0; row < model()->rowCount(); ++row)
        rows += wrap.rows(model()->index(row, 0).data().toString());
    return rows;
}

void EventLines::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    QListView::keyPressEvent(event);
}

void EventLines::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_wrap.reset();
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

} // namespace zek::annalist
