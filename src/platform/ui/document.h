// A document and the views that show it, kept in step by synchronous hints.
#pragma once

#include "platform/ui/commands.h"

#include <any>
#include <vector>

namespace zek {

class View;

/// What has changed: a value of the program's own enumeration of hints, and the payload that goes with it.
class Hint {
public:
    /// The hint of a view's initial update.
    Hint() = default;
    template <typename Id>
    requires std::is_enum_v<Id> || std::is_integral_v<Id> Hint(Id id, std::any payload = {})
        : m_id(int(id)), m_payload(std::move(payload))
    {
    }

    template <typename Id = int>
    Id id() const
    {
        return Id(m_id);
    }
    /// Null when there is no payload of exactly this type.
    template <typename T>
    const T* payload() const
    {
        return std::any_cast<T>(&m_payload);
    }

private:
    int m_id = 0;
    std::any m_payload;
};

/// Does not own its views; either may be destroyed first.
class Document : public CommandTarget {
public:
    Document() = default;
    Document(const Document&) = delete;
    ~Document() override;

    /// Takes the view from the document that it had.
    void AddView(View* view);
    void RemoveView(View* view);
    /// In the order in which they were added.
    const std::vector<View*>& views() const { return m_views; }

    /// Gives the hint to every view but the sender. A view that is added meanwhile does not get it, nor one that is
    /// removed before its turn.
    void UpdateAllViews(View* sender, const Hint& hint = {});

private:
    std::vector<View*> m_views;
};

/// Mixed into the widget that shows a document: `class CTreeView : public QWidget, public View`.
class View : public CommandTarget {
public:
    View() = default;
    View(const View&) = delete;
    ~View() override;

    /// Null for a view that is not added to one.
    Document* document() const { return m_document; }
    /// The widget that this view is mixed into.
    QWidget* widget();

    /// Called by whoever made the view, once it is in its window and has its document; it may not be visible yet.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, {}); }
    virtual void OnUpdate(View* /*sender*/, const Hint& /*hint*/) {}

    /// Leaves the document and hides at once, and is deleted when its handlers and their waits have returned.
    void closeLater();

private:
    friend class Document;

    Document* m_document = nullptr;
};

/// Like deleteLater(), but never while a zek::waitUntil or a modal box runs: its caller may be working on the object.
void deleteWhenIdle(QObject* object);

} // namespace zek
