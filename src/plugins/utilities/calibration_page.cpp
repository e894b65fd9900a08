#include "plugins/utilities/calibration_page.h"

#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/prompts.h"
#include "plugins/utilities/calibration_error_dlg.h"
#include "plugins/utilities/page_texts.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zek::toolhall {

namespace {

constexpr const char* group = "Calibration";
constexpr int offsetColumn = 2;
constexpr int gainColumn = 3;
constexpr std::uint8_t utilityModule = 7;

QString channelLine(int channel)
{
    return QString("Channel %1\n").arg(channel + 1);
}

/// The error handler's words for a failed calibration, with the cause in them.
QString calibrationError(const QString& detail)
{
    mishap::cBridgedeckMishap error;
    error.SetError(utilityModule, cCalibrationView::FailedLast, false, false, false);
    error.AddErrorArgs(1, detail);
    return error.GetErrorString();
}

QString fourDigits(float value)
{
    return QString::asprintf("%.4g", value);
}

} // namespace

cCalibrationView::cCalibrationView() : cUtilityRHSView(UtilityPage::Calibration)
{
    setObjectName("calibrationPage");
    keepThroughLostLink<KeptCalibration>(
        group, {.mine = [this](bool unconfirmed) -> std::optional<KeptCalibration> {
                    if (!unconfirmed && !m_modified)
                        return std::nullopt;
                    std::optional<KeptCalibration> shown = calibrationShown();
                    if (shown)
                        for (int channel = 0; channel < int(shown->values.size()); ++channel)
                            shown->calibrated.push_back(isCalibrated(channel));
                    return shown;
                },
                .recorder = [this]() -> std::optional<KeptCalibration> { return calibrationShown(); },
                .putBack =
                    [this](const KeptCalibration& mine, const std::vector<bool>&) {
                        const auto service = m_service.get();
                        m_calibrated.assign(mine.values.size(), false);
                        for (int channel = 0; channel < int(mine.values.size()); ++channel) {
                            // The other channels keep what the fresh table holds.
                            if (channel >= int(mine.calibrated.size()) || !mine.calibrated[std::size_t(channel)] ||
                                service->SetChanCal(channel, mine.values[std::size_t(channel)]) != linkwell::result::Ok)
                                continue;
                            m_calibrated[std::size_t(channel)] = true;
                            if (QTreeWidgetItem* row = m_list->topLevelItem(channel)) {
                                row->setText(offsetColumn, mine.statuses[std::size_t(channel)].first);
                                row->setText(gainColumn, mine.statuses[std::size_t(channel)].second);
                            }
                        }
                        m_modified = true;
                    },
                .same =
                    [](const KeptCalibration& recorder, const KeptCalibration& mine, const std::vector<bool>&) {
                        if (recorder.values.size() != mine.values.size())
                            return false;
                        for (std::size_t channel = 0; channel < mine.values.size(); ++channel) {
                            const sCalValue& one = recorder.values[channel];
                            const sCalValue& other = mine.values[channel];
                            const bool calibrated = channel < mine.calibrated.size() && mine.calibrated[channel];
                            if (calibrated && (one.gain != other.gain || one.offset != other.offset))
                                return false;
                        }
                        return true;
                    }});
    m_list = named<QTreeWidget>("channelList");
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({"Chan", "Name", "Offset", "Gain"});
    m_list->header()->setDefaultAlignment(Qt::AlignCenter);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setAllColumnsShowFocus(true);

    m_firstArea = named<QGroupBox>("firstPoint", "Select Channel(s) to Calibrate");
    m_signal = named<QLineEdit>("appliedSignal");
    m_signalUnits = named<QLabel>("appliedUnits");
    m_signalRange = named<QLabel>("appliedRange");
    m_calibrate = named<QPushButton>("calibrate", "Calibrate Offset  and Gain");
    m_secondArea = named<QGroupBox>("secondPoint", "Second Calibration Point for DC");
    m_signal2 = named<QLineEdit>("appliedSignal2");
    m_signal2Units = named<QLabel>("appliedUnits2");
    m_signal2Range = named<QLabel>("appliedRange2");
    m_calibrate2 = named<QPushButton>("calibratePoint2", "Calibrate Point 2");
    for (QWidget* control : std::initializer_list<QWidget*>{m_signal, m_calibrate, m_signal2, m_calibrate2})
        control->setEnabled(false);

    const auto area = [](QGroupBox* box, QLineEdit* field, QLabel* units, QLabel* range, QPushButton* button) {
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel("Applied Signal:"), 0, 0);
        grid->addWidget(field, 0, 1);
        grid->addWidget(units, 0, 2);
        grid->addWidget(range, 1, 1, 1, 2);
        grid->addWidget(button, 2, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        field->setMaximumWidth(field->fontMetrics().averageCharWidth() * 12);
    };
    area(m_firstArea, m_signal, m_signalUnits, m_signalRange, m_calibrate);
    area(m_secondArea, m_signal2, m_signal2Units, m_signal2Range, m_calibrate2);
    m_secondArea->hide();

    auto* box = named<QGroupBox>("calibrationGroup", "Analog Input Calibration");
    auto* columns = new QHBoxLayout(box);
    columns->addWidget(m_list, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(m_firstArea);
    side->addWidget(m_secondArea);
    side->addStretch();
    columns->addLayout(side);
    auto* page = new QVBoxLayout(this);
    page->addWidget(box);

    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &cCalibrationView::onSelectionChanged);
    connect(m_calibrate, &QPushButton::clicked, this, [this] { calibrate(Step::First); });
    connect(m_calibrate2, &QPushButton::clicked, this, [this] { calibrate(Step::Second); });
    for (QLineEdit* field : {m_signal, m_signal2})
        connect(field, &QLineEdit::editingFinished, this, [this, field] { onFieldLeft(field); });
}

void cCalibrationView::OnInitialUpdate()
{
    m_signalRange->clear();
    m_signal2Range->clear();
    showSecondPoint(false);
    m_initialized = true;
    m_calibrate->setEnabled(false);
    EnableSave(false);
    m_modified = false;
    m_calibrated.clear();
    // A page behind another tab reads the recorder when it is first shown.
    if (isVisibleTo(window()))
        LoadChannels();
}

void cCalibrationView::OnShowWindow(bool show)
{
    cUtilityRHSView::OnShowWindow(show);
    if (!m_initialized)
        return;
    if (show) {
        LoadChannels();
        return;
    }
    if (!m_service.get() || !m_modified)
        return;
    if (wantsSave()) {
        if (!SaveCalibration())
            comeBackToFront();
        return;
    }
    // No: the new values go, and the recorder's table is read again on the next showing.
    if (const auto service = m_service.get())
        service->InvalidateChanInfo();
    m_namesLoaded = false;
    m_modified = false;
    m_calibrated.clear();
}

bool cCalibrationView::wantsSave()
{
    return prompts::show({.text = changedText(group),
                          .caption = changedCaption(group, deviceName()),
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

bool cCalibrationView::offerToSave()
{
    return !(m_initialized && m_modified && m_service.isConnected() && wantsSave() && !SaveCalibration());
}

void cCalibrationView::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    const int listed = std::min<int>(m_channelCount, int(m_points.size()));
    const bool half = std::any_of(m_points.begin(), m_points.begin() + listed,
                                  [](const DcPoints& points) { return points.first != points.second; });
    if (half)
        prompts::show({.text = "DC Calibration requires two points, only one\npoint calibrated for at least one DC "
                               "channel",
                       .caption = "Closing Calibration Utility",
                       .icon = prompts::Icon::Information});
    cUtilityRHSView::OnClose();
}

void cCalibrationView::LoadChannels()
{
    EnableSave(false);
    const Busy busy(*this);
    if (!m_service.get() && isLinkConnected())
        m_service.join();
    bool loaded = m_service.isConnected();
    if (loaded && !m_namesLoaded) {
        loaded = GetChannelCount();
        if (isDestroyed())
            return;
        if (loaded) {
            FillChannelList();
            m_namesLoaded = true;
        }
    }
    if (!loaded) {
        m_service.leave();
        EnableCalControls(false);
        return;
    }
    EnableCalControls(true);
    EnableSave(m_modified);
    offerKeptEdits();
}

std::optional<cCalibrationView::KeptCalibration> cCalibrationView::calibrationShown() const
{
    const auto service = m_service.get();
    if (!m_namesLoaded || !service || !service->hasChanInfo())
        return std::nullopt;
    KeptCalibration shown;
    for (int channel = 0; channel < m_channelCount; ++channel) {
        sCalValue value;
        if (service->GetChanCal(channel, value) != linkwell::result::Ok)
            return std::nullopt;
        shown.values.push_back(value);
        const QTreeWidgetItem* row = m_list->topLevelItem(channel);
        shown.statuses.emplace_back(row ? row->text(offsetColumn) : QString(), row ? row->text(gainColumn) : QString());
    }
    return shown;
}

bool cCalibrationView::GetChannelCount()
{
    const auto service = m_service.get();
    if (!service)
        return false;
    QStringList names;
    if (service->GetChanNames(names) != linkwell::result::Ok)
        return false;
    const int samplesPerCycle = service->GetSampleRate();
    const int groups = service->GetChannelGroups();
    m_names = names;
    m_channelCount = channelCount(int(names.size()), int(names.size()), groups, samplesPerCycle);
    return true;
}

void cCalibrationView::FillChannelList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_currentChannel = -1;
    for (int row = 0; row < m_channelCount; ++row) {
        auto* item = new QTreeWidgetItem(m_list, {QString("Ch %1").arg(row + 1), m_names.value(row), {}, {}});
        item->setTextAlignment(offsetColumn, Qt::AlignCenter);
        item->setTextAlignment(gainColumn, Qt::AlignCenter);
    }
    layColumns(m_list->viewport()->width());
    onSelectionChanged();
}

void cCalibrationView::layColumns(int width)
{
    width = std::max(1, width);
    int left = width;
    for (int column = 0; column < 4; ++column) {
        const int share = column == 3 ? left : std::min(left, int(width * m_columnShares[std::size_t(column)]));
        m_list->setColumnWidth(column, share);
        left -= share;
    }
    m_listWidth = width;
}

bool cCalibrationView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize && m_listWidth > 0) {
        for (int column = 0; column < 4; ++column)
            m_columnShares[std::size_t(column)] = double(m_list->columnWidth(column)) / m_listWidth;
        layColumns(m_list->viewport()->width());
    }
    return cUtilityRHSView::eventFilter(watched, event);
}

QList<int> cCalibrationView::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->isSelected())
            rows << row;
    }
    return rows;
}

std::optional<SignalLimits> cCalibrationView::GetSelectionLimits()
{
    const QList<int> rows = selectedRows();
    const auto service = m_service.get();
    if (rows.isEmpty() || !service || (!m_namesLoaded && !GetChannelCount()))
        return std::nullopt;
    std::vector<sHwAnlgChanDef> definitions(std::size_t(rows.size()));
    std::vector<const sHwAnlgChanDef*> selected;
    for (int place = 0; place < rows.size(); ++place) {
        const bool known = service->GetChanInfo(rows[place], definitions[std::size_t(place)]) == linkwell::result::Ok;
        selected.push_back(known ? &definitions[std::size_t(place)] : nullptr);
    }
    if (!selected.front())
        return std::nullopt;
    const Selection selection = selectionLimits(selected);
    const QSignalBlocker quiet(m_list);
    for (int place : selection.deselected)
        m_list->topLevelItem(rows[place])->setSelected(false);
    return selection.limits;
}

float cCalibrationView::CheckAppliedSignal(QLineEdit* field, float maximum, float minimum)
{
    float value = field->text().trimmed().toFloat();
    if (maximum < minimum) {
        field->clear();
        field->setEnabled(false);
        return 0;
    }
    const char* bound = nullptr;
    if (value > maximum + 0.001f) {
        value = maximum;
        bound = "maximum";
    } else if (value < minimum - 0.001f) {
        value = minimum;
        bound = "minimum";
    }
    if (bound)
        prompts::show({.text = QString("The %1 Applied Signal for the selected channel(s) is %2 %3.\nAdjusting the "
                                       "Applied Signal field to that value.")
                                   .arg(bound, fourDigits(value), m_units),
                       .caption = "Calibrate: Checking Applied Signal field ...",
                       .icon = prompts::Icon::Warning});
    field->setText(fourDigits(value));
    field->setEnabled(true);
    return value;
}

void cCalibrationView::setHeaders(bool dc)
{
    m_list->headerItem()->setText(offsetColumn, dc ? "Point 1" : "Offset");
    m_list->headerItem()->setText(gainColumn, dc ? "Point 2" : "Gain");
}

void cCalibrationView::showSecondPoint(bool shown)
{
    m_secondArea->setVisible(shown);
}

void cCalibrationView::onSelectionChanged()
{
    const std::optional<SignalLimits> limits = GetSelectionLimits();
    m_selectionValid = limits.has_value();
    if (limits) {
        m_units = limits->units;
        m_applied = limits->nominal;
        m_calibrate->setText(limits->nominal == 0 ? "Calibrate Offset" : "Calibrate Offset and Gain");
        m_calibrate->setEnabled(true);
        m_signal->setText(fourDigits(limits->nominal));
        m_applied = CheckAppliedSignal(m_signal, limits->maximum, limits->minimum);
        m_signalRange->setText(QString::asprintf("%g to %g", limits->minimum, limits->maximum));
        m_signalUnits->setText(m_units);
        if (limits->kind == sHwAnlgChanDef::Ac) {
            m_firstArea->setTitle("Calibrate AC channel");
            m_signal->setEnabled(m_selectionValid);
            showSecondPoint(false);
            setHeaders(false);
        } else if (limits->kind == sHwAnlgChanDef::Dc) {
            m_calibrate->setText("Calibrate Point 1");
            m_firstArea->setTitle("First Calibration Point for DC");
            showSecondPoint(true);
            m_signal2Units->setText(m_units);
            m_signal2->setText(fourDigits(limits->nominal2));
            m_applied2 = CheckAppliedSignal(m_signal2, limits->maximum2, limits->minimum2);
            m_signal2Range->setText(QString::asprintf("%g to %g", limits->minimum2, limits->maximum2));
            m_calibrate2->setEnabled(m_selectionValid);
            setHeaders(true);
        }
    } else {
        const bool any = !selectedRows().isEmpty();
        m_firstArea->setTitle(any ? "Calibrate unconfigured channel" : "Select Channel(s) to Calibrate");
        m_calibrate->setText("Calibrate Offset");
        m_calibrate->setEnabled(any && m_service.isConnected());
        m_signalRange->clear();
        m_units.clear();
        m_signalUnits->clear();
        m_signal->setEnabled(false);
        showSecondPoint(false);
        setHeaders(false);
    }
    update();
}

void cCalibrationView::onFieldLeft(QLineEdit* field)
{
    if (!m_initialized)
        return;
    const std::optional<SignalLimits> limits = GetSelectionLimits();
    if (limits) {
        m_units = limits->units;
        if (field == m_signal) {
            if (limits->kind == sHwAnlgChanDef::Ac)
                m_calibrate->setText(limits->nominal == 0 ? "Calibrate Offset" : "Calibrate Offset and Gain");
            m_applied = CheckAppliedSignal(m_signal, limits->maximum, limits->minimum);
        } else {
            m_applied2 = CheckAppliedSignal(m_signal2, limits->maximum2, limits->minimum2);
        }
    } else {
        m_units.clear();
    }
    m_signalUnits->setText(m_units);
    // The field is left too when the page turns its controls off (a lost link, a save): they stay off.
    const bool on = m_list->isEnabled();
    m_signal->setEnabled(on && m_selectionValid);
    m_calibrate->setEnabled(on && (m_selectionValid || !selectedRows().isEmpty()));
}

void cCalibrationView::calibrate(Step step)
{
    const auto service = m_service.get();
    if (!service || !service->IsConnected()) {
        prompts::show({.text = QString("Connection to %1 does not exist").arg(deviceName()),
                       .caption = "Connection Status...",
                       .icon = prompts::Icon::Error});
        return;
    }
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // The value in the field is the one applied, even if the field was never left.
    onFieldLeft(step == Step::First ? m_signal : m_signal2);
    if (step == Step::First)
        EnableSave(false);
    if (rows.size() > 1) {
        QStringList voltage;
        QStringList current;
        for (int row : rows) {
            sHwAnlgChanDef definition;
            if (service->GetChanInfo(row, definition) != linkwell::result::Ok)
                continue;
            if (definition.kind == sHwAnlgChanDef::Ac)
                voltage << QString::number(row + 1);
            else if (definition.kind == sHwAnlgChanDef::Dc)
                current << QString::number(row + 1);
        }
        if (!voltage.isEmpty() && !current.isEmpty() &&
            prompts::show({.text = QString("You have selected different channel types:\n\tCurrent Channels: "
                                           "%1\n\tVoltage Channels: %2\nDo you want to proceed any way?")
                                       .arg(current.join(", "), voltage.join(", ")),
                           .caption = "Multiple Channel Types Selection...",
                           .icon = prompts::Icon::Question,
                           .buttons = prompts::Buttons::YesNo}) != prompts::Answer::Yes) {
            if (step == Step::First)
                EnableSave(m_modified);
            return;
        }
    }
    {
        const Busy busy(*this);
        for (int place = 0; place < rows.size(); ++place) {
            m_currentChannel = rows[place];
            const CalResult result = DoCal(rows[place], place + 1 < rows.size(), step);
            if (isDestroyed())
                return;
            if (result != Done && result != FailedGoOn)
                break;
        }
    }
    if (step == Step::First)
        EnableSave(m_modified && m_service.isConnected());
}

cCalibrationView::CalResult cCalibrationView::report(int channel, bool more, const QString& dialogText,
                                                     const QString& boxText)
{
    if (more) {
        cCalibrationErrorDlg dialog(channel + 1, dialogText, window());
        return dialog.exec() == QDialog::Accepted ? FailedGoOn : UserCancelled;
    }
    if (!boxText.isEmpty())
        prompts::show({.text = boxText, .caption = "Calibration Error ...", .icon = prompts::Icon::Warning});
    return FailedLast;
}

cCalibrationView::CalResult cCalibrationView::store(int channel, bool more, const sCalValue& value)
{
    const auto service = m_service.get();
    if (!m_modified) {
        m_modified = true;
        EnableSave(true);
    }
    if (service && service->SetChanCal(channel, value) == linkwell::result::Ok) {
        if (channel >= std::ssize(m_calibrated))
            m_calibrated.resize(std::size_t(channel) + 1, false);
        m_calibrated[std::size_t(channel)] = true;
        return Done;
    }
    return report(channel, more, "Error in setting  calibrated reading",
                  calibrationError("in " + channelLine(channel) + "because of Error in SetChanCal"));
}

cCalibrationView::CalResult cCalibrationView::DoCal(int channel, bool more, Step step)
{
    const QString line = channelLine(channel);
    SetCalStatus(0, false);
    const auto service = m_service.get();
    float a = 0;
    float b = 0;
    const linkwell::Result read =
        service ? service->GetUncalReading(channel, a, b) : linkwell::Result(linkwell::result::NotConnected);
    // The user who cancelled the wait for the reading knows why there is none.
    if (read == linkwell::result::Cancelled)
        return UserCancelled;
    if (read != linkwell::result::Ok)
        return report(channel, more, "Unable to get the Uncalibrated reading",
                      "Unable to get the Uncalibrated reading");
    sHwAnlgChanDef definition;
    if (service->GetChanInfo(channel, definition) != linkwell::result::Ok)
        return report(channel, more, "Calibration failed due to GetChanInfo Failure",
                      calibrationError("in " + line + " because of GetChanInfo Failure"));

    if (definition.kind == sHwAnlgChanDef::Ac) {
        if (step == Step::Second)
            return Done;
        sCalValue present;
        service->GetChanCal(channel, present);
        const CalCheck check = calibrateAc(definition, m_applied, a, b, present);
        if (!check.rangeText.isEmpty()) {
            const CalResult result = report(channel, more, check.rangeText, line + check.rangeText);
            if (result != UserCancelled)
                SetCalStatus(3, false);
            return result;
        }
        SetCalStatus(2, check.gainOk);
        SetCalStatus(1, check.offsetOk);
        if (check.failed())
            return report(channel, more, check.readingTexts(), check.readingTexts());
        return store(channel, more, *check.value);
    }

    // DC, and kinds that this program does not know, by points.
    if (m_points.size() < std::size_t(m_list->topLevelItemCount()))
        m_points.resize(std::size_t(m_list->topLevelItemCount()));
    DcPoints& points = m_points[std::size_t(channel)];
    const bool first = step == Step::First;
    const int state = first ? 5 : 6;
    const float applied = first ? m_applied : m_applied2;
    const DcPoint point = checkDcPoint(definition, applied, b);
    if (!point.rangeText.isEmpty()) {
        const CalResult result = report(channel, more, point.rangeText, line + point.rangeText);
        if (result != UserCancelled)
            SetCalStatus(state, false);
        return result;
    }
    if (!point.readingText.isEmpty()) {
        SetCalStatus(state, false);
        (first ? points.first : points.second) = false;
        return report(channel, more, point.readingText, point.readingText);
    }
    if (first) {
        points.applied1 = applied;
        points.reading1 = point.reading;
        points.first = true;
    } else {
        points.applied2 = applied;
        points.reading2 = point.reading;
        points.second = true;
    }
    SetCalStatus(state, true);
    if (!points.first || !points.second)
        return Done;
    const CalCheck line2 = twoPointCal(definition, points.applied1, points.reading1, points.applied2, points.reading2);
    if (line2.failed())
        return report(channel, more, line2.readingTexts(), line2.readingTexts());
    const CalResult stored = store(channel, more, *line2.value);
    if (stored == Done)
        SetCalStatus(7, true);
    return stored;
}

void cCalibrationView::SetCalStatus(int state, bool ok)
{
    QTreeWidgetItem* row = m_currentChannel >= 0 ? m_list->topLevelItem(m_currentChannel) : nullptr;
    if (!row)
        return;
    const bool points = state >= 4;
    const QString verdict = ok ? " OK" : " NO";
    switch (state % 4) {
    case 0:
        row->setText(offsetColumn, {});
        row->setText(gainColumn, {});
        break;
    case 1:
        row->setText(offsetColumn, (points ? "POINT 1" : "OFFSET") + verdict);
        break;
    case 2:
        row->setText(gainColumn, (points ? "POINT 2" : "GAIN") + verdict);
        break;
    case 3:
        row->setText(offsetColumn, (points ? "POINT 1" : "OFFSET") + verdict);
        row->setText(gainColumn, (points ? "POINT 2" : "GAIN") + verdict);
        break;
    }
}

void cCalibrationView::EnableCalControls(bool on)
{
    m_list->setEnabled(on);
    m_signal->setEnabled(on && m_selectionValid);
    m_calibrate->setEnabled(on && !selectedRows().isEmpty());
    m_calibrate2->setEnabled(on && m_selectionValid);
    if (!on)
        EnableSave(false);
}

void cCalibrationView::SaveToIED()
{
    SaveCalibration();
}

bool cCalibrationView::SaveCalibration()
{
    const auto tell = [this](bool noLink) {
        prompts::show({.text = QString("Unable to save, possible cause:  ") +
                               (noLink ? "no connection" : "communication failure"),
                       .caption = saveFailedCaption(group, deviceName()),
                       .icon = prompts::Icon::Error});
    };
    EnableCalControls(false);
    const auto service = m_service.get();
    // An emptied table is never sent: the recorder would take it as the calibration of no input.
    const bool noLink = !service || !service->IsConnected() || !service->hasChanInfo();
    Status status = linkwell::result::NotConnected;
    if (noLink) {
        tell(true);
    } else {
        // The main window waits, under the wait cursor, while the recorder loads the table; on every way out it
        // takes input again before anything is told.
        status = runSave(
            group, HoldMain::Yes,
            [&]() -> SaveStep {
                const prompts::WaitCursor waiting;
                if (!layOverFreshTable())
                    return {linkwell::result::Failed, !isDestroyed()};
                return {service->LoadCal()};
            },
            [&](Status) { tell(false); });
        if (isDestroyed())
            return false;
    }
    if (status != linkwell::result::Ok) {
        EnableCalControls(m_service.isConnected());
        EnableSave(m_modified && m_service.isConnected());
        return false;
    }
    if (!confirmSaved())
        return false;
    m_modified = false;
    m_calibrated.clear();
    EnableCalControls(true);
    if (QWidget* main = window())
        main->raise();
    return true;
}

bool cCalibrationView::layOverFreshTable()
{
    const auto service = m_service.get();
    std::vector<std::pair<int, sCalValue>> mine;
    for (int channel = 0; channel < std::ssize(m_calibrated); ++channel) {
        sCalValue value;
        if (isCalibrated(channel) && service->GetChanCal(channel, value) == linkwell::result::Ok)
            mine.emplace_back(channel, value);
    }
    // The table is read again, so that every channel that the user did not calibrate goes as the recorder holds it
    // now; a read that fails, or a list of channels that changed meanwhile, sends nothing. The user's values stay.
    QStringList names;
    const linkwell::Result read = service->GetChanNames(names);
    if (isDestroyed() || (read == linkwell::result::Ok && names != m_names))
        return false; // the values no longer belong to these places
    for (const auto& [channel, value] : mine)
        service->SetChanCal(channel, value);
    return read == linkwell::result::Ok;
}

void cCalibrationView::dropChannels()
{
    m_namesLoaded = false;
    m_names.clear();
    m_modified = false;
    m_calibrated.clear();
    m_points.clear();
    EnableSave(false);
}

void cCalibrationView::OnConnectionChanged(bool connected)
{
    if (connected && !m_service.get())
        m_service.join();
    if (!connected)
        dropChannels();
    EnableCalControls(connected && m_namesLoaded);
}

void cCalibrationView::OnSettingsSending()
{
    if (const auto service = m_service.get())
        service->InvalidateChanInfo();
    dropChannels();
}

} // namespace zek::toolhall
