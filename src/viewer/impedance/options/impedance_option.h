// The R-X view's modeless dialog: where the relay's settings come from, and which trajectories and zones are shown.
#pragma once

#include "viewer/impedance/canvas_kind.h"
#include "viewer/impedance/characteristics/relay_characteristics.h"
#include "viewer/impedance/options/option_flags.h"
#include "viewer/shell/dialogs/pinnable_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTemporaryDir;

namespace zek::sarvex {

class CBaseView;

/// In the order of the shape lists.
enum class ZoneShape { Mho, Quad };

/// It keeps what it has read while its window is closed. Apply announces every choice through the view's document.
class CImpedanceOption : public CPinnableDialog {
    Q_OBJECT

public:
    /// What a view keeps of the choices, also in its templates.
    struct COptions {
        /// `ImpedanceFlag` bits.
        std::uint32_t flags = 0;
        QString settingsPath;
    };

    explicit CImpedanceOption(CBaseView& view);
    ~CImpedanceOption() override;

    const COptions& options() const { return m_options; }
    /// The controls follow at the next `UpdateControls`.
    void SetOptions(const COptions& options) { m_options = options; }
    /// The options come from a template: their settings file is read unasked, and may be left out.
    void setOptionsFromView(bool on) { m_optionsFromView = on; }
    /// Counts from 1; any other value selects the first group. A line relay's record of a group outside 0 to 8 leaves
    /// the group as it was.
    void SetGroup(int group);
    void SetCanvasKind(CanvasKind kind) { m_canvasKind = kind; }
    /// The record is borrowed and may be null. The settings of a line relay's record are read at once, for its active
    /// group, and are forgotten when another record takes its place.
    void setRecord(const CBrevet* record);

    /// Nothing until settings have been read. A file that cannot be used leaves what was read before.
    const std::optional<RelayCharacteristics>& characteristics() const { return m_characteristics; }

    /// Zones count from 0. What the zone's list shows; nothing when it has no selection.
    std::optional<ZoneShape> GetZoneShape(int zone) const;
    /// The shape in which the view draws the zone, and which its list shows when it is filled.
    std::array<ZoneShape, kdrv::ZoneCount> zoneShapes{};

    /// Shows the window, with the settings read again and the controls as the options have them.
    void open() override;
    /// Reads the settings of a line relay's record, or the settings file that a template names.
    void LoadFromActiveRecord();
    /// Reads the zones of the chosen family. `group` counts from 0. A failure is reported.
    bool ReadSettings(const QString& path, int group);
    void UpdateControls();
    /// Unless a trajectory is ticked, ticks all that can be.
    void ensureTrajectoryChosen();
    /// "Apply", which leaves the dialog open.
    void accept() override;

signals:
    /// The loops must be calculated again; the hints that redraw them follow.
    void lineParametersChanged();
    /// What was read so far belongs to another record than the one that is being set.
    void relayReplaced();

private:
    QWidget* makeSourceGroup();
    QWidget* makeOptionsGroup();
    QLayout* makeButtons();
    QCheckBox* box(ImpedanceFlag::Bit bit) const { return m_boxes.at(bit); }
    bool hasFlag(std::uint32_t bit) const { return (m_options.flags & bit) != 0; }
    void setFlag(std::uint32_t bit, bool on);

    bool isLineRelayRecord() const;
    bool RefreshFromActiveRecord();
    void forgetSettings();
    void failRead(const QString& message);

    void OnBrowse();
    void OnLaunch();
    void chooseFamily(ZoneFamily family);
    /// A list that already offers the right shapes keeps its selection.
    void fitShapeLists();
    void updateEnabledStates();
    bool isAvailable(const OptionElement& element) const;
    void Apply();
    void announce(int hint);

    CBaseView& m_view;
    COptions m_options;
    bool m_optionsFromView = false;
    const CBrevet* m_record = nullptr;
    int m_group = 0;
    CanvasKind m_canvasKind = CanvasKind::None;
    ZoneFamily m_family = ZoneFamily::Ground;
    std::optional<RelayCharacteristics> m_characteristics;
    /// No choice is offered, from a failed read until the controls are next brought up to date.
    bool m_readFailed = false;
    bool m_fileBrowsed = false;
    QString m_lastAppliedPath;
    /// Holds the settings text of a line relay's record as a file.
    std::unique_ptr<QTemporaryDir> m_recordSettingsFolder;

    QRadioButton* m_fromRecord = nullptr;
    QRadioButton* m_fromFile = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QRadioButton* m_phaseGround = nullptr;
    QRadioButton* m_phasePhase = nullptr;
    std::map<ImpedanceFlag::Bit, QCheckBox*> m_boxes;
    std::array<QComboBox*, kdrv::ZoneCount> m_shapeLists{};
    QLabel* m_recordName = nullptr;
};

} // namespace zek::sarvex
