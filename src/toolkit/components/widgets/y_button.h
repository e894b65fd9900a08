// A push or toggle button.
#pragma once

#include "toolkit/components/widgets/y_label.h"

namespace zek {

/// A click fires an action without a name. The texts "<<", ">>", "+" and "-" are drawn as arrows.
class YButton : public YLabel {
    Y_OBJECT(YButton, YLabel)

public:
    enum Type { Push, Toggle };
    /// From this mode on the button answers the mouse; below it the mouse selects and moves the button.
    static constexpr int ActiveMode = 2;

    explicit YButton(const QString& name = {});

    /// Sets the name; `setText` sets what is shown.
    void setLabel(const QString& name);
    void setType(int type) { m_type = type; }
    void setMode(int mode) { m_mode = mode; }

    /// Sets the look only.
    void setPressed(bool pressed);
    /// The latched state of a toggle button.
    bool isPressed() const { return m_latched; }

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void drawBackground(YGraphics& g) const override;
    void drawForeground(YGraphics& g) const override;

    bool open(YEvent& /*event*/) override { return false; }
    void mousePressed(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    bool isHitBy(const YEvent& event) const;

    YBitSet m_options{1};
    int m_type = Push;
    int m_mode = ActiveMode;
    QString m_commandText;
    bool m_latched = false;
    bool m_tracking = false;
};

/// A push button whose actions carry the command number `id`.
std::unique_ptr<YButton> makeButton(const QString& name, const QString& text, int id);

} // namespace zek
