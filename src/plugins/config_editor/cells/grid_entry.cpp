#include "plugins/config_editor/cells/grid_entry.h"

#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/cell_numbers.h"
#include "plugins/config_editor/cells/control_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <set>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr TypeFlags summationTypes = 0x100FF000;
constexpr TypeFlags acVoltageTypes = 0x000000F0;
constexpr TypeFlags acInputTypes = 0x08000FF0;
constexpr int rangeTestsFrom = 4;

/// Follows the links of a changed cell, refreshing each control at most once an edit.
unsigned refreshLinked(cGridEntry& entry, CellForm& form, CFiler& model, std::set<const cGridEntry*>& refreshed);

unsigned updateFrom(cGridEntry& entry, CellForm& form, CFiler& model, std::set<const cGridEntry*>& refreshed)
{
    QWidget* control = form.control(entry.controlId());
    if (!control)
        return 0;
    QString previous;
    unsigned state = 0;
    entry.GetText(model, previous, state);
    const QString typed = controlText(control);
    QString text = typed;
    unsigned bits = entry.SetText(model, text, form.cellContext());
    if (!(bits & Accepted)) {
        const bool refused = typed.trimmed() != previous.trimmed();
        if (refused && isTyped(control)) {
            // The typing stays where the user sees it, and Save and a move to another node wait until it is mended.
            markRefused(control, typed);
            entry.SayRefused(*control, typed, model);
        } else {
            // A choice that the field refuses goes back to the one that it holds.
            if (refused)
                entry.SayRefused(*control, typed, model);
            setControlText(control, previous);
        }
    } else {
        forgetRefused(control);
        if ((bits & Normalised) && controlText(control) != text)
            setControlText(control, text);
    }
    if (bits & Changed)
        bits |= refreshLinked(entry, form, model, refreshed);
    return bits;
}

unsigned refreshLinked(cGridEntry& entry, CellForm& form, CFiler& model, std::set<const cGridEntry*>& refreshed)
{
    unsigned bits = 0;
    for (cGridEntry* linked : entry.linkedEntries()) {
        if (!refreshed.insert(linked).second)
            continue;
        QWidget* control = linked->ShowInControl(form, model);
        if (!control)
            continue;
        QString text = controlText(control);
        unsigned state = 0;
        linked->Refresh(model, text, state);
        setControlText(control, text);
        if (state & NotApplicable)
            control->setEnabled(false);
        else if (state & Applicable)
            control->setEnabled(true);
        if (state & Changed)
            bits |= updateFrom(*linked, form, model, refreshed);
    }
    return bits;
}

template <typename Value>
bool storeIfDifferent(Value& member, const Value& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

cGridEntry::cGridEntry(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                       unsigned flags, int valueType)
    : m_groupCaption(groupCaption), m_columnCaption(columnCaption), m_style(std::move(style)),
      m_member(std::move(member)), m_controlId(controlId), m_flags(flags), m_valueType(valueType)
{
}

cGridEntry::~cGridEntry() = default;

CPhasor* cGridEntry::functionOf(CFiler& model)
{
    return dynamic_cast<CPhasor*>(&model);
}

const CVoranCfg* cGridEntry::configurationOf(const CFiler& model)
{
    if (const auto* configuration = dynamic_cast<const CVoranCfg*>(&model))
        return configuration;
    if (const auto* function = dynamic_cast<const CPhasor*>(&model))
        return function->configuration();
    if (const auto* group = dynamic_cast<const cVoranDspCfg*>(&model))
        return group->GetParent();
    if (const auto* element = dynamic_cast<const CElementName*>(&model))
        return element->GetParent() ? element->GetParent()->GetParent() : nullptr;
    if (const auto* meters = dynamic_cast<const CMeterGroup*>(&model))
        return meters->GetParent();
    if (const CFiler* owner = dynamic_cast<const CFiler*>(model.owner()))
        return configurationOf(*owner);
    return nullptr;
}

int cGridEntry::settingsVersionOf(const CFiler& model)
{
    if (const auto* id = dynamic_cast<const CIdCfg*>(&model))
        return id->settingsVersion;
    const CVoranCfg* configuration = configurationOf(model);
    return configuration ? configuration->identification.settingsVersion : 0;
}

unsigned cGridEntry::rangeTest(const CFiler& model, unsigned tested) const
{
    tested &= SummationsOnly | AcVoltagesOnly | AcInputsOnly;
    if (!tested)
        return 0;
    const auto* function = dynamic_cast<const CPhasor*>(&model);
    const TypeFlags type = function ? function->GetPhaseFlags() : 0;
    const int version = settingsVersionOf(model);
    const auto passes = [&](TypeFlags mask, bool needsVersion) {
        return (type & mask) != 0 && (!needsVersion || version >= rangeTestsFrom);
    };
    if ((tested & SummationsOnly) && !passes(summationTypes, true))
        return NotApplicable;
    if ((tested & AcVoltagesOnly) && !passes(acVoltageTypes, true))
        return NotApplicable;
    if ((tested & AcInputsOnly) && !passes(acInputTypes, false))
        return NotApplicable;
    return Applicable;
}

int cGridEntry::baseText(CFiler& model, QString& text) const
{
    switch (m_valueType) {
    case GE_TYPE_BOOL:
        if (const bool* flag = memberIn<bool>(model))
            text = *flag ? "1" : "0";
        else if (const int* number = memberIn<int>(model))
            text = *number ? "1" : "0";
        else
            text.clear();
        return 0;
    case GE_TYPE_INT:
        if (const int* number = memberIn<int>(model))
            text = QString::number(*number);
        return 1;
    case GE_TYPE_FLOAT:
    case GE_TYPE_NEGFLOAT:
        if (const float* number = memberIn<float>(model))
            text = formatG(*number);
        return 1;
    case GE_TYPE_STRING:
        if (const QString* string = memberIn<QString>(model))
            text = *string;
        return 0;
    case GE_TYPE_BYTE:
        if (const std::uint8_t* byte = memberIn<std::uint8_t>(model))
            text = QString::number(*byte);
        else if (const bool* flag = memberIn<bool>(model))
            text = QString::number(*flag ? 1 : 0);
        return 1;
    case GE_TYPE_UINT:
        if (const unsigned* number = memberIn<unsigned>(model))
            text = QString::number(*number);
        return 1;
    default:
        text.clear();
        return 0;
    }
}

int cGridEntry::GetText(CFiler& model, QString& text, unsigned& state)
{
    const unsigned range = rangeTest(model, m_flags & (AcVoltagesOnly | AcInputsOnly));
    if (range & NotApplicable) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    state |= range;
    return baseText(model, text);
}

unsigned cGridEntry::baseStore(CFiler& model, QString& text)
{
    bool changed = false;
    switch (m_valueType) {
    case GE_TYPE_BOOL: {
        const bool set = !text.isEmpty() && !text.startsWith('0');
        if (bool* flag = memberIn<bool>(model))
            changed = storeIfDifferent(*flag, set);
        else if (int* number = memberIn<int>(model))
            changed = storeIfDifferent(*number, set ? 1 : 0);
        return Accepted | (changed ? unsigned(Changed) : 0u);
    }
    case GE_TYPE_STRING: {
        // The file keeps its own character set: the cell shows what will be written.
        const bool kept = fitsAnsi(text);
        if (!kept)
            text = fromAnsi(toAnsi(text));
        if (QString* string = memberIn<QString>(model))
            changed = storeIfDifferent(*string, text);
        return Accepted | (kept ? 0u : unsigned(Normalised)) | (changed ? unsigned(Changed) : 0u);
    }
    case GE_TYPE_INT:
        if (int* number = memberIn<int>(model)) {
            const std::optional<long long> typed = wholeInt(text);
            if (!typed)
                return 0;
            changed = storeIfDifferent(*number, static_cast<int>(*typed));
        }
        break;
    case GE_TYPE_FLOAT:
    case GE_TYPE_NEGFLOAT:
        if (float* number = memberIn<float>(model)) {
            // Seven digits do not always give a float back exactly; a text left as shown keeps the value.
            if (text == formatG(*number))
                return Accepted;
            const std::optional<double> read = wholeFloat(text);
            if (!read)
                return 0;
            const auto typed = static_cast<float>(*read);
            changed = storeIfDifferent(*number, m_valueType == GE_TYPE_FLOAT ? typed : -std::fabs(typed));
        }
        break;
    case GE_TYPE_BYTE: {
        const std::optional<long long> typed = wholeInt(text);
        if (!typed)
            return 0;
        if (std::uint8_t* byte = memberIn<std::uint8_t>(model))
            changed = storeIfDifferent(*byte, static_cast<std::uint8_t>(*typed & 0xFF));
        else if (bool* flag = memberIn<bool>(model))
            changed = storeIfDifferent(*flag, (*typed & 0xFF) != 0);
        break;
    }
    case GE_TYPE_UINT:
        if (unsigned* number = memberIn<unsigned>(model)) {
            const std::optional<long long> typed = wholeInt(text);
            if (!typed)
                return 0;
            changed = storeIfDifferent(*number, static_cast<unsigned>(*typed));
        }
        break;
    default:
        return 0;
    }
    baseText(model, text);
    return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
}

unsigned cGridEntry::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    if (m_flags & ReadOnlyCell)
        return Accepted;
    const unsigned range = rangeTest(model, m_flags & (AcVoltagesOnly | AcInputsOnly));
    if (range & NotApplicable)
        return NotApplicable | Accepted;
    return range | baseStore(model, text);
}

std::optional<QStringList> cGridEntry::GetChoiceList(CFiler& /*model*/, CFiler* /*context*/)
{
    return std::nullopt;
}

int cGridEntry::Refresh(CFiler& model, QString& text, unsigned& state)
{
    if (m_flags & AcVoltagesOnly) {
        if (rangeTest(model, AcVoltagesOnly) & NotApplicable) {
            text.clear();
            state |= NotApplicable;
            return 0;
        }
        return GetText(model, text, state);
    }
    const QString previous = text;
    const int alignment = GetText(model, text, state);
    if (text != previous)
        state |= Changed;
    return alignment;
}

unsigned cGridEntry::ConvertUnits(CFiler& /*model*/, const cScale& /*scale*/, QString& /*text*/, int /*mode*/)
{
    return 0;
}

QWidget* cGridEntry::ShowInControl(CellForm& form, CFiler& model)
{
    QWidget* control = form.control(m_controlId);
    if (!control)
        return nullptr;
    FillControl(GetChoiceList(model, form.cellContext()), control);
    return control;
}

void cGridEntry::FillControl(const std::optional<QStringList>& choices, QWidget* control) const
{
    const QString remembered = controlText(control);
    if (choices)
        fillChoices(control, *choices, remembered);
    if (m_valueType != GE_TYPE_BOOL)
        limitLength(control, GetMaxLength());
    setControlText(control, remembered);
}

void sayRefused(const QObject& where, const QString& field, const QString& typed, const QString& kept, bool keptTyping)
{
    static QPointer<QObject> saidFor;
    static QString saidText;
    auto* place = const_cast<QObject*>(&where);
    if (saidFor == place && saidText == typed)
        return;
    const QString said = keptTyping
                             ? QString("%1 cannot take \"%2\"; it holds %3 until a value that it takes is typed.")
                             : QString("%1 cannot take \"%2\"; it keeps %3.");
    // Marked before the box is up: a store or a command that meets the same refusal while it is open says no more.
    saidFor = place;
    saidText = typed;
    prompts::warn(said.arg(field.isEmpty() ? QString("This field") : field, typed.trimmed(),
                           kept.isEmpty() ? QString("its value") : kept));
    // Said again by the next event that meets it.
    QTimer::singleShot(0, place, [] {
        saidFor = nullptr;
        saidText.clear();
    });
}

void cGridEntry::SayRefused(QWidget& control, const QString& typed, CFiler& model)
{
    SayRefused(control, typed, model, refusedText(&control).has_value());
}

void cGridEntry::SayRefused(const QObject& where, const QString& typed, CFiler& model, bool keptTyping)
{
    QString kept;
    unsigned ignored = 0;
    GetText(model, kept, ignored);
    sayRefused(where, editorText(columnCaption()), typed, kept, keptTyping);
}

unsigned cGridEntry::UpdateFromControl(CellForm& form, CFiler& model)
{
    std::set<const cGridEntry*> refreshed{this};
    return updateFrom(*this, form, model, refreshed);
}

} // namespace zek::cfgedit
