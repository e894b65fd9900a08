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

/// A store whose edit has not ended yet: it runs when its editor closes, or from the event loop when its edit was
/// committed without closing. It is taken off the list when it runs or is dropped with its context.
class PendingStore {
public:
    PendingStore(const QObject& context, const QWidget* editor, std::function<void()> store)
        : m_context(const_cast<QObject*>(&context)), m_owner(context.parent()), m_editor(editor),
          m_store(std::move(store))
    {
        list().push_back(this);
    }
    PendingStore(const PendingStore&) = delete;
    PendingStore& operator=(const PendingStore&) = delete;
    ~PendingStore() { unlist(); }

    static std::vector<PendingStore*>& list()
    {
        static std::vector<PendingStore*> pending;
        return pending;
    }

    bool belongsTo(const QObject& view) const { return m_context == &view || m_owner == &view; }
    bool isOf(const QWidget& editor) const { return m_editor == &editor; }

    /// Stores once; nothing when the context has gone.
    void run()
    {
        unlist();
        if (auto store = std::exchange(m_store, nullptr); store && m_context)
            store();
    }
    /// For a store that a later commit of the same editor replaces.
    void drop()
    {
        unlist();
        m_store = nullptr;
    }

private:
    void unlist()
    {
        auto& pending = list();
        if (const auto found = std::ranges::find(pending, this); found != pending.end())
            pending.erase(found);
    }

    QPointer<QObject> m_context;
    /// Only compared, never used.
    const QObject* m_owner;
    const QWidget* m_editor;
    std::function<void()> m_store;
};

/// Takes the first pending store that `matches` picks off the list with `take`, again and again: a store that runs
/// may drop another with its context.
template <typename Matches>
void takePendingStores(Matches matches, void (PendingStore::*take)() = &PendingStore::run)
{
    auto& pending = PendingStore::list();
    for (auto found = std::ranges::find_if(pending, matches); found != pending.end();
         found = std::ranges::find_if(pending, matches))
        ((*found)->*take)();
}

class InPlaceEditGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return false;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Close) {
            endBeforeActing(*static_cast<QWidget*>(watched), type);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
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

private:
    /// A click on a control that takes no focus (a tool button, a tab, a menu bar) or the close of the window ends
    /// the edit as leaving it would, before the control or the window acts. A control that takes the focus has ended
    /// it already, as the focus moved.
    static void endBeforeActing(QWidget& receiver, QEvent::Type type)
    {
        QWidget* editor = inPlaceEditorOf(QApplication::focusWidget());
        if (!editor || &receiver == editor || editor->isAncestorOf(&receiver))
            return;
        if (type == QEvent::Close ? receiver.isAncestorOf(editor) : !isPartOfEditor(receiver, *editor))
            endEditInPlace();
    }

    /// The editor's own drop list is a window of its own, but a part of the editor.
    static bool isPartOfEditor(const QWidget& receiver, const QWidget& editor)
    {
        const QWidget* window = receiver.window();
        return window != editor.window() && window->parentWidget() && editor.isAncestorOf(window->parentWidget());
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
    if (std::ranges::any_of(PendingStore::list(),
                            [&view](const PendingStore* store) { return store->belongsTo(view); }))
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
    takePendingStores([](const PendingStore*) { return true; });
}

void storeWhenEditEnds(const QObject& context, const QWidget& editor, std::function<void()> store)
{
    // An editor committed twice before it closes stores once, what it held last.
    takePendingStores([&editor](const PendingStore* earlier) { return earlier->isOf(editor); }, &PendingStore::drop);
    auto pending = std::make_shared<PendingStore>(context, &editor, std::move(store));
    // Only for an edit that was committed and left open: a closed editor has stored already.
    QMetaObject::invokeMethod(
        const_cast<QObject*>(&context), [pending] { pending->run(); }, Qt::QueuedConnection);
}

void storeEditOf(const QWidget& editor)
{
    takePendingStores([&editor](const PendingStore* store) { return store->isOf(editor); });
}

void InPlaceEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QVariant value = editor->metaObject()->userProperty().read(editor);
    storeWhenEditEnds(*this, *editor, [model = QPointer(model), item = QPersistentModelIndex(index), value] {
        if (model && item.isValid())
            model->setData(item, value, Qt::EditRole);
    });
}

void InPlaceEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The view has hidden the editor and let it go: what it holds reaches the model now, before the event that
    // closed it goes on to act.
    QStyledItemDelegate::destroyEditor(editor, index);
    storeEditOf(*editor);
}

void guardEditsInPlace(QCoreApplication& application)
{
    application.installEventFilter(new InPlaceEditGuard(&application));
}

} // namespace zek
