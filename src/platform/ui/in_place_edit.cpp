#include "platform/ui/in_place_edit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QPointer>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace zek {

namespace {

QAbstractItemView* viewOfViewport(const QWidget* viewport)
{
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport ? view : nullptr;
}

/// An editor is a widget of its own on the view's viewport; the suite places no other widget there. A closed editor
/// is hidden at once and deleted later.
bool isOpenEditor(const QWidget& widget)
{
    return !widget.isHidden() && !widget.isWindow() && viewOfViewport(widget.parentWidget());
}

/// A store that is queued and has not run yet: its edit has not ended. The objects are only compared, never used.
struct PendingStore {
    const QObject* context;
    const QObject* owner;
};

std::vector<PendingStore>& pendingStores()
{
    static std::vector<PendingStore> pending;
    return pending;
}

/// Listed while its store waits; taken off the list when the store runs or is dropped with its context.
class PendingMark {
public:
    explicit PendingMark(const QObject& context) : m_context(&context)
    {
        pendingStores().push_back({&context, context.parent()});
    }
    PendingMark(const PendingMark&) = delete;
    PendingMark& operator=(const PendingMark&) = delete;
    ~PendingMark() { release(); }

    void release()
    {
        auto& pending = pendingStores();
        const auto found = std::ranges::find(pending, std::exchange(m_context, nullptr), &PendingStore::context);
        if (found != pending.end())
            pending.erase(found);
    }

private:
    const QObject* m_context;
};

class InPlaceEditGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
            return false;
        QWidget* editor = inPlaceEditorOf(QApplication::focusWidget());
        if (!editor)
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver == editor || editor->isAncestorOf(receiver)) {
            if (type != QEvent::ShortcutOverride)
                return false;
            // Claimed for the editor, so that the key arrives as a key and no action of the window takes it.
            event->accept();
            return true;
        }
        // A key that the editor leaves is passed on to the widgets that hold it; they never see it while it is open.
        const QWidget* popup = QApplication::activePopupWidget();
        return (!popup || popup == editor || editor->isAncestorOf(popup)) && receiver->isAncestorOf(editor);
    }
};

} // namespace

QWidget* inPlaceEditorOf(const QWidget* widget)
{
    for (const QWidget* part = widget; part; part = part->parentWidget()) {
        if (isOpenEditor(*part))
            return const_cast<QWidget*>(part);
    }
    return nullptr;
}

bool isEditingInPlace(const QAbstractItemView& view)
{
    // An edit whose value is still to be stored has not ended either.
    if (std::ranges::any_of(pendingStores(), [&view](const PendingStore& store) {
            return store.context == &view || store.owner == &view;
        }))
        return true;
    const QList<QWidget*> placed = view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(placed, [](const QWidget* widget) { return isOpenEditor(*widget); });
}

bool endEditInPlace()
{
    QWidget* editor = inPlaceEditorOf(QApplication::focusWidget());
    QAbstractItemView* view = editor ? viewOfViewport(editor->parentWidget()) : nullptr;
    QAbstractItemDelegate* delegate = view ? view->itemDelegateForIndex(view->currentIndex()) : nullptr;
    if (!delegate)
        return false;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void finishEditInPlace()
{
    endEditInPlace();
    std::vector<const QObject*> contexts;
    std::ranges::transform(pendingStores(), std::back_inserter(contexts), &PendingStore::context);
    for (const QObject* context : contexts) {
        // A store that ran before may have taken another's context with it.
        if (std::ranges::find(pendingStores(), context, &PendingStore::context) != pendingStores().end())
            QCoreApplication::sendPostedEvents(const_cast<QObject*>(context), QEvent::MetaCall);
    }
}

void storeWhenEditEnds(const QObject& context, std::function<void()> store)
{
    auto mark = std::make_shared<PendingMark>(context);
    QMetaObject::invokeMethod(
        const_cast<QObject*>(&context),
        [mark, store = std::move(store)] {
            mark->release();
            store();
        },
        Qt::QueuedConnection);
}

void InPlaceEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QVariant value = editor->metaObject()->userProperty().read(editor);
    storeWhenEditEnds(*this, [model = QPointer(model), item = QPersistentModelIndex(index), value] {
        if (model && item.isValid())
            model->setData(item, value, Qt::EditRole);
    });
}

void guardEditsInPlace(QCoreApplication& application)
{
    application.installEventFilter(new InPlaceEditGuard(&application));
}

} // namespace zek
