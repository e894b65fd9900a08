#include "plugins/utilities/command_bar.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"
#include "plugins/utilities/utility_page.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace zek::toolhall {

namespace {

bool askRecorderRequest(const QString& caption, const QString& text)
{
    return prompts::show({.text = text,
                          .caption = caption,
                          .icon = prompts::Icon::Warning,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

} // namespace

cUtilityCommView::cUtilityCommView()
    : m_closeButton(addButton("close", "&Close")), m_save(addButton("save", "&Save")),
      m_getFromIED(addButton("cancel", "Cancel")),
      m_saveToBaseMemory(addButton("saveToBaseMemory", "Save To Base Memory...")),
      m_safeShutdown(addButton("safeShutdown", "Safe Shutdown...")),
      m_close(*m_closeButton, [this] { closeUtilities(); })
{
    connect(m_closeButton, &QPushButton::clicked, this, &cUtilityCommView::OnClose);
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Close stays off while the page saves, also when the save itself is not busy.
        m_closeButton->setEnabled(false);
        frame()->OnSettingsSave();
        if (!isDestroyed())
            m_close.enable(frame()->allViewsComplete());
    });
    connect(m_getFromIED, &QPushButton::clicked, this, [this] { frame()->OnSettingsRestorefromied(); });
    connect(m_saveToBaseMemory, &QPushButton::clicked, this, &cUtilityCommView::OnSaveToBaseMemory);
    connect(m_safeShutdown, &QPushButton::clicked, this, &cUtilityCommView::OnSafeShutdown);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_saveToBaseMemory);
    layout->addWidget(m_safeShutdown);
    layout->addStretch();
    for (QPushButton* button : {m_save, m_getFromIED, m_closeButton})
        layout->addWidget(button);
    m_close.onEnabled([this] { updateButtons(); });
    m_close.enable(false);
}

QPushButton* cUtilityCommView::addButton(const char* name, const char* text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setMinimumWidth(button->sizeHint().width() + 16);
    return button;
}

void cUtilityCommView::OnInitialUpdate()
{
    PaneView::OnInitialUpdate();
    const keelson::cPlugInDocument* document = GetDocument();
    const int generation = document ? document->GetcIEDDef().generation : 0;
    const int commVersion = document ? const_cast<keelson::cPlugInDocument*>(document)->GetCommVersion() : 0;
    const RecorderCommands commands = recorderCommands(generation, commVersion);
    m_saveToBaseMemory->setVisible(commands.saveToBaseMemory);
    m_safeShutdown->setVisible(commands.safeShutdown);
    if (!commands.getFromRecorder)
        m_getFromIED->hide();
    m_connected = !document || document->IsConnected();
    UpdateForPage(frame()->activePage());
}

void cUtilityCommView::OnUpdate(View*, const Hint& hint)
{
    if (hint.id() == keelson::HintConnected || hint.id() == keelson::HintDisconnected)
        EnableCommands(hint.id() == keelson::HintConnected);
}

void cUtilityCommView::OnClose()
{
    m_close.request();
}

void cUtilityCommView::closeUtilities()
{
    cUtilityMgrFrame* owner = frame();
    if (!owner || std::exchange(m_closing, true))
        return;
    const QPointer<cUtilityCommView> self(this);
    cUtilityMgrRHSView* tabs = owner->tabView();
    if (tabs && tabs->ShutDownComms()) {
        m_closing = false; // the time page asks again once its clock has stopped
        return;
    }
    if (tabs && !tabs->closePages()) {
        // A page kept the user's values after its save failed: the utility manager stays open.
        if (self)
            m_closing = false;
        return;
    }
    if (self && !isDestroyed())
        owner->CloseView(this);
}

void cUtilityCommView::EnableCommands(bool connected)
{
    m_connected = connected;
    updateButtons();
}

void cUtilityCommView::UpdateForPage(const cUtilityRHSView* page)
{
    const bool cooperative = page && page->page() == UtilityPage::Cooperative;
    m_getFromIED->setVisible(page && pageRereads(page->page()));
    if (cooperative)
        m_saveToBaseMemory->hide();
    updateButtons();
}

void cUtilityCommView::updateButtons()
{
    const cUtilityMgrFrame* owner = frame();
    const bool idle = m_close.isEnabled();
    m_save->setEnabled(owner && m_connected && idle && owner->IsSaveEnabled());
    m_getFromIED->setEnabled(owner && m_connected && idle && owner->IsGetFromIEDEnabled());
}

void cUtilityCommView::OnSaveToBaseMemory()
{
    keelson::cPlugInDocument* document = GetDocument();
    if (!document)
        return;
    // No keeps an earlier Yes.
    if (askRecorderRequest("Save To Base Memory",
                           "This action of saving utility information will reboot the VORAN unit after you "
                           "disconnect from VORAN Bridgedeck.\nDo you wish to continue?"))
        document->requestSaveToBaseMemory();
}

void cUtilityCommView::OnSafeShutdown()
{
    keelson::cPlugInDocument* document = GetDocument();
    if (!document)
        return;
    // Unlike Save To Base Memory, No takes back an earlier Yes.
    const bool yes = askRecorderRequest(
        "Safe Shutdown", "This will prepare the VORAN unit for safe shutdown.\n\n- close VORAN Bridgedeck\n- wait "
                         "for the Test Mode and Alarm LEDs to BLINK ALTERNATELY\n- power down the unit\n\nVORAN "
                         "will resume normal operations if not turned off within 15 minutes.\n\nDo you wish to "
                         "continue?");
    if (yes)
        document->requestSafeShutdown();
    else
        document->cancelSafeShutdown();
}

cUtilityMgrFrame* cUtilityCommView::frame() const
{
    return qobject_cast<cUtilityMgrFrame*>(GetParentFrame());
}

} // namespace zek::toolhall
