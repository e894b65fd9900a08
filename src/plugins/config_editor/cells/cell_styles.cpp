#include "plugins/config_editor/cells/cell_styles.h"

#include "platform/ui/grid_styles.h"
#include "plugins/config_editor/cells/captions.h"

#include <QGuiApplication>
#include <QPalette>

namespace zek::cfgedit::style {

namespace {

constexpr int notifyFrom = 3;
constexpr int angleAndTrendFrom = 4;

QColor paletteColour(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return QGuiApplication::palette().color(group, role);
}

/// Read-only on the button face, as cells that cannot be edited look.
void greyed(GridStyle& style)
{
    style.readOnly = true;
    style.backColor = paletteColour(QPalette::Button);
}

QStringList linesOf(int textId)
{
    return editorText(textId).split("\r\n", Qt::SkipEmptyParts);
}

void numbered(GridStyle& style)
{
    style.alignment = Qt::AlignCenter;
}

} // namespace

void registerCellStyles(GridStyles& styles, int settingsVersion)
{
    const QStringList priorities{"0", "1", "2", "3"};
    const QStringList contacts{"0", "1", "2", "3", "4", "5", "6", "7"};
    styles.clear();
    styles.define({}, {});
    styles.define(VoranBase, {.textColor = paletteColour(QPalette::Text), .backColor = paletteColour(QPalette::Base)});
    const auto derived = [&styles](const char* name, GridStyles::Change change, const char* base = VoranBase) {
        styles.derive(name, base, std::move(change));
    };
    derived(ABPriSpin, [priorities](GridStyle& style) { style.choices = priorities; });
    derived(ABPriCombo, [priorities](GridStyle& style) { style.choices = priorities; });
    derived(ABPriSpinDisabled, [priorities](GridStyle& style) {
        style.choices = priorities;
        greyed(style);
    });
    derived(ABAlmSpin, [contacts](GridStyle& style) { style.choices = contacts; });
    // Lists that a cell supplies come from its binding when the cell is edited.
    derived(ABAlmCombo, [](GridStyle&) {});
    derived(ABAlmComboDisabled, greyed);
    derived(ReadOnly, greyed);
    derived(AnaType, [](GridStyle&) {});
    derived(GridDefault, [](GridStyle&) {});
    derived(ComboBox, [](GridStyle&) {});
    styles.define(EditBox, {});
    derived(ROCInterval, [](GridStyle& style) { style.choices = linesOf(rocIntervalChoices); });
    derived(HarmChoices, [](GridStyle& style) { style.choices = linesOf(harmonicChoices); });
    derived(Float, numbered);
    derived(FloatDisabled, [](GridStyle& style) {
        numbered(style);
        greyed(style);
    });
    derived(DefDelay, numbered);
    derived(DefDelayDisabled, [](GridStyle& style) {
        numbered(style);
        greyed(style);
    });
    derived(TrueFalse, [](GridStyle& style) { style.checkBox = true; });
    derived(TrueFalseDisabled, [](GridStyle& style) {
        style.checkBox = true;
        greyed(style);
    });
    derived(SumType, [](GridStyle&) {});
    derived(SumInputPhasor, [](GridStyle&) {});
    derived(DigitalState, [](GridStyle&) {});
    applySettingsVersion(styles, settingsVersion);
}

void applySettingsVersion(GridStyles& styles, int settingsVersion)
{
    const bool notifies = settingsVersion >= notifyFrom;
    const bool anglesAndTrends = settingsVersion >= angleAndTrendFrom;
    styles.derive(Notify, VoranBase, [notifies](GridStyle& style) {
        style.checkBox = true;
        if (!notifies)
            greyed(style);
    });
    styles.derive(SumOAngle, Float, [anglesAndTrends](GridStyle& style) {
        if (!anglesAndTrends)
            greyed(style);
    });
    styles.derive(TrendComboBox, ComboBox, [anglesAndTrends](GridStyle& style) {
        if (!anglesAndTrends)
            greyed(style);
    });
}

void enableBase(GridStyles& styles, bool enabled)
{
    if (enabled) {
        styles.define(VoranBase,
                      {.textColor = paletteColour(QPalette::Text), .backColor = paletteColour(QPalette::Base)});
    } else {
        styles.define(VoranBase, {.textColor = paletteColour(QPalette::Text, QPalette::Disabled),
                                  .backColor = paletteColour(QPalette::Button),
                                  .readOnly = true});
    }
}

} // namespace zek::cfgedit::style
