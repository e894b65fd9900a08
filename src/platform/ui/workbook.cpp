#include "platform/ui/workbook.h"

#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>

namespace zek {

namespace {

QString tabText(const Worksheet& sheet)
{
    constexpr int longestTitle = 49;
    return sheet.windowTitle().left(longestTitle).replace('&', "&&");
}

} // namespace

Workbook::Workbook(CommandTarget* application) : m_tabs(new QTabWidget(this))
{
    m_router = new CommandRouter(this, [this, application] {
        std::vector<CommandTarget*> route;
        if (Worksheet* sheet = activeWorksheet())
            route = sheet->commandRoute();
        route.insert(route.end(), {this, application});
        return route;
    });

    m_tabs->setObjectName("worksheets");
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Workbook::showActiveSheet);
}

Workbook::~Workbook()
{
    m_tabs->disconnect(this);
    for (Worksheet* sheet : worksheets())
        sheet->closeSheet();
    // Sheets that closed earlier may still be waiting for their deletion; all go while the workbook is whole.
    qDeleteAll(findChildren<Worksheet*>());
}

void Workbook::addWorksheet(std::unique_ptr<Worksheet> sheet)
{
    Worksheet* added = sheet.release();
    added->setParent(this);
    added->createMenus(*m_router);
    connect(added, &QWidget::windowTitleChanged, this,
            [this, added] { m_tabs->setTabText(m_tabs->indexOf(added), tabText(*added)); });
    m_tabs->setCurrentIndex(m_tabs->addTab(
        added, added->testAttribute(Qt::WA_SetWindowIcon) ? added->windowIcon() : QIcon(), tabText(*added)));
}

void Workbook::activateWorksheet(Worksheet& sheet)
{
    if (!sheet.isClosed())
        m_tabs->setCurrentWidget(&sheet);
}

Worksheet* Workbook::activeWorksheet() const
{
    return static_cast<Worksheet*>(m_tabs->currentWidget());
}

QList<Worksheet*> Workbook::worksheets() const
{
    QList<Worksheet*> sheets;
    for (int index = 0; index < m_tabs->count(); ++index)
        sheets.append(static_cast<Worksheet*>(m_tabs->widget(index)));
    return sheets;
}

QMenu* Workbook::addMenu(const QString& title)
{
    QMenu* menu = m_menus.emplace_back(new QMenu(title, this));
    showMenus();
    return menu;
}

void Workbook::removeWorksheet(Worksheet& sheet)
{
    m_tabs->removeTab(m_tabs->indexOf(&sheet));
}

void Workbook::showActiveSheet()
{
    showMenus();
    m_router->scheduleUpdate();

    // The others stop their work before the active sheet starts its own.
    const QList<Worksheet*> sheets = worksheets();
    for (const QPointer<Worksheet>& sheet : QList<QPointer<Worksheet>>(sheets.begin(), sheets.end())) {
        if (sheet && !sheet->isClosed() && sheet != activeWorksheet())
            sheet->activationChanged(false);
    }
    if (Worksheet* active = activeWorksheet())
        active->activationChanged(true);
}

void Workbook::showMenus()
{
    const Worksheet* sheet = activeWorksheet();
    menuBar()->clear();
    for (QMenu* menu : sheet && !sheet->m_menus.isEmpty() ? sheet->m_menus : m_menus)
        menuBar()->addMenu(menu);
}

} // namespace zek
