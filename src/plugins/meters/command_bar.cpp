#include "plugins/meters/command_bar.h"

#include "console_framework/core/update_hints.h"
#include "plugins/meters/meter_frame.h"
#include "plugins/meters/meter_page.h"
#include "plugins/meters/meter_tabs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zek::meters {

namespace {

const QStringList zoomLevels{"50", "70", "80", "90", "100", "110", "120", "150", "180", "200", "250"};
const QString primary = QStringLiteral("Primary");
const QString secondary = QStringLiteral("Secondary");

} // namespace

cMeterCommandView::cMeterCommandView()
    : m_title(new QLabel("Metering", this)), m_showAsLabel(new QLabel("Show As", this)), m_showAs(new QComboBox(this)),
      m_zoom(new QComboBox(this)), m_freeze(new QPushButton("&Freeze", this)), m_closeButton(new QPushButton("&Close")),
      m_close(*m_closeButton, [this] {
          if (cVoranMeterFrame* meters = frame(); meters && meters->tabs())
              meters->tabs()->closeWhenIdle();
          else if (meters)
              meters->CloseView(this);
      })
{
    m_title->setObjectName("title");
    m_title->setMinimumWidth(m_title->fontMetrics().horizontalAdvance("Metering WWWWWWWWWWWWWWWW"));
    m_showAsLabel->setObjectName("showAsLabel");
    m_showAs->setObjectName("showAs");
    m_showAs->addItems({primary, secondary});
    auto* zoomLabel = new QLabel("Zoom Level(%)", this);
    zoomLabel->setObjectName("zoomLabel");
    m_zoom->setObjectName("zoom");
    m_zoom->addItems(zoomLevels);
    m_zoom->setCurrentText("100");
    m_freeze->setObjectName("freeze");
    m_closeButton->setObjectName("close");

    connect(m_freeze, &QPushButton::clicked, this, &cMeterCommandView::toggleFreeze);
    connect(m_closeButton, &QPushButton::clicked, this, &cMeterCommandView::OnClose);
    connect(m_showAs, &QComboBox::activated, this, &cMeterCommandView::showAsChosen);
    connect(m_zoom, &QComboBox::activated, this, &cMeterCommandView::zoomChosen);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_showAsLabel);
    layout->addWidget(m_showAs);
    layout->addSpacing(12);
    layout->addWidget(zoomLabel);
    layout->addWidget(m_zoom);
    layout->addSpacing(12);
    layout->addWidget(m_freeze);
    layout->addWidget(m_closeButton);
    m_close.enable(false);
}

void cMeterCommandView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() < keelson::HintConnected || hint.id() > keelson::HintLoadingSettings)
        update();
}

void cMeterCommandView::OnClose()
{
    m_close.request();
}

cVoranMeterFrame* cMeterCommandView::frame() const
{
    return qobject_cast<cVoranMeterFrame*>(GetParentFrame());
}

cBaseMeterView* cMeterCommandView::page() const
{
    const cVoranMeterFrame* meters = frame();
    return meters ? meters->GetCurrentMeterView() : nullptr;
}

void cMeterCommandView::followPage(cBaseMeterView* page)
{
    if (!page)
        return;
    if (QString::number(page->GetZoom()) != m_zoom->currentText())
        m_zoom->setCurrentText(QString::number(page->GetZoom()));
    if (page->title() != m_lastTitle) {
        m_lastTitle = page->title();
        m_title->setText(m_lastTitle);
    }
    const ShowAs showAs = page->GetShowAs();
    m_showAs->setVisible(showAs != ShowAs::NotOffered);
    m_showAsLabel->setVisible(showAs != ShowAs::NotOffered);
    if (showAs != ShowAs::NotOffered)
        m_showAs->setCurrentText(showAs == ShowAs::Primary ? primary : secondary);
    showFreezeState(page);
}

void cMeterCommandView::advanceBusyIndicator()
{
    m_busyStep = (m_busyStep + 1) % 4;
    m_title->setText(busyTitle(m_busyStep));
}

void cMeterCommandView::showFreezeState(const cBaseMeterView* page)
{
    m_freeze->setText(page && page->IsFrozen() ? "&Thaw" : "&Freeze");
}

void cMeterCommandView::toggleFreeze()
{
    if (cBaseMeterView* current = page()) {
        current->ToggleFreeze();
        showFreezeState(current);
    }
}

void cMeterCommandView::showAsChosen()
{
    if (cBaseMeterView* current = page())
        current->SetShowAs(m_showAs->currentText() == primary ? ShowAs::Primary : ShowAs::Secondary);
}

void cMeterCommandView::zoomChosen()
{
    if (cBaseMeterView* current = page())
        current->SetZoom(m_zoom->currentText().toInt());
}

} // namespace zek::meters
