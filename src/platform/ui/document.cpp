#include "platform/ui/document.h"

#include "platform/core/wait.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zek {

Document::~Document()
{
    for (View* view : m_views)
        view->m_document = nullptr;
}

void Document::AddView(View* view)
{
    if (view->m_document)
        view->m_document->RemoveView(view);
    view->m_document = this;
    m_views.push_back(view);
}

void Document::RemoveView(View* view)
{
    if (std::erase(m_views, view) > 0)
        view->m_document = nullptr;
}

void Document::UpdateAllViews(View* sender, const Hint& hint)
{
    const std::vector<View*> audience = m_views;
    for (View* view : audience) {
        if (view != sender && std::ranges::find(m_views, view) != m_views.end())
            view->OnUpdate(sender, hint);
    }
}

View::~View()
{
    if (m_document)
        m_document->RemoveView(this);
}

QWidget* View::widget()
{
    return dynamic_cast<QWidget*>(this);
}

void View::closeLater()
{
    if (m_document)
        m_document->RemoveView(this);
    if (QWidget* window = widget()) {
        window->hide();
        deleteWhenIdle(window);
    }
}

void deleteWhenIdle(QObject* object)
{
    const bool underModalBox = QThread::currentThread()->loopLevel() > 1;
    if (waitDepth() == 0 && !underModalBox)
        object->deleteLater();
    else
        QTimer::singleShot(20ms, object, [object] { deleteWhenIdle(object); });
}

} // namespace zek
