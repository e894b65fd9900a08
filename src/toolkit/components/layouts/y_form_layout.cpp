#include "toolkit/components/layouts/y_form_layout.h"

#include "toolkit/components/core/y_container.h"

namespace zek {
namespace {

struct Row {
    YComponent* child;
    int height;
    int preferred;
};

/// Hands `spare` out a unit at a time, round after round, to the rows that are below their preferred height.
void shareOut(std::vector<Row>& rows, int spare)
{
    for (Row& row : rows) {
        spare += std::max(row.height - row.preferred, 0);
        row.height = std::min(row.height, row.preferred);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (Row& row : rows) {
            if (spare > 0 && row.height < row.preferred) {
                ++row.height;
                --spare;
                grew = true;
            }
        }
    }
}

} // namespace

void YFormLayout::layoutContainer(YContainer& container)
{
    const YRect client = container.getClientRect();
    std::vector<Row> rows;
    int least = 0;
    int preferred = 0;
    for (YComponent* child : container.getComponentList()) {
        rows.push_back({child, child->getMinimumSize().height(), child->getPreferredSize().height()});
        least += rows.back().height;
        preferred += rows.back().preferred;
    }

    const bool roomy = client.height() > least;
    const bool shared = roomy && client.height() < preferred;
    if (shared)
        shareOut(rows, client.height() - least);

    int top = client.top;
    for (const Row& row : rows) {
        const int height = roomy && !shared ? row.preferred : row.height;
        row.child->setVisible(shared || top < client.bottom);
        row.child->setBounds({client.left, top, client.right, top + height});
        row.child->layoutAll();
        top += height;
    }
}

QSize YFormLayout::minimumLayoutSize(const YContainer& container) const
{
    return linedUpSize(container, Qt::Vertical, &YComponent::getMinimumSize);
}

QSize YFormLayout::preferredLayoutSize(const YContainer& container) const
{
    return linedUpSize(container, Qt::Vertical, &YComponent::getPreferredSize);
}

} // namespace zek
