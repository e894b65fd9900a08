// How a component routes events, answers the standard commands and tells its listeners.
#include "toolkit/components/core/y_component.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "toolkit/base/y_file.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/canvas/y_canvas_observer.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/drawing/y_clipboard.h"

#include <QMenu>
#include <QScopedValueRollback>

namespace zek {
namespace {

const std::map<int, const char*> actionsOfCommands{
    {YCommand::PasteAll, "PASTE.ALL"},  {YCommand::ClipRange, "CLIP.RANGE"},  {YCommand::ClipAll, "CLIP.ALL"},
    {YCommand::ColumnLeft, "COL.LEFT"}, {YCommand::ColumnRight, "COL.RIGHT"},
};

const std::map<int, void (YContainer::*)(YComponent*)> reorderCommands{
    {YCommand::SendBackward, &YContainer::toPrev},
    {YCommand::BringForward, &YContainer::toNext},
    {YCommand::SendToBack, &YContainer::toHead},
    {YCommand::BringToFront, &YContainer::toTail},
};

void tidyUp(YContainer* parent)
{
    if (!parent)
        return;
    parent->layoutAll();
    parent->invalidate();
    parent->setModified(true);
}

} // namespace

void YComponent::setFocus(YComponent* component)
{
    if (component && (!component->isFocusTraversable() || !component->isEnabled()))
        return;
    // The component that has the focus hears of it again, unless it is hearing of it just now.
    static const YComponent* gaining = nullptr;
    if (component == pFocus && component == gaining)
        return;
    const QScopedValueRollback<const YComponent*> announcing(gaining, component);

    const YPointer next(component);
    if (const YPointer previous(pFocus); previous && previous != component) {
        previous->focusLost();
        if (previous && previous->m_parent)
            previous->invalidate();
    }
    pFocus = next;
    if (next)
        next->focusGained();
    if (!next || !next->m_parent)
        return;
    next->invalidate();
    if (!next->m_parent->m_parent)
        next->m_parent->toTail(next);
}

bool YComponent::releaseCapture(const YComponent*)
{
    pCapture = nullptr;
    return true;
}

bool YComponent::deliverEvent(YEvent& event)
{
    event.translate(-m_location);
    return dispatchEvent(event);
}

bool YComponent::climb(YEvent& event, bool (YComponent::*handler)(YEvent&))
{
    if (!m_parent)
        return false;
    event.translate(m_location);
    return (m_parent->*handler)(event);
}

bool YComponent::dispatchEvent(YEvent& event)
{
    if (!m_enabled)
        return climb(event, &YComponent::dispatchEvent);

    switch (event.id) {
    case YEvent::Command:
        return onCommand(event);
    case YEvent::Character:
    case YEvent::KeyDown:
        return processKeyEvent(event);
    case YEvent::ToolTip:
        return answerToolTip(getTooltipText(event.point()));
    default:
        return processEvent(event);
    }
}

bool YComponent::processEvent(YEvent& event)
{
    switch (event.id) {
    case YEvent::Command:
        return onCommand(event);
    case YEvent::Character:
    case YEvent::Key:
    case YEvent::KeyDown:
        return processKeyEvent(event);
    case YEvent::MouseDown:
    case YEvent::MouseUp:
    case YEvent::DoubleClick:
        return processMouseEvent(event);
    case YEvent::MouseMove:
    case YEvent::MouseDrag:
    case YEvent::MouseWheel:
        return processMouseMotionEvent(event);
    case YEvent::ContextMenu:
        return processMenuEvent(event);
    case YEvent::Timer:
        return processTimerEvent(event);
    case YEvent::ToolTip:
        return answerToolTip(event.isControlDown() ? toString() : getTooltipText(event.point()));
    default:
        return false;
    }
}

bool YComponent::answerToolTip(const QString& text)
{
    sToolTip = text;
    pToolTipTarget = isEnhancedTooltip() ? this : nullptr;
    return true;
}

bool YComponent::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::Character && event.arg == YKey::control('X'))
        return runAsCommand(event, YCommand::Cut);
    return climb(event, &YComponent::processKeyEvent);
}

bool YComponent::runAsCommand(const YEvent& key, int command)
{
    YEvent event(key);
    event.id = YEvent::Command;
    event.arg = command;
    return onCommand(event);
}

bool YComponent::processMouseEvent(YEvent& event)
{
    switch (event.id) {
    case YEvent::MouseDown:
        mousePressed(event);
        return true;
    case YEvent::MouseUp:
        mouseReleased(event);
        releaseCapture();
        return true;
    case YEvent::DoubleClick:
        open(event);
        return true;
    default:
        return false;
    }
}

bool YComponent::processMouseMotionEvent(YEvent& event)
{
    switch (event.id) {
    case YEvent::MouseMove:
        mouseMoved(event);
        return true;
    case YEvent::MouseDrag:
        mouseDragged(event);
        return true;
    case YEvent::MouseWheel:
        mouseWheel(event);
        return true;
    default:
        return false;
    }
}

bool YComponent::processMenuEvent(YEvent& event)
{
    const YPointer self(this);
    const QPoint point = event.point();
    mouseReleased(event);
    // The menu swallows the release of the left button.
    releaseCapture();
    if (!self || m_menuName.isEmpty())
        return true;

    const YCanvas* canvas = getCanvas();
    YCanvasObserver* host = canvas ? canvas->findObserver(event.window) : nullptr;
    if (!host)
        return true;
    auto menu = std::make_unique<QMenu>();
    YMenus::fill(*menu, m_menuName, getPopupContext(point));
    updatePopupMenu(*menu);
    pMenuTarget = this;
    host->showContextMenu(std::move(menu));
    return true;
}

bool YComponent::onCommand(YEvent& event)
{
    return runStandardCommand(event) || climb(event, &YComponent::onCommand);
}

bool YComponent::runStandardCommand(YEvent& event)
{
    if (const auto action = actionsOfCommands.find(event.arg); action != actionsOfCommands.end()) {
        actionEvent(action->second);
        return true;
    }
    const YPointer parent(m_parent);
    if (const auto reorder = reorderCommands.find(event.arg); reorder != reorderCommands.end()) {
        if (parent)
            (m_parent->*reorder->second)(this);
        tidyUp(parent);
        return true;
    }

    switch (event.arg) {
    case YCommand::CopyAsPicture:
    case YCommand::CopyAsBitmap: {
        const prompts::WaitCursor waiting;
        (event.arg == YCommand::CopyAsPicture ? YClipboard::setMetaFile : YClipboard::setBitmap)(*this);
        return true;
    }
    case YCommand::Cut:
        // A root has an owner from which the clipboard cannot take it.
        if (parent)
            cutClip(this);
        tidyUp(parent);
        return true;
    case YCommand::Copy:
        cutClip(cloneOf(*this));
        return true;
    case YCommand::Paste:
        throwError("Not a container!");
    case YCommand::Properties:
        if (properties(event.window))
            tidyUp(parent);
        return true;
    case YCommand::ExportPicture:
        exportPicture();
        return true;
    default:
        return false;
    }
}

void YComponent::exportPicture()
{
    const YPointer self(this);
    const QString extension = ".svg";
    const QString path = prompts::askPath({.kind = prompts::FileRequest::Kind::Save,
                                           .caption = "Export as Picture",
                                           .initialPath = YFile::getDirectory(),
                                           .filter = "Scalable Vector Graphics (*.svg)",
                                           .defaultExtension = extension.mid(1)});
    if (self && !path.isEmpty())
        createMetaFile(hasExtension(path, extension) ? path : path + extension);
}

void YComponent::actionEvent(const QString& name)
{
    YEvent event = YEvent::command(m_id);
    event.source = this;
    event.actionName = name;
    actionEvent(event);
}

void YComponent::actionEvent(YEvent& event)
{
    std::erase(m_listeners, nullptr);
    if (m_listeners.empty()) {
        if (m_parent)
            m_parent->onCommand(event);
        return;
    }

    // A listener may change the list, or delete other listeners or the sender.
    const YPointer self(this);
    const QPoint point = event.point();
    bool heard = false;
    for (const YPointer<YComponent>& listener : std::vector(m_listeners)) {
        if (self && listener && isRelatedTo(*listener)) {
            heard = true;
            event.setPoint(point);
            listener->onCommand(event);
        }
    }
    if (!heard)
        prompts::beep();
}

bool YComponent::isRelatedTo(const YComponent& other) const
{
    return isDescendentOf(&other) || other.isDescendentOf(this) || other.isDescendentOf(getCanvas());
}

void YComponent::addListener(YComponent* listener)
{
    if (listener && !getListeners().contains(listener))
        m_listeners.emplace_back(listener);
}

void YComponent::removeListener(YComponent* listener)
{
    std::erase(m_listeners, listener);
}

YVector<YComponent> YComponent::getListeners() const
{
    YVector<YComponent> alive;
    for (YComponent* listener : m_listeners) {
        if (listener)
            alive.addElement(listener);
    }
    return alive;
}

} // namespace zek
