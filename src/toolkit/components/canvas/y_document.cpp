#include "toolkit/components/canvas/y_document.h"

namespace zek {

void YDocument::add(YCanvas* canvas)
{
    // A canvas that stood in the list twice would be deleted twice.
    if (YCanvas::isValid(canvas))
        m_canvases.mergeElement(canvas);
}

std::unique_ptr<YCanvas> YDocument::remove(YCanvas* canvas)
{
    return std::unique_ptr<YCanvas>(m_canvases.removeElement(canvas) ? canvas : nullptr);
}

void YDocument::removeAll()
{
    while (!m_canvases.isEmpty())
        remove(*m_canvases.rbegin()).reset();
}

void YDocument::setModified(bool modified)
{
    for (YCanvas* canvas : m_canvases)
        canvas->setModified(modified);
}

bool YDocument::isModified() const
{
    return std::ranges::any_of(m_canvases, &YCanvas::isModified);
}

void YDocument::populateAll(QTreeWidget& tree, QTreeWidgetItem* parent)
{
    for (YCanvas* canvas : m_canvases)
        canvas->populateAll(tree, parent);
}

void YDocument::resolveAll(YObject* producer)
{
    for (YCanvas* canvas : m_canvases)
        canvas->resolveAll(producer);
}

void YDocument::Serialize(Archive& archive)
{
    const std::size_t count = archive.ioCount(m_canvases.size());
    if (archive.isStoring()) {
        for (YCanvas* canvas : m_canvases)
            archive.writeObject(canvas);
        return;
    }

    std::vector<std::unique_ptr<YCanvas>> loaded;
    while (loaded.size() < count)
        loaded.push_back(archive.readObject<YCanvas>());
    removeAll();
    for (auto& canvas : loaded)
        add(canvas.release());
}

} // namespace zek
