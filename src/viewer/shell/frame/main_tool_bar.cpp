#include "viewer/shell/frame/main_tool_bar.h"

#include "platform/core/text.h"
#include "platform/ui/form.h"
#include "record_info/brevet.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_menu.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/template_manager.h"

#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace zek::sarvex {

MainToolBar::MainToolBar(CSarvexDoc& document, CommandRouter& router, QWidget* parent)
    : QToolBar("Views", parent), m_document(document), m_templates(named<QComboBox>("templateCombo"))
{
    using namespace Command;
    constexpr CommandId separator = CommandRouter::separator;
    constexpr int comboWidth = 200;

    setObjectName("mainToolBar");
    m_templates->setAccessibleName("Template");
    m_templates->setFixedWidth(comboWidth);
    // Each choice rebuilds all views, which a stray key should not do.
    m_templates->setFocusPolicy(Qt::TabFocus);
    m_templates->setEnabled(false);
    m_templates->installEventFilter(this);
    connect(m_templates, &QComboBox::activated, this, &MainToolBar::ApplySelectedTemplate);
    addWidget(m_templates);

    router.populate(
        this, {ShowChannelList,    AddView,   separator,        AddAnalogGraph, AddDigitalGraph, DeleteGraph,
               GraphsPerPage,      separator, ZoomInX,          ZoomOutX,       ZoomInY,         ZoomOutY,
               UndoZoom,           ResetZoom, separator,        Markers,        CrossHair,       ShowTriggerMarker,
               ShowGrid,           separator, Primary,          Secondary,      separator,       DecreaseLeftMargin,
               IncreaseLeftMargin, separator, ImpedanceOptions, Titles,         CopyToClipboard});

    auto* counts = new QMenu(this);
    fillGraphCountMenu(*counts, router);
    m_graphCountButton = qobject_cast<QToolButton*>(widgetForAction(router.action(GraphsPerPage)));
    m_graphCountButton->setMenu(counts);
    m_graphCountButton->setPopupMode(QToolButton::InstantPopup);
}

void MainToolBar::ApplySelectedTemplate()
{
    if (m_templates->currentIndex() >= 0)
        m_document.ApplyTemplateByName(m_templates->currentText());
}

void MainToolBar::showGraphCountMenu()
{
    m_graphCountButton->menu()->popup(m_graphCountButton->mapToGlobal(m_graphCountButton->rect().bottomLeft()));
}

QString MainToolBar::templateToolTip() const
{
    const CBrevet* record = m_document.GetActiveBrevet();
    const QString product = record ? record->GetProductType() : QString();
    const bool isRecorder = record && record->isRecorder();
    const Template& current = *m_document.GetCurrentTemplate();

    QString defaultName = !isRecorder || current.isDefault ? Template::GetDefaultTemplateName(product) : QString();
    if (!theApp().templateManager().TemplateFileExists(defaultName))
        defaultName = " <Default> ";

    const bool needsSeveralDevices = !current.IsSingleIED();
    QStringList devices;
    if (isRecorder || needsSeveralDevices) {
        for (const QString& name : current.iedNames)
            devices.append(format("%d ) %s", devices.size() + 1, name));
    }
    const QString heading = needsSeveralDevices ? "Please load records from following IEDs\nto fill traces :\n\n"
                                                : format("IED : %s ,  Default template :%s\n", product, defaultName);
    return heading + devices.join('\n');
}

bool MainToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_templates && event->type() == QEvent::ToolTip)
        m_templates->setToolTip(
            format("<p style='white-space:pre'>%s</p>", templateToolTip().trimmed().toHtmlEscaped()));
    return QToolBar::eventFilter(watched, event);
}

} // namespace zek::sarvex
