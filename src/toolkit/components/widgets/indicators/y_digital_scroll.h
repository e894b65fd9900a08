// A light bar between two buttons that step its level.
#pragma once

#include "toolkit/components/core/y_container.h"
#include "toolkit/components/widgets/indicators/y_light_bar.h"

namespace zek {

/// A button steps by 1 %, with Shift by 10 %. Every change of the level fires an action without a name.
class YDigitalScroll : public YContainer {
    Y_OBJECT(YDigitalScroll, YContainer)

public:
    static constexpr const char* BarName = "slider_1";

    YDigitalScroll();

    void create() override;
    /// The light bar of that name, or null.
    YLightBar* getStatus(const QString& name) const { return find<YLightBar>(name); }

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void doLayout() override;
    bool onCommand(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    void listenToParts();

    int m_orientation = YOrientation::Horizontal;
    int m_shape = YLamps::SquareLamps;
};

} // namespace zek
