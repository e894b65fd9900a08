// A slider between two arrow buttons.
#pragma once

#include "toolkit/components/core/y_container.h"
#include "toolkit/components/widgets/controls/y_slider.h"

namespace zek {

/// Fires its slider's actions as its own, and "up" and "down" for the buttons.
class YScrollbar : public YContainer {
    Y_OBJECT(YScrollbar, YContainer)

public:
    /// Takes a `YOrientation`.
    explicit YScrollbar(int orientation = YOrientation::Horizontal);

    void create() override;

    /// Null before `create`. Without it the setters do nothing, and position and aperture are NaN.
    YSlider* getSlider() const;
    void setPosition(double position);
    double getPosition() const;
    void setAperture(double aperture);
    double getAperture() const;
    double getIncrement() const;
    void setDynAperture(bool on);
    bool isApertureDynamic() const;
    /// Moves the position by `distance` (not counted in apertures), keeping the aperture within the range.
    void offsetAperture(double distance);

    /// Sets the context menu of every part.
    virtual void setMenu(const QString& name);
    virtual void setMenu(int id) { setMenu(QString::number(id)); }

    QSize getMinimumSize() const override;
    bool onCommand(YEvent& event) override;

    void copy(const YObject& other) override;

private:
    bool m_vertical;
};

} // namespace zek
