#include "e2e/console_steps.h"

#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zek::test {

void screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        runProgram(QStandardPaths::findExecutable("import"), {"-window", "root", folder + '/' + name + ".png"});
}

void addRecorder(Desktop& desktop, const QString& address, const QString& model, const QString& name)
{
    desktop.click({.name = "add"});
    desktop.click({.text = "Network Link"});
    desktop.fill({.name = "ipAddress"}, address);
    desktop.click({.name = "getInformation"});
    desktop.waitFor({.name = "serialNumber", .text = "VORAN-SIM-*"});
    desktop.fill({.name = "name"}, name);
    desktop.choose({.name = "model"}, model);
    desktop.click({.name = "ok"});
    desktop.waitFor({.name = "deviceStatus", .text = "Current IED:  " + name});
}

void connectRecorder(Desktop& desktop)
{
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
}

void openConfigurations(Desktop& desktop, const QString& address)
{
    addRecorder(desktop, address);
    connectRecorder(desktop);
    desktop.doubleClick({.type = "item", .text = "Configuration"});
}

void openUtilities(Desktop& desktop, const QString& address, const QString& model, const QString& name)
{
    addRecorder(desktop, address, model, name);
    connectRecorder(desktop);
    desktop.doubleClick({.type = "item", .text = "Utilities"});
}

void expandInViewer(Desktop& desktop, const QStringList& nodes)
{
    for (const QString& node : nodes) {
        desktop.click({.type = "item", .text = node, .inside = "channelTree"});
        desktop.press("Right");
    }
}

void dragOntoGraph(Desktop& desktop, const QString& channel)
{
    const QPoint leaf = desktop.pointAt({.type = "item", .text = channel, .inside = "channelTree"}).area.center();
    desktop.drag(leaf, desktop.waitFor({.type = "YGraphPanelAnalog"}).area.center());
    desktop.waitFor({.type = "CChannel", .text = channel});
}

QStringList filesInHome(const QString& pattern)
{
    QStringList paths;
    for (QDirIterator file(QDir::homePath(), {pattern}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        paths.append(file.next());
    paths.sort();
    return paths;
}

QFileInfo fetchTheRecord(Desktop& desktop)
{
    desktop.doubleClick({.type = "item", .text = "Records"});
    desktop.waitFor({.name = "recordCount", .text = "1"});
    if (filesInHome("*.vrr").isEmpty()) {
        desktop.chooseMenu({"Recording", "Select Remote"});
        desktop.click({.name = "get"});
        desktop.waitForEnabled({.name = "saveAs"});
    }
    const QStringList fetched = filesInHome("*.vrr");
    return fetched.size() == 1 ? QFileInfo(fetched.front()) : QFileInfo();
}

void closePageAndExit(Desktop& desktop, QProcess& program, const QString& pageControl)
{
    desktop.click({.name = "close"});
    desktop.waitUntilGone({.name = pageControl});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

void exitWithViewer(Desktop& desktop, QProcess& program)
{
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    desktop.waitFor({.text = "Do you want to close the Sarvex?"});
    desktop.click({.text = "Yes"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
    desktop.waitUntilGone({.type = "window"});
}

QStringList rowsOf(const QString& database, const QString& sql)
{
    QStringList rows;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "check");
        connection.setDatabaseName(database);
        EXPECT_TRUE(connection.open());
        QSqlQuery query(connection);
        EXPECT_TRUE(query.exec(sql)) << qPrintable(sql);
        while (query.next()) {
            QStringList columns;
            for (int column = 0; query.value(column).isValid(); ++column)
                columns.append(query.value(column).toString());
            rows.append(columns.join('|'));
        }
    }
    QSqlDatabase::removeDatabase("check");
    return rows;
}

} // namespace zek::test
