#include "platform/ui/commands.h"

#include "platform/ui/in_place_edit.h"

#include <QAction>
#include <QApplication>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace zek {

void CommandTarget::handle(CommandId id, Run run, Update update)
{
    m_handlers[id] = {std::move(run), std::move(update)};
}

void CommandTarget::handleIf(CommandId id, Run run, Predicate isEnabled)
{
    handle(id, std::move(run), [isEnabled](CommandState& state) { state.enabled = isEnabled(); });
}

void CommandTarget::handleToggle(CommandId id, Run run, Predicate isChecked, Predicate isEnabled)
{
    handle(id, std::move(run), [isChecked, isEnabled](CommandState& state) {
        state.enabled = !isEnabled || isEnabled();
        state.checked = isChecked();
    });
}

std::optional<CommandState> CommandTarget::commandState(CommandId id) const
{
    const auto handler = m_handlers.find(id);
    if (handler == m_handlers.end())
        return std::nullopt;
    CommandState state;
    if (handler->second.update)
        handler->second.update(state);
    return state;
}

bool CommandTarget::runCommand(CommandId id)
{
    const auto state = commandState(id);
    if (!state || !state->enabled)
        return false;
    const Run run = m_handlers.at(id).run; // a copy, since the command may destroy its target
    run();
    return true;
}

CommandRouter::CommandRouter(QWidget* window, Route route) : QObject(window), m_route(std::move(route))
{
    qApp->installEventFilter(this);
}

CommandRouter* CommandRouter::of(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* router = widget->findChild<CommandRouter*>({}, Qt::FindDirectChildrenOnly))
            return router;
    }
    return nullptr;
}

void CommandRouter::add(std::span<const CommandSpec> commands)
{
    for (const CommandSpec& command : commands) {
        auto* action = new QAction(suiteIcon(command.icon), command.text, this);
        action->setObjectName(QStringLiteral("command.%1").arg(command.id.value));
        action->setData(action->text());
        action->setStatusTip(command.prompt);
        if (*command.shortcut) {
            action->setShortcuts(QKeySequence::listFromString(command.shortcut));
            action->setToolTip(QStringLiteral("%1 (%2)").arg(action->toolTip(), action->shortcut().toString()));
        }
        connect(action, &QAction::triggered, this, [this, id = command.id] { run(id); });
        static_cast<QWidget*>(parent())->addAction(action);
        delete std::exchange(m_actions[command.id], action);
    }
    scheduleUpdate();
}

void CommandRouter::addMissing(std::span<const CommandSpec> commands)
{
    for (const CommandSpec& command : commands) {
        if (!m_actions.contains(command.id))
            add(std::span(&command, 1));
    }
}

QAction* CommandRouter::action(CommandId id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CommandRouter::populate(QWidget* menuOrToolBar, std::initializer_list<CommandId> ids)
{
    for (const CommandId id : ids) {
        QAction* item = id == separator ? new QAction(menuOrToolBar) : m_actions.at(id);
        item->setSeparator(id == separator);
        menuOrToolBar->addAction(item);
    }
    if (auto* menu = qobject_cast<QMenu*>(menuOrToolBar))
        connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateActions, Qt::UniqueConnection);
}

CommandTarget* CommandRouter::targetOf(CommandId id) const
{
    for (CommandTarget* target : m_route()) {
        if (target && target->commandState(id))
            return target;
    }
    return nullptr;
}

CommandState CommandRouter::state(CommandId id) const
{
    for (const CommandTarget* target : m_route()) {
        if (const auto found = target ? target->commandState(id) : std::nullopt)
            return *found;
    }
    return {.enabled = false};
}

bool CommandRouter::run(CommandId id)
{
    // A command chosen while a name or a cell is being edited works on what the edit stored.
    const QPointer self(this);
    finishEditInPlace();
    if (!self)
        return false;
    CommandTarget* target = targetOf(id);
    const bool ran = target && target->runCommand(id);
    if (self)
        scheduleUpdate();
    return ran;
}

void CommandRouter::updateActions()
{
    m_updateScheduled = false;
    for (const auto& [id, action] : m_actions) {
        const CommandState now = state(id);
        action->setEnabled(now.enabled);
        action->setCheckable(now.checked.has_value());
        action->setChecked(now.checked.value_or(false));
        action->setText(now.text.value_or(action->data().toString()));
    }
}

void CommandRouter::scheduleUpdate()
{
    if (!std::exchange(m_updateScheduled, true))
        QMetaObject::invokeMethod(this, &CommandRouter::updateActions, Qt::QueuedConnection);
}

bool CommandRouter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
    case QEvent::Show:
    case QEvent::Hide:
        scheduleUpdate();
        break;
    default:
        break;
    }
    return false;
}

namespace {

/// Draws a suite icon at the size and in the mode that are asked for, the first time they are asked for: an icon
/// made of every size at once would hold some 200 kB of pixels, most of which nothing shows.
class SuiteIconEngine : public QIconEngine {
public:
    explicit SuiteIconEngine(const QString& name) : m_name(name), m_picture(QStringLiteral(":/icons/%1.svg").arg(name))
    {
    }

    QIconEngine* clone() const override { return new SuiteIconEngine(m_name); }
    QString key() const override { return QStringLiteral("zek-suite-icon"); }
    QString iconName() override { return m_name; }
    bool isNull() override { return !m_picture.isValid(); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {40, 40}, {48, 48}, {64, 64}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    /// `size` counts device pixels: the icon asks for its size times the ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize pixels = size.expandedTo({1, 1});
        const QString cacheKey =
            QStringLiteral("zek-icon/%1/%2x%3/%4").arg(m_name).arg(pixels.width()).arg(pixels.height()).arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap))
            return pixmap;

        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_picture.render(&painter);
        if (mode == QIcon::Selected) {
            // The icons' own colours would vanish against the highlight of a selected row.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QApplication::palette().highlightedText());
        }
        painter.end();
        if (mode == QIcon::Disabled) {
            const QStyleOption option;
            image = QApplication::style()
                        ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &option)
                        .toImage();
        }
        // A picture that was painted on keeps its paint engine and the engine's buffers; a copy has none.
        pixmap = QPixmap::fromImage(image.copy());
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

private:
    QString m_name;
    QSvgRenderer m_picture;
};

} // namespace

QIcon suiteIcon(const QString& name)
{
    static QHash<QString, QIcon> cache;
    if (name.isEmpty() || cache.contains(name))
        return cache.value(name);
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); }); // pixmaps must not outlive the application
    return cache[name] = QIcon(new SuiteIconEngine(name));
}

} // namespace zek
