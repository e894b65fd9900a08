// The base of the frames: a title, a client area and a footer.
#pragma once

#include "toolkit/components/core/y_container.h"

namespace zek {

/// The parts are the children named "header", "client" and "footer"; a subclass builds them.
class YFrame : public YContainer {
    Y_OBJECT(YFrame, YContainer)

public:
    YFrame();

    /// Of a scrolling client, the view. Both throw `YException` when the part is missing.
    YContainer* getClient() const;
    YContainer* getFooter() const;

    /// The text of the header; nothing, or an empty text, without one.
    void setTitle(const QString& text);
    QString getTitle() const;
};

} // namespace zek
