// A panel that stacks its items and announces their coming and going.
#pragma once

#include "toolkit/components/widgets/y_panel.h"

namespace zek {

/// Fires "component_added" and "component_removed".
class YListPanel : public YPanel {
    Y_OBJECT(YListPanel, YPanel)

public:
    void create() override;

    /// 1 to 64; other values are ignored. It is for the panel's users to keep to it.
    void setMaximumItems(int count);
    int getMaximumItems() const { return m_maximumItems; }

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;
    QSize getMaximumSize() const override;
    std::unique_ptr<YGraphics> getGraphics(QWidget* window) const override;
    std::unique_ptr<YGraphics> getGraphics(int view) const override;
    void componentAdded(YComponent* component) override;
    void componentRemoved(YComponent* component) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    int m_maximumItems = 32;
};

} // namespace zek
