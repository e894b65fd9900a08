#include "console/console_fixture.h"

#include "comm_server/command_port.h"
#include "platform/net/routes.h"
#include "platform/ui/tree_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace zek::bridgedeck {

cIEDDef defineDevice(const QString& name, const std::function<void(cIEDDef&)>& change)
{
    cIEDDef device;
    device.name = name;
    device.generation = keelson::R3With36Channels;
    device.linkType = keelson::NetworkLink;
    device.ipAddress = *net::parseAddress("127.0.0.1");
    device.recordsFolder = device.GetDefaultDirNames()->records;
    device.configsFolder = device.GetDefaultDirNames()->configs;
    if (change)
        change(device);
    EXPECT_TRUE(device.WriteToRegistry());
    return device;
}

cIEDDef storedDevice(const QString& name)
{
    cIEDDef device;
    EXPECT_TRUE(device.ReadFromRegistry(name)) << name.toStdString();
    return device;
}

void click(const QWidget& parent, const QString& button)
{
    EXPECT_TRUE(isEnabled(parent, button)) << button.toStdString();
    control<QAbstractButton>(parent, button).click();
}

void choose(const QWidget& parent, const QString& list, const QString& entry)
{
    auto& combo = control<QComboBox>(parent, list);
    ASSERT_GE(combo.findText(entry), 0) << entry.toStdString();
    combo.setCurrentText(entry);
    emit combo.activated(combo.currentIndex());
}

void type(const QWidget& parent, const QString& field, const QString& text)
{
    auto& edit = control<QLineEdit>(parent, field);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

QString textOf(const QWidget& parent, const QString& name)
{
    const auto& widget = control<QWidget>(parent, name);
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString();
}

bool isEnabled(const QWidget& parent, const QString& name)
{
    return control<QWidget>(parent, name).isEnabled();
}

bool runUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(30s);
    do {
        QEventLoop loop;
        QTimer::singleShot(30ms, &loop, &QEventLoop::quit);
        loop.exec();
    } while (!condition() && !deadline.hasExpired());
    return condition();
}

void inNextDialog(std::function<void(QDialog&)> script)
{
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        script(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

QStringList takeMessages()
{
    QStringList texts = sandbox().prompts.texts();
    sandbox().prompts.messages.clear();
    texts.removeIf([](const QString& text) { return text.contains("does not appear to have Administrator"); });
    return texts;
}

namespace {

std::vector<PlugInTemplate> dummyPlugIns()
{
    std::vector<PlugInTemplate> plugIns;
    for (std::size_t kind = 0; kind < keelson::plugInCount; ++kind)
        plugIns.push_back(plugInTemplate<TestFrame, keelson::cDummyView>(PlugIn(kind)));
    return plugIns;
}

} // namespace

void Console::start()
{
    start(dummyPlugIns());
}

void Console::start(std::vector<PlugInTemplate> plugIns)
{
    app.reset();
    app = std::make_unique<cBridgedeckApp>(std::move(plugIns));
    if (app->start() || !runUntil([] { return skiffer::cCommandPort().open(); }))
        throw std::runtime_error("the console did not start");
}

bool Console::startWithoutServer()
{
    app.reset();
    app = std::make_unique<cBridgedeckApp>(dummyPlugIns());
    return !app->start();
}

void Console::openManager(const QString& name)
{
    auto& tree = control<TreeControl>(window(), "managers");
    tree.setCurrentItem(tree.findItems(name, Qt::MatchRecursive).at(0));
    QTest::keyClick(&tree, Qt::Key_Return);
}

QStringList Console::offeredManagers() const
{
    const QTreeWidgetItem& root = *control<TreeControl>(window(), "managers").topLevelItem(0);
    QStringList names;
    for (int row = 0; row < root.childCount(); ++row) {
        if (!TreeControl::isGreyed(*root.child(row)))
            names.append(root.child(row)->text(0));
    }
    return names;
}

TestFrame* Console::frameOf(PlugIn plugIn) const
{
    auto* frame = static_cast<TestFrame*>(document().frameOf(plugIn));
    return frame && !frame->isClosed() ? frame : nullptr;
}

} // namespace zek::bridgedeck
