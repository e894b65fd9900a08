#include "support/desktop/inspector/visible_controls.h"

#include "support/desktop/inspector/drawn_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonObject>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <QWindow>

namespace zek::test {
namespace {

QString withoutMnemonic(QString caption)
{
    for (qsizetype at = caption.indexOf('&'); at >= 0; at = caption.indexOf('&', at + 1))
        caption.remove(at, 1);
    return caption.section('\t', 0, 0);
}

QString textOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        return withoutMnemonic(label->text());
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant value = widget.property(property); value.isValid())
            return value.toString();
    }
    return widget.windowTitle();
}

/// Styles take a click on a check box or radio button only on its mark and text, not on the room behind them.
QRect sensitiveArea(const QWidget& widget)
{
    const QRect visible = widget.isWindow() ? widget.rect() : widget.visibleRegion().boundingRect();
    if (widget.inherits("QCheckBox") || widget.inherits("QRadioButton"))
        return visible & QRect(0, 0, widget.sizeHint().width(), widget.height());
    return visible.isEmpty() ? widget.rect() : visible;
}

bool isBlockedByDialog(const QWidget& window)
{
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog != &window && window.windowType() != Qt::Popup;
}

class Collector {
public:
    void addWidget(const QWidget& widget);

    QJsonArray controls;

private:
    void add(const QWidget& owner, const QRect& area, QJsonObject control);
    void addRows(const QAbstractItemView& view, const QModelIndex& parent);
    template <class Menu>
    void addActions(const Menu& menu);
    void addTabs(const QTabBar& bar);
};

/// `area` is in the coordinates of `owner`.
void Collector::add(const QWidget& owner, const QRect& area, QJsonObject control)
{
    const QWidget& window = *owner.window();
    const qreal ratio = owner.devicePixelRatioF();
    const QPoint corner = owner.mapToGlobal(area.topLeft()) * ratio;
    const QSize size = area.size() * ratio;
    QJsonArray inside;
    for (const QWidget* widget = &owner; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        inside.append(widget->objectName());
        inside.append(QString(widget->metaObject()->className()).section("::", -1));
    }
    control["inside"] = inside;
    control["area"] = QJsonArray{corner.x(), corner.y(), size.width(), size.height()};
    control["program"] = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    control["window"] = window.windowHandle()->title();
    control["windowId"] = qint64(window.winId());
    control["windowIsActive"] = window.isActiveWindow();
    control["menuIsOpen"] = QApplication::activePopupWidget() != nullptr;
    control["enabled"] = control.value("enabled").toBool(true) && owner.isEnabled() && !isBlockedByDialog(window);
    controls.append(control);
}

void Collector::addRows(const QAbstractItemView& view, const QModelIndex& parent)
{
    const QAbstractItemModel& model = *view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const int columns = tree || view.inherits("QTableView") ? model.columnCount(parent) : 1;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            const QString text = index.data().toString();
            QRect area = view.visualRect(index);
            if (area.isEmpty())
                continue;
            if (tree)
                area.setWidth(std::min(area.width(), view.sizeHintForIndex(index).width()));
            add(*view.viewport(), area & view.viewport()->rect(),
                {{"type", "item"},
                 {"text", text},
                 {"enabled", index.flags().testFlag(Qt::ItemIsEnabled)},
                 {"checked", view.selectionModel()->isSelected(index)}});
        }
        if (const QModelIndex first = model.index(row, 0, parent); tree && tree->isExpanded(first))
            addRows(view, first);
    }
}

template <class Menu>
void Collector::addActions(const Menu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator()) {
            add(menu, menu.actionGeometry(action),
                {{"type", std::is_same_v<Menu, QMenuBar> ? "menu" : "menu item"},
                 {"name", action->objectName()},
                 {"text", withoutMnemonic(action->text())},
                 {"enabled", action->isEnabled()},
                 {"checked", action->isChecked()}});
        }
    }
}

void Collector::addTabs(const QTabBar& bar)
{
    for (int tab = 0; tab < bar.count(); ++tab) {
        add(bar, bar.tabRect(tab),
            {{"type", "tab"},
             {"text", withoutMnemonic(bar.tabText(tab))},
             {"enabled", bar.isTabEnabled(tab)},
             {"checked", tab == bar.currentIndex()}});
    }
}

void Collector::addWidget(const QWidget& widget)
{
    const QString className = QString(widget.metaObject()->className()).section("::", -1);
    const auto* button = qobject_cast<const QToolButton*>(&widget);
    const QObject* named = &widget;
    if (button && button->defaultAction() && widget.objectName().isEmpty())
        named = button->defaultAction();
    add(widget, sensitiveArea(widget),
        {{"type", widget.isWindow() ? "window" : className},
         {"name", named->objectName()},
         {"text", widget.isWindow() ? widget.windowHandle()->title() : textOf(widget)},
         {"checked", widget.property("checked").toBool()},
         {"focused", widget.hasFocus()}});

    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model())
        addRows(*view, view->rootIndex());
    else if (const auto* menu = qobject_cast<const QMenu*>(&widget))
        addActions(*menu);
    else if (const auto* menuBar = qobject_cast<const QMenuBar*>(&widget))
        addActions(*menuBar);
    else if (const auto* tabBar = qobject_cast<const QTabBar*>(&widget))
        addTabs(*tabBar);

    for (const DrawnControl& drawn : drawnControls(widget))
        add(widget, drawn.area, {{"type", drawn.type}, {"name", drawn.name}, {"text", drawn.text}});

    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            addWidget(*child);
    }
}

} // namespace

QJsonArray visibleControls()
{
    Collector collector;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const bool isShown = window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
        if (isShown && window->windowType() != Qt::ToolTip)
            collector.addWidget(*window);
    }
    return collector.controls;
}

} // namespace zek::test
