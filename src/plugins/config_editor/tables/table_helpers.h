// Shorthands that keep the binding tables close to their printed form.
#pragma once

#include "config_model/fields/detector.h"
#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/tables/action_block_cells.h"

#include <functional>
#include <memory>

namespace zek::cfgedit::tables {

/// A member reached through a model object of class `Object`.
template <typename Object, typename Locate>
MemberRef in(const QString& key, Locate locate)
{
    return MemberRef::of<Object>(key, locate);
}

/// A member of a function that the cell works out from the function itself.
inline MemberRef named(const QString& key)
{
    return MemberRef(key);
}

using DetectorOf = std::function<voran::Detector*(voran::CFiler& model)>;

template <typename Object, typename Locate>
DetectorOf detectorIn(Locate locate)
{
    return [locate](voran::CFiler& model) -> voran::Detector* {
        auto* object = dynamic_cast<Object*>(&model);
        return object ? &locate(*object) : nullptr;
    };
}

template <typename Object, typename Locate>
ActionBlockOf actionIn(Locate locate)
{
    return [locate](voran::CFiler& model) -> voran::CActionBlock* {
        auto* object = dynamic_cast<Object*>(&model);
        return object ? &locate(*object) : nullptr;
    };
}

/// How a detector's limit is held and shown.
enum class LimitKind { Scaled, RisingRate, FallingRate, Percent, Plain, NegativePlain };

struct DetectorRow {
    QString stem;     ///< "H_MAG": the keys are stem + "_T", "_D", "_A", each followed by `tail`.
    QString tail;     ///< "1" for "W_H_MAG_T1".
    unsigned caption; ///< The detector's name, over its columns.
    LimitKind limit = LimitKind::Scaled;
    int limitControl = 1;
    int delayControl = 1;
    DetectorOf detector;
    /// The unit beside the limit: a scaled unit of this kind, or the fixed text when it is not empty.
    int scaledUnit = 0;
    QString fixedUnit{};
    float maximumDelay = 1200;
    float minimumDelay = 0;
    unsigned flags = GridBlock; ///< Of every cell; the first detector's limit adds `PrintBlock`.
    double maximumLimit = 0;
    double minimumLimit = 0;
    const char* limitStyle = nullptr; ///< Instead of the limit kind's own.
    bool hasDelay = true;             ///< Sag and swell show a blank in its place.
    bool hasLimitUnit = true;         ///< PF detectors have none.
    QString limitKey{};               ///< Instead of the keys made from the stem.
    QString delayKey{};
};

/// Appends limit, unit, delay, unit and the action block, as every detector of the tables has them.
void addDetector(cGridSection& section, const DetectorRow& row, int systemFrequency, bool first);

/// A new section of the objects of that class, which the named view shows.
std::unique_ptr<cGridSection> newSection(voran::eVoranCfgClass modelClass, const QString& view,
                                         SectionLayout layout = {});
/// A new section of a function, which starts with the cells that every function view shows: the element, the type
/// where `typeControl` is not 0, the description and the channel.
std::unique_ptr<cGridSection> newFunctionSection(voran::eVoranCfgClass modelClass, const QString& view,
                                                 SectionLayout layout, int typeControl = 0);

/// Those leading cells one by one, for a function that shows another cell among them.
void addElement(cGridSection& section);
void addType(cGridSection& section, int typeControl);
void addDescription(cGridSection& section);
void addChannel(cGridSection& section);

} // namespace zek::cfgedit::tables
