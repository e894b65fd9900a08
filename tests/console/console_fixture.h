// A whole console, with its own Skiffer and small frames in place of the plug-ins, driven as a user would.
#pragma once

#include "console/bridgedeck_app.h"
#include "console/bridgedeck_frame.h"
#include "console/system_doc.h"
#include "console_framework/ui/frames/single_frame.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <gmock/gmock.h>

class QDialog;

namespace zek::bridgedeck {

using keelson::cIEDDef;
using keelson::PlugIn;
using test::sandbox;

struct TestFrame : keelson::cSingleFrame {
    void IssueCloseCommand() override
    {
        if (!busy)
            closeSheet();
    }

    bool busy = false;
};

/// Stores a definition of an R3 recorder on the network, after `change` has had its say.
cIEDDef defineDevice(const QString& name, const std::function<void(cIEDDef&)>& change = {});
cIEDDef storedDevice(const QString& name);

template <typename Control>
Control& control(const QWidget& parent, const QString& name)
{
    auto* found = parent.findChild<Control*>(name);
    if (!found)
        throw std::runtime_error("no control named " + name.toStdString());
    return *found;
}

void click(const QWidget& parent, const QString& button);
void choose(const QWidget& parent, const QString& list, const QString& entry);
/// Replaces the field's text, key by key.
void type(const QWidget& parent, const QString& field, const QString& text);
QString textOf(const QWidget& parent, const QString& name);
bool isEnabled(const QWidget& parent, const QString& name);

/// Runs the event loop as the program's own does, so that closed frames are deleted.
bool runUntil(const std::function<bool()>& condition);
/// Runs the script on the next modal dialog, and cancels the dialog if the script leaves it open.
void inNextDialog(std::function<void(QDialog&)> script);
/// The messages shown since the last call, but for the warning that depends on who runs the tests.
QStringList takeMessages();

class Console : public testing::Test {
protected:
    void TearDown() override { app.reset(); }

    /// Ends a console that is running first.
    void start();
    void start(std::vector<PlugInTemplate> plugIns);
    /// Starts it without waiting for its server, as where none can start. False when it did not start.
    bool startWithoutServer();

    cBridgedeckFrame& window() const { return *app->mainWindow(); }
    cSystemDoc& document() const { return *app->document(); }
    QString deviceStatus() const { return textOf(window(), "deviceStatus"); }
    QString connectionStatus() const { return textOf(window(), "connectionStatus"); }

    /// Presses Connect, which is also Disconnect.
    void toggleLink() { click(window(), "connect"); }
    void openManager(const QString& name);
    QStringList offeredManagers() const;
    /// Null when the plug-in has no open frame.
    TestFrame* frameOf(PlugIn plugIn) const;
    /// Starts the console with a Utilities manager whose main view is the test's own, connects, opens that manager and
    /// gives its view; null when it did not open.
    template <typename View>
    View* connectAndOpenUtilitiesOn()
    {
        start({plugInTemplate<TestFrame, View>(PlugIn::UtilityMgr)});
        toggleLink();
        openManager("Utilities");
        for (QWidget* each : window().findChildren<QWidget*>()) {
            if (auto* view = dynamic_cast<View*>(each))
                return view;
        }
        return nullptr;
    }

    std::unique_ptr<cBridgedeckApp> app;
};

} // namespace zek::bridgedeck
