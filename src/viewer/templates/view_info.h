// What a template remembers of one tab view: its kind, titles, markers, ranges and graphs.
#pragma once

#include "viewer/shell/titles/title_options.h"
#include "viewer/shell/views/view_kind.h"
#include "viewer/templates/graph_info.h"

#include <QPointer>

namespace zek::sarvex {

class CBaseView;

/// Whether a view shows the values of the power system or those at the device's inputs. A file may hold other values.
enum class ValueScale : std::int16_t { Secondary = 0, Primary = 1 };

class ViewInfo : public Serializable {
public:
    ZEK_DECLARE_CLASS()

    /// Two switches of the view that are kept among the bits of `viewTitleOptions`.
    static constexpr std::uint32_t legendsShownBit = 0x40000;
    static constexpr std::uint32_t markersLockedBit = 0x80000;

    void Serialize(Archive& archive) override;
    /// Empties the two ranges and the list of graphs.
    void RemoveAll();

    QString tabName;
    QString frameTitle;
    int tabIndex = 0;
    /// The kind of view that is made from this description.
    ViewKind canvasState = ViewKind::Timeline;
    bool markersShown = false;
    /// These four are in seconds.
    double markerX = 0.1;
    double markerO = 0.2;
    double xMin = 0.0;
    double xMax = 1.0;
    /// Despite its name, the primary/secondary switch.
    ValueScale viewKind = ValueScale::Primary;
    /// The view's tab was the selected one.
    bool active = false;
    /// The X and the Y range of an impedance view, each as minimum and maximum.
    std::vector<double> rangeA;
    std::vector<double> rangeB;
    std::uint32_t viewTitleOptions = TitleOptions().viewFields;
    std::uint32_t graphTitleOptions = TitleOptions().graphFields;
    bool triggerShown = false;
    int leftMargin = 200;
    bool titleFromFields = true;
    QString titleText;
    TitleOrder graphTitleOrder = TitleOptions().graphOrder;
    TitleOrder viewTitleOrder = TitleOptions().viewOrder;
    std::vector<GraphInfo> graphs;

    /// Not stored: the open view that was built from this description or stored into it.
    QPointer<CBaseView> view;

private:
    std::int32_t m_reserved1 = 0;
    std::int32_t m_reserved2 = 1;
    std::int64_t m_reservedPair = 0;
};

} // namespace zek::sarvex
