// The list of event lines, wrapped to the width of the window.
#pragma once

#include "plugins/event_list/line_wrap.h"

#include <QListView>

#include <optional>

namespace zek::annalist {

/// Shows a model's display texts in its own font, one line under the other, without selection or horizontal scrolling.
class EventLines : public QListView {
    Q_OBJECT

public:
    explicit EventLines(QWidget* parent = nullptr);

    /// How the lines are broken at the present width.
    const LineWrap& lineWrap() const;
    /// Every line as it is shown, row by row.
    QStringList shownRows() const;

signals:
    /// Ctrl+C, which the list leaves to whoever copies.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Delegate;

    /// Made anew for another width or font.
    mutable std::optional<LineWrap> m_wrap;
};

} // namespace zek::annalist
