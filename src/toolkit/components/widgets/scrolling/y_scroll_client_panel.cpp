#include "toolkit/components/widgets/scrolling/y_scroll_client_panel.h"

#include "toolkit/components/layouts/y_form_layout.h"
#include "toolkit/components/widgets/widget_support.h"

namespace zek {

void YScrollClientPanel::create()
{
    setEnabled(false);
    setBorder(false);
    setLayout(std::make_unique<YFormLayout>());
}

QSize YScrollClientPanel::getMinimumSize() const
{
    return getLayout()->minimumLayoutSize(*this);
}

QSize YScrollClientPanel::getPreferredSize() const
{
    return getLayout()->minimumLayoutSize(*this);
}

QSize YScrollClientPanel::getMaximumSize() const
{
    return gridSize(48, 96);
}

} // namespace zek
