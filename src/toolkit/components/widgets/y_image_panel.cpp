#include "toolkit/components/widgets/y_image_panel.h"

#include "toolkit/base/y_file.h"

namespace zek {

YImagePanel::YImagePanel(const QString& fileName) : YPanel("YImagePanel"), m_fileName(fileName) {}

void YImagePanel::create()
{
    if (m_fileName.isEmpty())
        return;
    m_image.create(YFile(m_fileName));
    setSize(m_image.getCellRect().size());
}

void YImagePanel::paint(YGraphics& g)
{
    YPanel::paint(g);
    m_image.drawCell(g, getExtents(), 0);
}

void YImagePanel::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* panel = dynamic_cast<const YImagePanel*>(&other)) {
        m_fileName = panel->m_fileName;
        m_image.copy(panel->m_image);
    }
}

void YImagePanel::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    archive.ioSchema(1);
    archive.io(m_fileName);
    if (archive.isLoading())
        YImagePanel::create();
}

} // namespace zek
