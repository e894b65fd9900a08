// A container with a background, an optional frame and named text properties.
#pragma once

#include "toolkit/base/y_properties.h"
#include "toolkit/components/core/y_container.h"

namespace zek {

/// A new panel places its children freely.
class YPanel : public YContainer {
    Y_OBJECT(YPanel, YContainer)

public:
    explicit YPanel(const QString& name = "YPanel");

    /// The border also takes two units of each side from the client rectangle.
    void setBorder(bool on) { m_border = on; }
    bool isBorder() const { return m_border; }

    /// The text of the child label "header"; nothing, or an empty text, without one.
    void setTitle(const QString& text);
    QString getTitle() const;

    void setProperty(const QString& key, const QString& value) { m_properties.addProperty(key, value); }
    QString getProperty(const QString& key) const { return m_properties.getProperty(key); }

    /// Whether graphs run their analysis while the mouse is still dragging.
    static void setCalcOnDrag(bool on) { bCalcOnDrag = on; }
    static bool isCalcOnDrag() { return bCalcOnDrag; }

    YRect getClientRect() const override;
    bool canContain(const YComponent& /*component*/) const override { return true; }
    void paint(YGraphics& g) override;

    /// Leaves out the properties.
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    static inline bool bCalcOnDrag = false;

    bool m_border = true;
    YProperties m_properties;
};

} // namespace zek
