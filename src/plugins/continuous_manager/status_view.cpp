#include "plugins/continuous_manager/status_view.h"

#include "plugins/continuous_manager/cdr_frame.h"
#include "plugins/continuous_manager/extraction.h"
#include "plugins/continuous_manager/tree_view.h"

#include "platform/core/text.h"
#include "platform/ui/commands.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zek::longtape {

namespace {

constexpr Milliseconds pollInterval = 30s;
/// How soon the status is read again after an erase, or after a connection hint found no usable service.
constexpr Milliseconds shortPoll = 500ms;

QLineEdit* shownText(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("0000/00/00/00:00") + 24);
    return edit;
}

} // namespace

cCDRMgrRHSView::WaitCursor::WaitCursor(cCDRMgrRHSView* view) : m_view(view)
{
    if (m_view)
        m_view->SetWaitCursor(true);
}

cCDRMgrRHSView::WaitCursor::~WaitCursor()
{
    if (m_view)
        m_view->SetWaitCursor(false);
}

cCDRMgrRHSView::cCDRMgrRHSView()
    : m_state(shownText("status", this)), m_from(shownText("retentionFrom", this)),
      m_to(shownText("retentionTo", this)), m_range(shownText("lengthRange", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createSummary());
    layout->addWidget(createRequest());
    layout->addStretch();
    m_timer.setSingleShot(true);
    m_timer.callOnTimeout(this, &cCDRMgrRHSView::OnTimer);
    EnableDisableRHS(false);
}

QWidget* cCDRMgrRHSView::createSummary()
{
    auto* box = new QGroupBox("Data Summary", this);
    box->setObjectName("dataSummary");
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Status: ", box), 0, 0);
    grid->addWidget(m_state, 0, 1, 1, 3);
    grid->addWidget(new QLabel("Retention Period From:", box), 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(new QLabel("To:", box), 1, 2);
    grid->addWidget(m_to, 1, 3);
    // The texts are short; the room to their right stays empty.
    grid->setColumnStretch(4, 1);
    return box;
}

QLineEdit* cCDRMgrRHSView::numberEdit(const char* name, const char* hint, int& field, int minimum, int maximum)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMaxLength(4);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("00000") + 16);
    m_form.bindNumber(edit, field, minimum, maximum);
    m_inputs.push_back(edit);
    return edit;
}

QWidget* cCDRMgrRHSView::createRequest()
{
    auto* box = new QGroupBox("Record Retrieval Request", this);
    box->setObjectName("retrievalRequest");

    auto* start = new QGroupBox("Start Date", box);
    auto* startFields = new QGridLayout(start);
    struct Field {
        const char* name;
        const char* label;
        const char* hint;
        int* field;
        int minimum;
        int maximum;
    };
    const Field fields[] = {{"year", "Year", "YYYY", &m_fields.year, 0, 9999},
                            {"month", "Month", "1-12", &m_fields.month, 1, 12},
                            {"day", "Day", "1-31", &m_fields.day, 1, 31},
                            {"hour", "Hour", "0-23", &m_fields.hour, 0, 23}};
    int column = 0;
    for (const Field& field : fields) {
        startFields->addWidget(new QLabel(field.label, start), 0, column);
        startFields->addWidget(numberEdit(field.name, field.hint, *field.field, field.minimum, field.maximum), 1,
                               column++);
    }

    auto* length = new QGroupBox("Length", box);
    auto* lengthFields = new QHBoxLayout(length);
    lengthFields->addWidget(new QLabel("Minutes:", length));
    QLineEdit* minutes = numberEdit("minutes", "", m_fields.minutes, 1, 9999);
    m_form.check(minutes, [this, minutes] {
        const int typed = minutes->text().toInt();
        return typed > m_maxMinutes ? format("Please enter an integer between 1 and %d.", m_maxMinutes) : QString();
    });
    lengthFields->addWidget(minutes);
    m_range->setMinimumWidth(0);
    m_range->setMaximumWidth(minutes->maximumWidth() + 24);
    lengthFields->addWidget(m_range);
    lengthFields->addStretch();

    // The minute is checked after the length, as the fields have always been read.
    startFields->addWidget(new QLabel("Minute", start), 0, column);
    startFields->addWidget(numberEdit("minute", "0-59", m_fields.minute, 0, 59), 1, column);
    startFields->setColumnStretch(column + 1, 1);

    auto* get = new QPushButton(suiteIcon("record-get"), "Get", box);
    get->setObjectName("get");
    connect(get, &QPushButton::clicked, this, &cCDRMgrRHSView::OnButtonGet);
    auto* erase = new QPushButton(suiteIcon("record-delete"), "Erase", box);
    erase->setObjectName("erase");
    connect(erase, &QPushButton::clicked, this, &cCDRMgrRHSView::OnButtonErase);
    m_inputs.push_back(get);
    m_inputs.push_back(erase);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(get);
    buttons->addWidget(erase);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(start);
    layout->addWidget(length);
    layout->addLayout(buttons);
    return box;
}

void cCDRMgrRHSView::OnInitialUpdate()
{
    m_from->clear();
    m_to->clear();
    m_range->clear();
    m_form.fill();
    {
        const Busy busy(*this);
        m_commVersion = GetDocument()->GetCommVersion();
        m_request.join();
        linkwell::sCdrInfo info;
        info.state = linkwell::sCdrInfo::Disabled;
        if (m_commVersion >= firstContinuousVersion)
            info = readInfo(m_request).value_or(info);
        if (isDestroyed())
            return;
        // A Cancel of the wait for the login leaves the state unknown, not the link lost: the next poll reads it.
        if (const auto service = m_request.get(); service && service->LogInCancelled()) {
            m_request.leave();
            m_state->clear();
            EnableDisableRHS(false);
            markNotRead();
        } else {
            showStatus(describeStatus(m_commVersion, m_request.isConnected(), info));
        }
    }
    startTimer(pollInterval);
}

void cCDRMgrRHSView::OnShowWindow(bool show)
{
    m_timer.stop();
    if (show && !m_working)
        startTimer(pollInterval);
}

void cCDRMgrRHSView::OnDestroy()
{
    m_timer.stop();
    m_request.leave();
    m_status.leave();
}

void cCDRMgrRHSView::leaveLink()
{
    m_request.leave();
    m_status.leave();
}

void cCDRMgrRHSView::startTimer(Milliseconds interval)
{
    if (!isDestroyed())
        m_timer.start(scaled(interval));
}

std::optional<linkwell::sCdrInfo> cCDRMgrRHSView::readInfo(keelson::cDeviceLink<linkwell::cCDR>& link)
{
    if (!link.get())
        link.join();
    const auto service = link.get();
    linkwell::sCdrInfo info;
    if (service->GetCDRInfo(info) != linkwell::result::Ok)
        return std::nullopt;
    return info;
}

void cCDRMgrRHSView::OnTimer()
{
    if (m_working || isBusy() || isDestroyed())
        return;
    const Busy busy(*this);
    startTimer(pollInterval);
    m_commVersion = GetDocument()->GetCommVersion();
    if (!m_status.get())
        m_status.join();
    if (m_commVersion < firstContinuousVersion)
        return showStatus(describeStatus(m_commVersion, m_status.isConnected(), {}));
    if (!m_status.isConnected()) {
        // A Cancel of the wait for the login tells nothing of the link, which still serves.
        const auto service = m_status.get();
        const bool cancelled = service && service->LogInCancelled();
        m_status.leave();
        if (cancelled)
            return markNotRead();
        m_state->setText("NOT CONNECTED");
        EnableDisableRHS(false);
        return;
    }
    const auto info = readInfo(m_status);
    if (isDestroyed() || m_working)
        return;
    if (info)
        showStatus(describeStatus(m_commVersion, m_status.isConnected(), *info));
    else if (const auto service = m_status.get(); service && service->LastRequestCancelled())
        markNotRead();
}

void cCDRMgrRHSView::markNotRead()
{
    // The state shown is the last one read, and says so, until the next poll reads it again.
    m_state->setEnabled(false);
    m_state->setToolTip("Not read: the wait for the IED was cancelled");
}

void cCDRMgrRHSView::showStatus(const StatusDisplay& display)
{
    if (display.state)
        m_state->setText(*display.state);
    m_state->setEnabled(true);
    m_state->setToolTip({});
    m_from->setText(display.from);
    m_to->setText(display.to);
    m_range->setText(display.range);
    if (!display.allowsRequest()) {
        EnableDisableRHS(false);
        m_defaultsWritten = false;
        return;
    }
    m_maxMinutes = display.maxMinutes;
    if (m_waitCursors > 0)
        return;
    EnableDisableRHS(true);
    if (!m_defaultsWritten) {
        m_fields = display.defaults;
        m_form.fill();
        m_defaultsWritten = true;
    }
}

void cCDRMgrRHSView::UpdateRHS()
{
    if (!m_status.get()) {
        EnableDisableRHS(false);
        startTimer(shortPoll);
    } else if (m_status.isConnected()) {
        EnableDisableRHS(m_defaultsWritten);
    } else {
        m_status.leave();
        EnableDisableRHS(false);
        startTimer(shortPoll);
    }
    if (m_request.get() && !m_request.isConnected())
        m_request.leave();
}

void cCDRMgrRHSView::EnableDisableRHS(bool enable)
{
    for (QWidget* input : m_inputs)
        input->setEnabled(enable);
}

void cCDRMgrRHSView::SetWaitCursor(bool on)
{
    m_waitCursors += on ? 1 : -1;
    if (m_waitCursors > 0)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

cCDRMgrFrame& cCDRMgrRHSView::frame() const
{
    return *static_cast<cCDRMgrFrame*>(GetParentFrame());
}

void cCDRMgrRHSView::OnButtonGet()
{
    if (m_working || isBusy() || !m_form.commit())
        return;
    Extraction extraction;
    {
        const Busy busy(*this);
        const WaitCursor waiting(this);
        m_working = true;
        EnableDisableRHS(false);
        m_timer.stop();
        if (!m_request.get())
            m_request.join();
        const auto service = m_request.get();
        extraction = extractPeriod(*service, m_fields, GetDocument()->GetcIEDDef().recordsFolder);
        m_working = false;
    }
    if (isDestroyed())
        return;
    if (extraction.fetched) {
        if (cCDRMgrLHSView* tree = frame().treeView()) {
            tree->FillTreeCtrl();
            tree->selectFiles(extraction.stored);
        }
    }
    EnableDisableRHS(true);
    startTimer(pollInterval);
}

void cCDRMgrRHSView::OnButtonErase()
{
    if (m_working || isBusy())
        return;
    {
        const Busy busy(*this);
        const WaitCursor waiting(this);
        m_working = true;
        EnableDisableRHS(false);
        if (!m_request.get())
            m_request.join();
        const auto service = m_request.get();
        eraseRecording(*service);
        m_working = false;
    }
    if (isDestroyed())
        return;
    EnableDisableRHS(true);
    startTimer(shortPoll);
}

} // namespace zek::longtape
