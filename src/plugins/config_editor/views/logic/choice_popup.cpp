#include "plugins/config_editor/views/logic/choice_popup.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace zek::cfgedit {

namespace {

constexpr int visibleChoices = 4;
constexpr int scrollBarRoom = 18;
constexpr int frameRoom = 10;

class SymbolDelegate : public QStyledItemDelegate {
public:
    SymbolDelegate(QObject* parent, QSize itemSize, cChoicePopupDlg::SymbolPainter painter)
        : QStyledItemDelegate(parent), m_itemSize(itemSize), m_painter(std::move(painter))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        painter->setPen(QPen(selected ? palette.highlightedText().color() : palette.text().color(), 1));
        m_painter(*painter, option.rect, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_itemSize; }

private:
    QSize m_itemSize;
    cChoicePopupDlg::SymbolPainter m_painter;
};

} // namespace

QStringList choiceLines(const QString& choiceText)
{
    QStringList lines = choiceText.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

cChoicePopupDlg::cChoicePopupDlg(QWidget* parent, const QStringList& choices, const QRect& anchor,
                                 const QString& current, SymbolPainter painter)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), m_list(new QListWidget(this)), m_selected(current)
{
    setObjectName("choicePopup");
    const bool scrolls = choices.size() > visibleChoices;
    const int width = anchor.width() + (scrolls ? scrollBarRoom : 0);
    const int height = anchor.height() * (scrolls ? visibleChoices : int(choices.size())) + frameRoom;
    setGeometry(anchor.x(), anchor.y(), width, height);
    // The list would otherwise widen the popup to its own preferred size when it is shown.
    setFixedSize(width, height);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list->setMinimumSize(1, 1);
    layout->addWidget(m_list);
    m_list->setItemDelegate(new SymbolDelegate(m_list, anchor.size(), std::move(painter)));
    m_list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->addItems(choices);
    int preselected = 0;
    for (int row = 0; row < choices.size(); ++row) {
        if (choices[row].compare(current, Qt::CaseInsensitive) == 0) {
            preselected = row;
            break;
        }
    }
    if (!choices.isEmpty())
        m_list->setCurrentRow(preselected);
    m_list->installEventFilter(this);
    m_list->setFocus();

    // Connected after the preselection, so that only the user's own choice closes the popup.
    const auto choose = [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_selected = item->text();
        accept();
    };
    connect(m_list, &QListWidget::currentItemChanged, this, choose);
    connect(m_list, &QListWidget::itemClicked, this, choose);
}

bool cChoicePopupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            m_selected = m_list->currentItem()->text();
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zek::cfgedit
