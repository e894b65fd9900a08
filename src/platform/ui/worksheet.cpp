#include "platform/ui/worksheet.h"

#include "platform/ui/document.h"
#include "platform/ui/workbook.h"

#include <QMenu>

namespace zek {

Workbook* Worksheet::workbook() const
{
    return qobject_cast<Workbook*>(window());
}

void Worksheet::closeSheet()
{
    if (std::exchange(m_closed, true))
        return;
    aboutToClose();
    if (Workbook* owner = workbook())
        owner->removeWorksheet(*this);
    hide();
    deleteWhenIdle(this);
}

QMenu* Worksheet::addMenu(const QString& title)
{
    return m_menus.emplace_back(new QMenu(title, this));
}

} // namespace zek
