#include "toolkit/graph/frames/y_frame.h"

#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/y_label.h"

namespace zek {

YFrame::YFrame()
{
    setStretch(AllPads);
}

YContainer* YFrame::getClient() const
{
    YContainer* client = findContainer("client");
    if (const auto* pane = dynamic_cast<YScrollPane*>(client))
        client = dynamic_cast<YContainer*>(pane->getViewportView());
    if (!client)
        throwError("Unable to find client panel.");
    return client;
}

YContainer* YFrame::getFooter() const
{
    YContainer* const footer = findContainer("footer");
    if (!footer)
        throwError("Unable to find footer panel.");
    return footer;
}

void YFrame::setTitle(const QString& text)
{
    if (auto* header = find<YLabel>("header"))
        header->setText(text);
}

QString YFrame::getTitle() const
{
    const auto* header = find<YLabel>("header");
    return header ? header->getText() : QString();
}

} // namespace zek
