#include "plugins/utilities/recording_page.h"

#include "device_comms/blocks/wire_layouts.h"
#include "platform/core/prompts.h"
#include "plugins/utilities/page_ranges.h"
#include "plugins/utilities/page_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace zek::toolhall {

namespace {

using linkwell::sICRecTrendParams;
namespace since = linkwell::since_version;

constexpr int longRecordsVersion = 201;
constexpr int continuousVersion = 204;
constexpr int edge = 0;
constexpr int duration = 1;

/// Whether the recorder manages its storage and its own alarm settings for it were read.
bool storageLive(const sICRecTrendParams& block)
{
    return (block.storage.action != 0 || block.storage.diskFull != 0) && block.storageResult == linkwell::result::Ok;
}

QLabel* boldLabel(const QString& name, const QString& text = {})
{
    auto* label = named<QLabel>(name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString g(const char* format, double value)
{
    return QString::asprintf(format, value);
}

QString rangeText(const char* format, double low, double high)
{
    return QString::asprintf(format, low, high);
}

QComboBox* modeList(const QString& name, const QStringList& items)
{
    auto* combo = named<QComboBox>(name);
    combo->addItems(items);
    return combo;
}

bool failedPart(Status status, bool mayBeMissing)
{
    return status != linkwell::result::Ok && !(mayBeMissing && status == linkwell::result::NotSupported);
}

} // namespace

cRecordingSettingView::cRecordingSettingView() : cUtilityRHSView(UtilityPage::Recording)
{
    setObjectName("recordingPage");
    m_settings.edits().trend.alarm.limit = 50;
    keepThroughLostLink<sICRecTrendParams>("Recording Settings",
                                           {.mine = [this](bool unconfirmed) -> std::optional<sICRecTrendParams> {
                                                if (!m_settings.isLoaded() ||
                                                    !(unconfirmed || m_modified || m_settings.keepsEdits()))
                                                    return std::nullopt;
                                                form().store();
                                                storeSeconds(m_seconds, m_rate, m_settings.edits());
                                                return m_settings.edits();
                                            },
                                            .fields = [this] { return m_settings.userFields(); },
                                            .recorder = [this] { return m_settings.recorder(); },
                                            .putBack =
                                                [this](const sICRecTrendParams& mine, const std::vector<bool>& fields) {
                                                    m_settings.putBack(mine, fields);
                                                    load();
                                                    updateModified();
                                                },
                                            .same = &holdsUserFields<sICRecTrendParams>});

    auto* edgeButton = named<QRadioButton>("edgeMode", "Edge");
    m_duration = named<QRadioButton>("durationMode", "Duration");
    m_triggerMode = new QButtonGroup(this);
    m_triggerMode->addButton(edgeButton, edge);
    m_triggerMode->addButton(m_duration, duration);
    m_highRate = boldLabel("highSpeedRate");
    m_preTrigger = named<QLineEdit>("preTrigger");
    m_lengthLabel = named<QLabel>("lengthLabel", "Normal Record Length:");
    // No character limit: it would cut the recorder's own lengths as they are shown, and the cut value would be sent.
    m_length = named<QLineEdit>("length");
    m_maximum = named<QLineEdit>("maximumLength");
    m_preRange = named<QLabel>("preTriggerRange", "second");
    m_lengthRange = named<QLabel>("lengthRange", "0.50 - 2.00 second");
    m_maximumRange = named<QLabel>("maximumRange", "second");
    m_lowRate = boldLabel("lowSpeedRate");
    m_lowPreTrigger = named<QLineEdit>("lowPreTrigger");
    m_lowNormal = named<QLineEdit>("lowNormalLength");
    m_lowMaximum = named<QLineEdit>("lowMaximumLength");
    m_lowPreRange = named<QLabel>("lowPreTriggerRange", "seconds");
    m_lowNormalRange = named<QLabel>("lowNormalRange", "10 - 120 seconds");
    m_lowMaximumRange = named<QLabel>("lowMaximumRange", "seconds");
    m_trendInterval = boldLabel("trendInterval");
    m_continuousRate = boldLabel("continuousRate");
    m_storageMode = modeList("storageMode", {"Stop", "Recycle"});
    m_storageStatus = boldLabel("storageStatus", "<unreported>");
    m_storageLimit = named<QLineEdit>("storageLimit");
    m_storageAlarmBox = named<QCheckBox>("storageAlarm");
    m_storageContact = boldLabel("storageContact", "--");
    m_trendMode = modeList("trendMode", {"Stop", "Recycle"});
    m_trendStatus = boldLabel("trendStatus", "Unconfigured");
    m_trendLimit = named<QLineEdit>("trendLimit");
    m_trendAlarmBox = named<QCheckBox>("trendAlarm");
    m_trendContact = boldLabel("trendContact", "--");
    m_continuousMode = modeList("continuousMode", {"", "Recycle"});
    m_continuousMode->setEnabled(false);
    m_continuousStatus = boldLabel("continuousStatus", "Not Supported");
    m_contactHeading = named<QLabel>("contactHeading", "Contact");

    // The lengths, in seconds; their limits depend on one another, so they are checked apart from the binding.
    sICRecTrendParams& edits = m_settings.edits();
    const auto bindLength = [this](QLineEdit* edit, float& seconds, auto range) {
        form().bindNumber(edit, seconds, -1e9, 1e9);
        form().check(edit, [this, edit, range] {
            const double value = number(edit);
            const Range allowed = range(limits(), m_seconds);
            const bool exactMinimum = allowed.minimum == 0;
            if (edit->text().trimmed().isEmpty() || !allowed.holds(value, exactMinimum))
                return QString("Please enter a number between %1 and %2.")
                    .arg(allowed.minimum, 0, 'g', 4)
                    .arg(allowed.maximum, 0, 'g', 4);
            return QString();
        });
    };
    // The checks see the lengths as typed.
    const auto typed = [this] {
        return RecordingSeconds{number(m_preTrigger),    number(m_length),    number(m_maximum),
                                number(m_lowPreTrigger), number(m_lowNormal), number(m_lowMaximum)};
    };
    bindLength(m_length, m_seconds.length,
               [](const RecordingLimits& rules, const RecordingSeconds&) { return rules.length(); });
    bindLength(m_preTrigger, m_seconds.preTrigger,
               [typed](const RecordingLimits& rules, const RecordingSeconds&) { return rules.preTrigger(typed()); });
    bindLength(m_maximum, m_seconds.maximum,
               [typed](const RecordingLimits& rules, const RecordingSeconds&) { return rules.maximum(typed()); });
    bindLength(m_lowNormal, m_seconds.lowNormal,
               [](const RecordingLimits& rules, const RecordingSeconds&) { return rules.lowNormal(); });
    bindLength(m_lowPreTrigger, m_seconds.lowPreTrigger,
               [typed](const RecordingLimits& rules, const RecordingSeconds&) { return rules.lowPreTrigger(typed()); });
    bindLength(m_lowMaximum, m_seconds.lowMaximum,
               [typed](const RecordingLimits& rules, const RecordingSeconds&) { return rules.lowMaximum(typed()); });
    form().check(m_storageLimit, [this] {
        const PageRange allowed = page_range::storageAlarmLimit;
        return allowed.holds(m_storageLimit->text().toInt())
                   ? QString()
                   : QString("Please enter an integer between %1 and %2.").arg(allowed.lowest).arg(allowed.highest);
    });
    form().check(m_trendLimit, [this] {
        const PageRange allowed = page_range::trendAlarmLimit;
        if (!m_trendAlarmBox->isChecked() || allowed.holds(m_trendLimit->text().toInt()))
            return QString();
        return QString("Please enter an integer between %1 and %2.").arg(allowed.lowest).arg(allowed.highest);
    });
    (void)edits;

    const auto row = [](QGridLayout* grid, int line, const QString& caption, QWidget* field, QWidget* unit) {
        grid->addWidget(new QLabel(caption), line, 0);
        grid->addWidget(field, line, 1);
        if (unit)
            grid->addWidget(unit, line, 2);
    };

    auto* high = named<QGroupBox>("highSpeedGroup", "High Speed Recordings");
    auto* highGrid = new QGridLayout(high);
    auto* modes = new QHBoxLayout;
    modes->addWidget(new QLabel("Trigger Mode:"));
    modes->addWidget(edgeButton);
    modes->addWidget(m_duration);
    modes->addStretch();
    highGrid->addLayout(modes, 0, 0, 1, 3);
    row(highGrid, 1, "Sample Rate:", m_highRate, new QLabel("samples / second"));
    row(highGrid, 2, "Pre-trigger Time:", m_preTrigger, m_preRange);
    highGrid->addWidget(m_lengthLabel, 3, 0);
    highGrid->addWidget(m_length, 3, 1);
    highGrid->addWidget(m_lengthRange, 3, 2);
    row(highGrid, 4, "Maximum Record Length:", m_maximum, m_maximumRange);
    highGrid->setColumnStretch(2, 1);

    auto* low = named<QGroupBox>("lowSpeedGroup", "Low Speed Recordings");
    auto* lowGrid = new QGridLayout(low);
    row(lowGrid, 1, "Sample Rate:", m_lowRate, new QLabel("samples / second"));
    row(lowGrid, 2, "Pre-trigger Time:", m_lowPreTrigger, m_lowPreRange);
    row(lowGrid, 3, "Normal Record Length:", m_lowNormal, m_lowNormalRange);
    row(lowGrid, 4, "Maximum Record Length:", m_lowMaximum, m_lowMaximumRange);
    lowGrid->setRowStretch(5, 1);
    lowGrid->setColumnStretch(2, 1);

    auto* trend = named<QGroupBox>("trendGroup", "Trend Recordings");
    auto* trendGrid = new QGridLayout(trend);
    row(trendGrid, 0, "Sample Interval:", m_trendInterval, new QLabel("seconds / sample"));
    trendGrid->setColumnStretch(2, 1);

    auto* continuous = named<QGroupBox>("continuousGroup", "Continuous Disturbance Recording (CDR)");
    auto* continuousGrid = new QGridLayout(continuous);
    row(continuousGrid, 0, "Sample Rate:", m_continuousRate,
        new QLabel("Records/second/channel\n(RMS samples/second/channel)"));
    continuousGrid->setColumnStretch(2, 1);

    auto* storage = named<QGroupBox>("storageGroup", "Storage");
    auto* storageGrid = new QGridLayout(storage);
    storageGrid->addWidget(new QLabel("When full"), 0, 1);
    storageGrid->addWidget(new QLabel("Status"), 0, 2);
    storageGrid->addWidget(new QLabel("Alarm"), 0, 3, 1, 3);
    storageGrid->addWidget(m_contactHeading, 0, 6);
    const auto storageRow = [storageGrid](int line, const QString& caption, QComboBox* mode, QLabel* status,
                                          QLineEdit* limit, const QString& unit, QCheckBox* alarm, QLabel* contact) {
        storageGrid->addWidget(new QLabel(caption), line, 0);
        storageGrid->addWidget(mode, line, 1);
        storageGrid->addWidget(status, line, 2);
        if (alarm) {
            storageGrid->addWidget(alarm, line, 3);
            storageGrid->addWidget(limit, line, 4);
            storageGrid->addWidget(new QLabel(unit), line, 5);
            storageGrid->addWidget(contact, line, 6);
        }
    };
    storageRow(1, "High/Low Speed:", m_storageMode, m_storageStatus, m_storageLimit, "% full", m_storageAlarmBox,
               m_storageContact);
    storageRow(2, "Trend:", m_trendMode, m_trendStatus, m_trendLimit, "days accumulated", m_trendAlarmBox,
               m_trendContact);
    storageRow(3, "CDR:", m_continuousMode, m_continuousStatus, nullptr, {}, nullptr, nullptr);
    storageGrid->addWidget(new QLabel("Not applicable for CDR data."), 3, 3, 1, 4);
    for (QLineEdit* limit : {m_storageLimit, m_trendLimit})
        limit->setMaximumWidth(limit->fontMetrics().averageCharWidth() * 6);
    storageGrid->setColumnStretch(7, 1);

    auto* groups = new QGridLayout;
    groups->addWidget(high, 0, 0);
    groups->addWidget(low, 0, 1);
    groups->addWidget(trend, 1, 0);
    groups->addWidget(continuous, 1, 1);
    groups->addWidget(storage, 2, 0, 1, 2);
    auto* page = new QVBoxLayout(this);
    page->addLayout(groups);
    page->addStretch();

    for (const auto& [edit, which] : {std::pair{m_length, Edit::Length},
                                      {m_preTrigger, Edit::PreTrigger},
                                      {m_maximum, Edit::Maximum},
                                      {m_lowNormal, Edit::LowNormal},
                                      {m_lowPreTrigger, Edit::LowPreTrigger},
                                      {m_lowMaximum, Edit::LowMaximum}}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, which = which] { leaveEdit(which); });
    }
    const auto edited = [this] {
        if (!m_initialized || !m_settings.isLoaded())
            return;
        m_modified = true;
        EnableSave(true);
        EnableGetFromIED(true);
    };
    connect(&form(), &Form::modified, this, edited);
    for (QLineEdit* limit : {m_storageLimit, m_trendLimit}) {
        connect(limit, &QLineEdit::textEdited, this, edited);
        checkOnLeave(limit);
    }
    for (QCheckBox* box : {m_storageAlarmBox, m_trendAlarmBox})
        connect(box, &QCheckBox::clicked, this, edited);
    for (QComboBox* combo : {m_storageMode, m_trendMode})
        connect(combo, &QComboBox::activated, this, edited);
    connect(m_triggerMode, &QButtonGroup::idClicked, this, &cRecordingSettingView::onTriggerMode);

    for (QWidget* control : std::initializer_list<QWidget*>{trend, m_trendMode, m_trendLimit, m_trendAlarmBox})
        control->setEnabled(false);
}

float cRecordingSettingView::number(QLineEdit* edit) const
{
    return edit->text().trimmed().toFloat();
}

RecordingLimits cRecordingSettingView::limits() const
{
    return {m_version >= longRecordsVersion, m_settings.edits().highSpeed.triggerMode == duration};
}

void cRecordingSettingView::OnInitialUpdate()
{
    m_version = GetDocument() ? GetDocument()->GetCommVersion() : 0;
    m_rate.samplesPerCycle = 96;
    m_highRate->clear();
    m_lowRate->clear();
    showRanges();
    const bool storage = m_version >= since::storageManagement;
    m_storageMode->setCurrentIndex(1);
    m_storageLimit->setText("80");
    m_storageAlarmBox->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{m_storageMode, m_storageLimit, m_storageAlarmBox})
        control->setEnabled(storage);
    if (m_version < since::trendSettings) {
        m_trendStatus->setText("UNAVAILABLE");
    } else {
        m_trendStatus->setText("DISABLED");
        m_trendInterval->setText("1200");
        m_trendMode->setCurrentIndex(1);
        m_trendLimit->setText("75");
        m_trendAlarmBox->setChecked(true);
        for (QWidget* control : std::initializer_list<QWidget*>{findChild<QGroupBox*>("trendGroup"), m_trendMode,
                                                                m_trendLimit, m_trendAlarmBox})
            control->setEnabled(true);
    }
    m_contactHeading->setVisible(storage);
    m_storageContact->setVisible(storage);
    m_trendContact->setVisible(storage);
    showContinuous();
    m_initialized = true;
    m_modified = false;
    // A page behind another tab reads the recorder when it is first shown.
    if (isVisibleTo(window()))
        refresh();
    else
        enableControls(false);
}

int cRecordingSettingView::systemFrequency()
{
    if (m_rate.isKnown())
        return m_rate.frequency;
    m_service.join();
    const auto service = m_service.get();
    if (!service->IsConnected())
        return 0;
    keelson::sUnitIdent unit;
    if (service->GetUnitID(unit) != linkwell::result::Ok)
        return 0;
    if (unit.systemFrequency == 50 || unit.systemFrequency == 60)
        m_rate.frequency = unit.systemFrequency;
    return m_rate.frequency;
}

Status cRecordingSettingView::read(sICRecTrendParams& block)
{
    const auto service = m_service.get();
    if (!service)
        return linkwell::result::NotConnected;
    return service->GetRecTrendSettings(block);
}

cRecordingSettingView::Failure cRecordingSettingView::refresh()
{
    EnableSave(false);
    EnableGetFromIED(false);
    const Busy busy(*this);
    Failure failure = Failure::None;
    if (!m_service.get() && (!frame() || !isLinkConnected()))
        failure = Failure::NoFrequency;
    else if (!m_service.get())
        m_service.join();
    if (failure == Failure::None && (!m_service.isConnected() || systemFrequency() == 0))
        failure = Failure::NoFrequency;
    if (failure == Failure::None) {
        const std::optional<Status> status = m_settings.show([this](sICRecTrendParams& block) { return read(block); });
        if (isDestroyed())
            return Failure::NoService;
        if (status && *status != linkwell::result::Ok)
            failure = Failure::Unreadable;
        else if (status)
            load();
    }
    const bool wasRead = failure == Failure::None;
    // Edits that a failed save left are shown again, with Save.
    if (failure == Failure::None && m_settings.keepsEdits())
        updateModified();
    if (failure != Failure::None) {
        m_service.leave();
        enableControls(false);
        return failure;
    }
    enableControls(true);
    // Filling marks nothing modified: a length of the recorder's that lies outside what the page allows is put right
    // when the user leaves a length, or saves.
    if (wasRead)
        offerKeptEdits();
    return failure;
}

void cRecordingSettingView::load()
{
    sICRecTrendParams& edits = m_settings.edits();
    m_rate.follow(edits.highSpeed.sampleRate);
    m_duration->setEnabled(m_version >= since::fullRecordingBlock);
    m_triggerMode->button(edits.highSpeed.triggerMode == duration ? duration : edge)->setChecked(true);
    m_lengthLabel->setText(edits.highSpeed.triggerMode == duration ? "Post-trigger Time:" : "Normal Record Length:");
    m_seconds = secondsOf(edits, m_rate);
    form().fill();
    m_highRate->setText(QString::number(edits.highSpeed.sampleRate));
    m_lowRate->setText(QString::number(edits.lowSpeed.sampleRate));
    if (m_version >= since::trendSettings) {
        m_trendAlarm = edits.trend.alarm.enabled != 0;
        m_trendStatus->setText(
            storageStatus(edits.trend.action, edits.trend.full, edits.trend.alarm.recycle, "DISABLED"));
        const bool live = edits.trend.action != 0 || edits.trend.full != 0;
        for (QWidget* control : std::initializer_list<QWidget*>{m_trendAlarmBox, m_trendLimit, m_trendMode})
            control->setEnabled(live);
        if (live) {
            m_trendAlarmBox->setChecked(m_trendAlarm);
            m_trendLimit->setText(QString::number(edits.trend.alarm.limit));
            m_trendMode->setCurrentIndex(edits.trend.alarm.recycle ? 1 : 0);
            m_trendInterval->setText(QString::number(edits.trend.reserved));
        } else {
            m_trendLimit->clear();
            m_trendMode->setCurrentIndex(-1);
            m_trendInterval->clear();
            m_trendAlarmBox->setChecked(false);
        }
    }
    if (m_version >= since::storageManagement) {
        m_storageAlarm = edits.storage.alarm.enabled != 0;
        m_storageStatus->setText(
            storageStatus(edits.storage.action, edits.storage.diskFull, edits.storage.alarm.recycle, "INACTIVE"));
        m_storageContact->setText(contactText(edits.storage.alarm.contact));
        m_trendContact->setText(contactText(edits.trend.alarm.contact));
        const bool live = edits.storage.action != 0 || edits.storage.diskFull != 0;
        for (QWidget* control : std::initializer_list<QWidget*>{m_storageAlarmBox, m_storageLimit, m_storageMode})
            control->setEnabled(storageLive(edits));
        if (live) {
            m_storageAlarmBox->setChecked(m_storageAlarm);
            m_storageLimit->setText(QString::number(edits.storage.alarm.limit));
            m_storageMode->setCurrentIndex(edits.storage.alarm.recycle ? 1 : 0);
        } else {
            m_storageLimit->clear();
            m_storageMode->setCurrentIndex(-1);
            m_storageAlarmBox->setChecked(false);
        }
    }
    showContinuous();
    showRanges();
}

bool cRecordingSettingView::store()
{
    if (!form().commit())
        return false;
    sICRecTrendParams& edits = m_settings.edits();
    // An emptied, disabled control holds nothing of the recorder's, and leaves its field alone.
    if (m_version >= since::trendSettings && m_trendLimit->isEnabled()) {
        edits.trend.alarm.limit = std::uint32_t(m_trendLimit->text().toInt());
        edits.trend.alarm.enabled = m_trendAlarmBox->isChecked() ? 1 : 0;
        edits.trend.alarm.recycle = m_trendMode->currentText().compare("Stop", Qt::CaseInsensitive) == 0 ? 0 : 1;
    }
    if (m_version >= since::storageManagement && m_storageLimit->isEnabled()) {
        edits.storage.alarm.limit = std::uint32_t(m_storageLimit->text().toInt());
        edits.storage.alarm.enabled = m_storageAlarmBox->isChecked() ? 1 : 0;
        edits.storage.alarm.recycle = m_storageMode->currentText().compare("Stop", Qt::CaseInsensitive) == 0 ? 0 : 1;
    }
    storeSeconds(m_seconds, m_rate, edits);
    updateModified();
    showRanges();
    return true;
}

void cRecordingSettingView::updateModified()
{
    m_modified = m_settings.isLoaded() &&
                 (recordingDiffers(m_settings.edits(), *m_settings.recorder()) || m_settings.holdsEditedFields());
    const bool on = m_modified && m_service.isConnected();
    EnableSave(on);
    EnableGetFromIED(on);
}

void cRecordingSettingView::showRanges()
{
    if (!m_rate.isKnown())
        return;
    const sICRecTrendParams& edits = m_settings.edits();
    const bool isLong = m_version >= longRecordsVersion;
    const bool isDuration = edits.highSpeed.triggerMode == duration;
    m_preRange->setText(rangeText("%.2g - %.2g seconds", 0, 1));
    if (isDuration) {
        m_lengthRange->setText(rangeText("%.2g - %.2g seconds", 0, isLong ? 15 : 2));
        const double both =
            std::floor(double(edits.highSpeed.preTrigger + edits.highSpeed.postTrigger) / m_rate.perSecond());
        m_maximumRange->setText(rangeText("%.2g - %.2g seconds", std::max(1.0, both), isLong ? 30 : 10));
    } else {
        m_lengthRange->setText(
            rangeText("%.2g - %.2g seconds", std::max<double>(0.2, m_seconds.preTrigger), isLong ? 15 : 5));
        m_maximumRange->setText(rangeText("%.2g - %.2g seconds", m_seconds.length, isLong ? 30 : 10));
    }
    const double lowTop = isLong ? 900 : 120;
    m_lowNormalRange->setText(rangeText("%.3g - %.4g seconds", 10, lowTop));
    m_lowPreRange->setText(g("0 - %.3g seconds", std::min<double>(m_seconds.lowNormal, lowTop)));
    m_lowMaximumRange->setText(rangeText("%.3g - %.4g seconds", m_seconds.lowNormal, isLong ? 1800 : 180));
}

void cRecordingSettingView::showContinuous()
{
    if (!m_queryContinuous)
        return;
    if (m_version >= continuousVersion) {
        const auto service = m_service.get();
        linkwell::sCdrInfo info;
        if (service && service->IsConnected() && service->GetCDRInfo(info) == linkwell::result::Ok &&
            info.state != linkwell::sCdrInfo::NotDefined && info.state != linkwell::sCdrInfo::NotSupported) {
            if (info.state == linkwell::sCdrInfo::Disabled)
                m_continuousStatus->setText("DISABLED");
            else if (info.state == linkwell::sCdrInfo::Active)
                m_continuousStatus->setText("ACTIVE");
            else if (info.state == linkwell::sCdrInfo::Alarm)
                m_continuousStatus->setText("ALARM");
            m_continuousRate->setText(QString::number(info.sampleRate));
            m_continuousMode->setCurrentIndex(1);
        }
    } else {
        m_continuousStatus->setText("N/A");
        if (m_version >= longRecordsVersion)
            m_continuousMode->setCurrentIndex(1);
    }
}

void cRecordingSettingView::leaveEdit(Edit edit)
{
    if (m_leaving || !m_initialized || !m_settings.isLoaded() || !m_rate.isKnown())
        return;
    const QScopedValueRollback leaving(m_leaving, true);
    const RecordingLimits rules = limits();
    RecordingSeconds typed{number(m_preTrigger),    number(m_length),    number(m_maximum),
                           number(m_lowPreTrigger), number(m_lowNormal), number(m_lowMaximum)};
    // A length is rewritten only when it had to be put right: merely passing through a field changes nothing.
    const auto settle = [](QLineEdit* field, float& value, const Range& range, const char* format = "%.3g") {
        const float settled = float(range.clamp(value));
        if (settled != value)
            field->setText(g(format, settled));
        value = settled;
    };
    const bool high = edit == Edit::Length || edit == Edit::PreTrigger || edit == Edit::Maximum;
    if (high) {
        settle(m_length, typed.length, rules.length());
        if (edit != Edit::Maximum)
            settle(m_preTrigger, typed.preTrigger, rules.preTrigger(typed));
        if (edit != Edit::PreTrigger)
            settle(m_maximum, typed.maximum, rules.maximum(typed));
    } else {
        settle(m_lowNormal, typed.lowNormal, rules.lowNormal());
        if (edit != Edit::LowMaximum)
            settle(m_lowPreTrigger, typed.lowPreTrigger, rules.lowPreTrigger(typed));
        if (edit != Edit::LowPreTrigger)
            settle(m_lowMaximum, typed.lowMaximum, rules.lowMaximum(typed), "%.4g");
    }

    const sICRecTrendParams& edits = m_settings.edits();
    const bool isDuration = rules.isDuration();
    // Rounded as they would be sent, so that the recorder's own value, shown in seconds, compares equal.
    const auto samples = [this](float seconds) { return m_rate.toSamples(seconds); };
    std::uint32_t now = 0;
    std::uint32_t before = 0;
    switch (edit) {
    case Edit::Length:
        now = samples(typed.length);
        before = isDuration ? edits.highSpeed.postTrigger : edits.highSpeed.normalLength;
        m_preRange->setText(g("0 - %.3g seconds", rules.preTrigger(typed).maximum));
        m_maximumRange->setText(
            rangeText("%.3g - %.3g seconds", rules.maximum(typed).minimum, rules.maximum(typed).maximum));
        break;
    case Edit::PreTrigger:
        now = samples(typed.preTrigger);
        before = edits.highSpeed.preTrigger;
        if (!isDuration)
            m_lengthRange->setText(
                rangeText("%.2g - %.2g seconds", std::max<double>(0.2, typed.preTrigger), rules.isLong() ? 15 : 5));
        m_maximumRange->setText(
            rangeText("%.3g - %.3g seconds", rules.maximum(typed).minimum, rules.maximum(typed).maximum));
        break;
    case Edit::Maximum:
        now = samples(typed.maximum);
        before = edits.highSpeed.maximumLength;
        break;
    case Edit::LowNormal:
        now = samples(typed.lowNormal);
        before = edits.lowSpeed.normalLength;
        m_lowPreRange->setText(g("0 - %.0f seconds", rules.lowPreTrigger(typed).maximum));
        m_lowMaximumRange->setText(
            rangeText("%.3g - %.4g seconds", rules.lowMaximum(typed).minimum, rules.lowMaximum(typed).maximum));
        break;
    case Edit::LowPreTrigger:
        now = samples(typed.lowPreTrigger);
        before = edits.lowSpeed.preTrigger;
        break;
    case Edit::LowMaximum:
        now = samples(typed.lowMaximum);
        before = edits.lowSpeed.maximumLength;
        break;
    }
    if (now != before) {
        m_modified = true;
        EnableSave(m_service.isConnected());
        EnableGetFromIED(m_service.isConnected());
    }
}

void cRecordingSettingView::updateHighSpeed()
{
    leaveEdit(Edit::Length);
    leaveEdit(Edit::Maximum);
    leaveEdit(Edit::PreTrigger);
}

void cRecordingSettingView::onTriggerMode(int mode)
{
    if (!m_settings.isLoaded())
        return;
    // The length edit now shows the new mode's length; the pre-trigger and maximum keep what was typed.
    m_settings.edits().highSpeed.triggerMode = std::uint16_t(mode);
    const RecordingSeconds seconds = secondsOf(m_settings.edits(), m_rate);
    m_length->setText(QString::number(seconds.length, 'g', 6));
    m_lengthLabel->setText(mode == duration ? "Post-trigger Time:" : "Normal Record Length:");
    updateHighSpeed();
    store();
    updateHighSpeed();
    if (m_initialized) {
        EnableSave(m_service.isConnected());
        EnableGetFromIED(m_service.isConnected());
    }
}

void cRecordingSettingView::enableControls(bool on)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_length, m_preTrigger, m_maximum, m_lowNormal, m_lowPreTrigger, m_lowMaximum})
        control->setEnabled(on);
    m_triggerMode->button(edge)->setEnabled(on);
    m_duration->setEnabled(on && m_version >= since::fullRecordingBlock);
    if (m_version >= since::trendSettings) {
        const bool trend = on && m_settings.isLoaded() && m_settings.edits().trend.action != 0;
        for (QWidget* control : std::initializer_list<QWidget*>{m_trendMode, m_trendLimit, m_trendAlarmBox})
            control->setEnabled(trend);
    }
    // Until the recorder has been read, the storage fields show no value of its.
    if (m_version >= since::storageManagement) {
        const bool storage = on && m_settings.isLoaded() && storageLive(m_settings.edits());
        for (QWidget* control : std::initializer_list<QWidget*>{m_storageMode, m_storageLimit, m_storageAlarmBox})
            control->setEnabled(storage);
    }
    if (!on) {
        EnableSave(false);
        EnableGetFromIED(false);
    }
}

void cRecordingSettingView::OnConnectionChanged(bool connected)
{
    if (!connected) {
        m_settings.forget();
        enableControls(false);
        return;
    }
    enableControls(systemFrequency() != 0);
}

void cRecordingSettingView::OnSettingsSending()
{
    m_settings.forget();
    m_seconds = secondsOf(m_settings.edits(), m_rate);
    form().fill();
}

void cRecordingSettingView::keepEdits()
{
    m_settings.keepEdits();
    comeBackToFront();
}

void cRecordingSettingView::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialized)
        return;
    if (show) {
        m_queryContinuous = true;
        refresh();
        return;
    }
    m_queryContinuous = false;
    m_settings.hide();
    if (!m_settings.isLoaded() || !m_service.isConnected())
        return;
    // Untouched, the page holds the recorder's own values: there is nothing to ask, and no check of the recorder's
    // values may keep the user on the page.
    if (!m_modified)
        return;
    // After the user's edits, as the save does: the lengths are put right first, so that the check stops only at
    // what the user typed.
    updateHighSpeed();
    if (!store()) {
        if (m_modified)
            keepEdits();
        return;
    }
    if (!m_modified)
        return;
    if (askToSave()) {
        if (!saveRecording())
            keepEdits();
        return;
    }
    // No: the edits go, so that no later save sends them.
    m_settings.cancel();
    load();
    m_modified = false;
}

bool cRecordingSettingView::offerToSave()
{
    // An untouched page closes without a check of the recorder's own values.
    if (!m_initialized || !m_settings.isLoaded() || !m_service.isConnected() || !m_modified)
        return true;
    updateHighSpeed();
    // A value that the check refuses is asked about too: Yes then fails as the save does and keeps the page, No
    // closes it.
    store();
    return !(m_modified && askToSave() && !saveRecording());
}

void cRecordingSettingView::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    cUtilityRHSView::OnClose();
}

bool cRecordingSettingView::askToSave()
{
    return prompts::show({.text = QString("You have changed Recording Setting(s).  Would you like to save the "
                                          "changes to %1?")
                                      .arg(deviceName()),
                          .caption = "Recording Settings has Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cRecordingSettingView::SaveToIED()
{
    saveRecording();
}

bool cRecordingSettingView::saveRecording()
{
    enum { Sent, NoLink, Storage, HighSpeed, LowSpeed, Trend };
    int failure = Sent;
    const QString device = deviceName();
    const auto tell = [&](Status) {
        if (failure < Storage) {
            prompts::show({.text = "Unable to communicate settings to IED",
                           .caption = QString("Save Recording Setting to %1...").arg(device),
                           .icon = prompts::Icon::Error});
            return;
        }
        static const char* captions[] = {
            "Save Overall Recording Settings failed ...", "Save High Speed Recording Settings failed ...",
            "Save Low Speed Recording Settings failed ...", "Save Trend Recording Settings failed ..."};
        prompts::show(
            {.text =
                 QString("Failed to save settings to %1.  %2").arg(device, "Possible cause:  communication failure."),
             .caption = captions[failure - Storage],
             .icon = prompts::Icon::Error});
    };
    if (!m_service.get() || !m_service.isConnected()) {
        failure = NoLink;
        tell(linkwell::result::NotConnected);
    } else {
        updateHighSpeed();
        // A bad value stops the save: nothing goes to the recorder.
        if (!store())
            return false;
        updateHighSpeed();
        sICRecTrendParams& edits = m_settings.edits();
        edits.lowSpeed.minimumLength = edits.lowSpeed.normalLength;
        edits.highSpeed.triggerMode = m_duration->isChecked() ? duration : edge;
        edits.highSpeed.minimumLength = edits.highSpeed.normalLength;
        const auto send = [this, &failure](const sICRecTrendParams& block) -> Status {
            const auto service = m_service.get();
            if (!service)
                return linkwell::result::NotConnected;
            sICRecTrendParams sent = block;
            sent.lowSpeed.minimumLength = sent.lowSpeed.normalLength;
            sent.highSpeed.minimumLength = sent.highSpeed.normalLength;
            sent.storageResult = sent.highSpeedResult = sent.lowSpeedResult = sent.trendResult = 0;
            const Status status = service->SetRecTrendSettings(sent);
            // The parts' words name the part that failed, when the recorder answered at all.
            if (failedPart(sent.storageResult, true))
                failure = Storage;
            else if (failedPart(sent.highSpeedResult, false))
                failure = HighSpeed;
            else if (failedPart(sent.lowSpeedResult, false))
                failure = LowSpeed;
            else if (failedPart(sent.trendResult, true))
                failure = Trend;
            else if (status != linkwell::result::Ok)
                failure = NoLink;
            return failure == Sent ? Status(linkwell::result::Ok) : status ? status : Status(linkwell::result::Failed);
        };
        const Status status = runSave(
            "Recording Settings", HoldMain::Yes,
            [&] {
                const Status saved = m_settings.save(send, [this](sICRecTrendParams& block) { return read(block); });
                return SaveStep{saved, m_settings.readFailed()};
            },
            tell);
        if (isDestroyed())
            return false;
        if (status != linkwell::result::Ok && failure == Sent)
            failure = NoLink; // the read before the send failed
    }
    if (failure != Sent) {
        // The edits stay, and the recorder's copy is what it held.
        if (m_settings.isLoaded() && m_service.isConnected()) {
            m_modified = true;
            EnableSave(true);
            EnableGetFromIED(true);
        }
        return false;
    }
    if (!confirmSaved())
        return false;
    m_modified = false;
    load();
    EnableSave(false);
    EnableGetFromIED(false);
    return true;
}

void cRecordingSettingView::RestoreFromIED()
{
    Status status = linkwell::result::NotConnected;
    {
        const Busy busy(*this);
        if (m_service.isConnected())
            status = m_settings.reread([this](sICRecTrendParams& block) { return read(block); });
    }
    if (isDestroyed() || status != linkwell::result::Ok)
        return;
    load();
    updateHighSpeed();
    store();
    updateHighSpeed();
    m_modified = false;
    EnableSave(false);
    EnableGetFromIED(false);
}

} // namespace zek::toolhall
