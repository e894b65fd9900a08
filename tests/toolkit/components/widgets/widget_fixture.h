// A shown canvas that records the actions reaching it, and a mouse to work its widgets with.
#pragma once

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/canvas/y_canvas_view.h"
#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/drawing/y_graphics.h"

#include "support/sandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace zek::test {

class RecordingCanvas : public YCanvas {
public:
    bool onCommand(YEvent& event) override
    {
        actions.append(event.actionName);
        return true;
    }

    QStringList actions;
};

class WidgetFixture : public testing::Test {
protected:
    WidgetFixture()
    {
        view.setCanvas(&canvas);
        view.resize(640, 480);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    template <typename Widget, typename... Arguments>
    Widget* place(const YRect& bounds, Arguments... arguments)
    {
        auto widget = std::make_unique<Widget>(arguments...);
        widget->create();
        widget->setBounds(bounds);
        return canvas.add(std::move(widget));
    }

    /// On the canvas, like all points here.
    static QPoint centerOf(const YComponent* component)
    {
        return component->getLocationOnCanvas() + component->getExtents().center();
    }

    void click(QPoint point) { QTest::mouseClick(&view, Qt::LeftButton, {}, point); }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }

    /// What the window shows, without painting anything anew.
    QImage shown(const YRect& area)
    {
        QCoreApplication::processEvents();
        return view.grab(area.toQRect()).toImage();
    }

    /// Opens the component's properties, lets `edit` work on the dialog and presses OK.
    static bool editProperties(YComponent& component, const std::function<void(YDialog&)>& edit)
    {
        QTimer::singleShot(0, [&edit] {
            auto& dialog = dynamic_cast<YDialog&>(*QApplication::activeModalWidget());
            edit(dialog);
            dialog.accept();
        });
        return component.properties(nullptr);
    }

    /// The same, then cancels a dialog that OK left open, as it does for a field that it refuses: the text of the
    /// field that has the focus then, or nothing when OK closed the dialog.
    static std::optional<QString> okLeavesOpen(YComponent& component, const std::function<void(YDialog&)>& edit)
    {
        std::optional<QString> open;
        QTimer::singleShot(0, [&edit, &open] {
            auto& dialog = dynamic_cast<YDialog&>(*QApplication::activeModalWidget());
            edit(dialog);
            dialog.accept();
            if (!dialog.isVisible())
                return;
            const auto* focused = qobject_cast<const QLineEdit*>(dialog.focusWidget());
            open = focused ? focused->text() : QString();
            dialog.reject();
        });
        component.properties(nullptr);
        return open;
    }

    RecordingCanvas canvas;
    YCanvasView view;
};

} // namespace zek::test
