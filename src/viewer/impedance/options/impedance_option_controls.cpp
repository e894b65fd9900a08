// The impedance options: their controls, and which of them are offered.
#include "viewer/impedance/options/impedance_option.h"
#include "viewer/shell/views/base_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace zek::sarvex {
namespace {

using namespace ImpedanceFlag;

constexpr int pathCharacters = 36;
const QStringList shapeNames{"Mho", "Quad"};

QPushButton* makeButton(const QString& name, const QString& text)
{
    auto* button = named<QPushButton>(name, text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CImpedanceOption::CImpedanceOption(CBaseView& view) : CPinnableDialog(&view), m_view(view)
{
    setWindowTitle("Relay characteristics data and Impedance Options");
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    for (const OptionElement& element : optionElements)
        m_boxes[element.bit] = named<QCheckBox>(element.caption, element.caption);
    m_recordName = named<QLabel>("recordName", "Record name :");
    m_recordName->setTextFormat(Qt::PlainText);
    m_recordName->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_recordName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeSourceGroup());
    layout->addWidget(makeOptionsGroup(), 1);
    layout->addLayout(makeButtons());
    layout->addWidget(m_recordName);
    // Or the pin would have it, which was made first.
    m_fromRecord->setFocus();
    connect(this, &CPinnableDialog::notice, this, &CPinnableDialog::Close);
}

QWidget* CImpedanceOption::makeSourceGroup()
{
    m_fromRecord = named<QRadioButton>("currentRecord", "Current record");
    m_fromFile = named<QRadioButton>("settingsFile", "K-DRV settings file");
    m_path = named<QLineEdit>("path");
    m_path->setMinimumWidth(pathCharacters * fontMetrics().averageCharWidth());
    m_browse = makeButton("browse", "Browse...");
    QPushButton* launch = makeButton("launch", "Launch");
    connect(m_browse, &QPushButton::clicked, this, &CImpedanceOption::OnBrowse);
    connect(launch, &QPushButton::clicked, this, &CImpedanceOption::OnLaunch);

    auto* sources = new QHBoxLayout;
    sources->addWidget(m_fromRecord);
    sources->addWidget(m_fromFile, 1);
    auto* file = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{new QLabel("File :"), m_path, m_browse, launch})
        file->addWidget(control);

    auto* group = new QGroupBox("Select relay characteristics data  from");
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(sources);
    layout->addLayout(file);
    return group;
}

QWidget* CImpedanceOption::makeOptionsGroup()
{
    const auto boxGroup = [this](const char* title, std::initializer_list<std::initializer_list<Bit>> rows) {
        auto* group = new QGroupBox(title);
        auto* grid = new QGridLayout(group);
        for (int row = 0; const auto& bits : rows) {
            for (int column = 0; const Bit bit : bits)
                grid->addWidget(box(bit), row, column++);
            ++row;
        }
        return group;
    };

    m_phaseGround = named<QRadioButton>("phaseGround", "Phase - Ground");
    m_phasePhase = named<QRadioButton>("phasePhase", "Phase - Phase");
    connect(m_phaseGround, &QRadioButton::clicked, this, [this] { chooseFamily(ZoneFamily::Ground); });
    connect(m_phasePhase, &QRadioButton::clicked, this, [this] { chooseFamily(ZoneFamily::Phase); });

    auto* zones = new QGroupBox("Zones to display");
    auto* zoneGrid = new QGridLayout(zones);
    zoneGrid->addWidget(m_phaseGround, 0, 0, 1, 2);
    zoneGrid->addWidget(m_phasePhase, 1, 0, 1, 2);
    for (int index = 0; index < kdrv::ZoneCount; ++index) {
        m_shapeLists[index] = named<QComboBox>(QStringLiteral("shape%1").arg(index + 1));
        m_shapeLists[index]->setMinimumContentsLength(int(shapeNames.last().size()) + 2);
        zoneGrid->addWidget(box(zone(index)), 2 + index, 0);
        zoneGrid->addWidget(m_shapeLists[index], 2 + index, 1);
    }

    auto* group = new QGroupBox("Impedance options");
    auto* grid = new QGridLayout(group);
    grid->addWidget(boxGroup("Configuration", {{ZPos}, {Zan, Zbn, Zcn}, {Zab, Zbc, Zca}}), 0, 0);
    grid->addWidget(boxGroup("Other impedance", {{ZLine, ZLoad}, {Blinders, Directional}}), 1, 0);
    grid->addWidget(zones, 0, 1, 2, 1);
    return group;
}

QLayout* CImpedanceOption::makeButtons()
{
    QPushButton* apply = makeButton("apply", "Apply");
    QPushButton* close = makeButton("close", "Close");
    connect(apply, &QPushButton::clicked, this, &CImpedanceOption::accept);
    connect(close, &QPushButton::clicked, this, &CImpedanceOption::Close);
    apply->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(pinButton());
    row->addStretch();
    row->addWidget(apply);
    row->addWidget(close);
    return row;
}

void CImpedanceOption::UpdateControls()
{
    m_readFailed = false;
    if (m_record)
        m_recordName->setText("Record name :  " + m_record->GetRecordShowName());
    m_path->setText(m_options.settingsPath);
    setFlag(FromRecord, isLineRelayRecord());
    setFlag(FromFile, !isLineRelayRecord());
    (isLineRelayRecord() ? m_fromRecord : m_fromFile)->setChecked(true);

    for (const auto& [bit, control] : m_boxes)
        control->setChecked(hasFlag(bit));
    (hasFlag(PhasePhase) ? m_phasePhase : m_phaseGround)->setChecked(true);
    for (QComboBox* list : m_shapeLists)
        list->clear();
    chooseFamily(hasFlag(PhasePhase) ? ZoneFamily::Phase : ZoneFamily::Ground);
}

/// The other family's zones are read at the next Apply.
void CImpedanceOption::chooseFamily(ZoneFamily family)
{
    m_family = family;
    setFlag(PhasePhase, family == ZoneFamily::Phase);
    setFlag(PhaseGround, family == ZoneFamily::Ground);
    fitShapeLists();
    updateEnabledStates();
}

void CImpedanceOption::fitShapeLists()
{
    QStringList offered;
    if (m_characteristics) {
        const bool quads = m_characteristics->hasVersion7Shapes() && m_family == ZoneFamily::Ground;
        offered = quads ? shapeNames : shapeNames.first(1);
    }
    for (int index = 0; QComboBox * list : m_shapeLists) {
        const int shape = int(zoneShapes[index++]);
        if (list->count() == offered.size())
            continue;
        list->clear();
        list->addItems(offered);
        if (shape < list->count())
            list->setCurrentIndex(shape);
    }
}

std::optional<ZoneShape> CImpedanceOption::GetZoneShape(int zone) const
{
    const int index = m_shapeLists.at(zone)->currentIndex();
    return index < 0 ? std::nullopt : std::optional(ZoneShape(index));
}

bool CImpedanceOption::isAvailable(const OptionElement& element) const
{
    const bool ground = m_family == ZoneFamily::Ground;
    if (m_readFailed)
        return false;
    if (element.bit == ZPos)
        return hasPositiveSequence(m_canvasKind);
    if (element.loop)
        return hasPhaseLoops(m_canvasKind) && (element.bit & (ground ? groundLoops : phaseToPhaseLoops)) != 0;

    if (!m_characteristics || !QFileInfo::exists(m_options.settingsPath))
        return false;
    if (element.bit == Directional)
        return m_characteristics->hasVersion7Shapes();
    return element.bit != Blinders || !ground;
}

void CImpedanceOption::updateEnabledStates()
{
    m_fromRecord->setEnabled(isLineRelayRecord());
    for (QWidget* control : std::initializer_list<QWidget*>{m_fromFile, m_path, m_browse})
        control->setEnabled(!isLineRelayRecord());
    m_phaseGround->setEnabled(!m_readFailed);
    m_phasePhase->setEnabled(!m_readFailed);
    for (const OptionElement& element : optionElements)
        box(element.bit)->setEnabled(isAvailable(element));
    for (int index = 0; index < kdrv::ZoneCount; ++index)
        m_shapeLists[index]->setEnabled(box(zone(index))->isEnabled());
}

void CImpedanceOption::ensureTrajectoryChosen()
{
    updateEnabledStates();
    std::vector<QCheckBox*> offered;
    for (const OptionElement& element : optionElements) {
        if (element.loop && isAvailable(element))
            offered.push_back(box(element.bit));
    }
    if (std::ranges::none_of(offered, &QCheckBox::isChecked)) {
        for (QCheckBox* control : offered)
            control->setChecked(true);
    }
}

} // namespace zek::sarvex
