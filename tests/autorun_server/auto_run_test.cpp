#include "autorun_server/auto_run.h"
#include "platform/core/automation/automation_server.h"
#include "platform/core/registry/registry.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zek::autorun {
namespace {

const QString viewerKey = "Software\\ZEK\\Sarvex";
const QString queueKey = viewerKey + "\\AutoSessionFiles";

QString automate(const QStringList& call)
{
    return test::runProgram("automate", QStringList{IAutoRun::progId} + call).output;
}

TEST(AutoRun, TheQueueIsSharedBetweenProcesses)
{
    CAutoRun server;
    short count = 9;
    EXPECT_EQ(server.GetRecordCount(count), failure);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(server.AddRecordToRegistry("", "nameless"), failure);

    for (const auto& [path, name] : {std::pair{"/b.vrr", "1"}, {"/a.vrr", "2"}, {"/b.vrr", "3"}})
        ASSERT_EQ(server.AddRecordToRegistry(path, name), success);
    RegistryKey::user(queueKey).setText("", "nameless");
    EXPECT_EQ(automate({"10"}), "0\n2\n");
    EXPECT_EQ(automate({"9"}), "0\n/b.vrr\n3\n");
    EXPECT_EQ(automate({"8", "/b.vrr"}) + automate({"8", "/not queued"}), "0\n0\n");

    QString path;
    EXPECT_EQ(server.GetRecordFromRegistry(path), success);
    EXPECT_EQ(server.DeleteRecordFromRegistry(path), success);
    EXPECT_EQ(server.GetRecordFromRegistry(path), failure);
    EXPECT_EQ(path, "/a.vrr");
}

TEST(AutoRun, TheSwitchIsTrueInAnyCaseAndNothingElse)
{
    CAutoRun server;
    bool enabled = true;
    EXPECT_EQ(server.isAutoMode(enabled), failure);
    EXPECT_FALSE(enabled);
    server.EnableAutoRun(true);
    EXPECT_EQ(RegistryKey::user(viewerKey).text("AutoRun"), "TRUE");
    for (const QString text : {"true", "YES"}) {
        RegistryKey::user(viewerKey).setText("AutoRun", text);
        EXPECT_EQ(server.isAutoMode(enabled), success);
        EXPECT_EQ(enabled, text == "true");
    }
}

TEST(AutoRun, OnlyAUserWithoutAQueueGetsTheMachines)
{
    RegistryKey::machine(queueKey).setText("/first.vrr", "");
    RegistryKey::machine(viewerKey).setText("AutoRun", "TRUE");
    const CAutoRun first;
    RegistryKey::machine(queueKey).setText("/second.vrr", "");
    const CAutoRun second;
    EXPECT_EQ(RegistryKey::user(queueKey).valueNames(), QStringList{"/first.vrr"});
    EXPECT_EQ(RegistryKey::user(viewerKey).text("AutoRun"), "TRUE");
}

TEST(AutoRun, SignalsARunningViewerAndReportsOneThatDoesNotStart)
{
    test::sandbox().speedUpClock(100);
    for (const char* program : {"/no/such/viewer", "/bin/true"}) {
        RegistryKey(RegistryRoot::ClassesRoot, viewerPathKey).setText("", program);
        EXPECT_EQ(CAutoRun().StartAutoRun(), failure) << program;
    }
    EXPECT_EQ(CAutoRun().StopAutoRun(), failure);

    struct Viewer : automation::Object {
        automation::Reply dispatch(const QVariant& method, const QVariantList&) override
        {
            received.append(method.toString());
            return {};
        }
        QStringList received;
    } viewer;
    automation::Server server(viewerProgId);
    server.serve(viewer);
    EXPECT_EQ(CAutoRun().StartAutoRun(), success);
    EXPECT_EQ(CAutoRun().StopAutoRun(), success);
    waitUntil([&] { return viewer.received.size() == 2; }, 3000s);
    EXPECT_EQ(viewer.received, QStringList({startAutoModeMessage, stopAutoModeMessage}));
}

// A viewer that another user could have put in place is never run, by a night run's start nor by Graph.
TEST(AutoRun, AViewerThatAnotherUserCouldReplaceIsNotStarted)
{
    test::sandbox().speedUpClock(100);
    const QString open = test::sandbox().path("open");
    ASSERT_TRUE(QDir().mkpath(open));
    const QString viewer = open + "/viewer";
    const QString ran = test::sandbox().path("ran");
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\ntouch " + ran + "\n").toUtf8());
    script.close();
    ASSERT_TRUE(QFile::setPermissions(viewer, QFile::Permissions(0x7555)));
    ASSERT_TRUE(QFile::setPermissions(open, QFile::Permissions(0x7777)));
    RegistryKey(RegistryRoot::ClassesRoot, viewerPathKey).setText("", viewer);
    EXPECT_EQ(CAutoRun().StartAutoRun(), failure);
    EXPECT_EQ(CAutoRun().LaunchGraph(), failure);
    EXPECT_FALSE(QFile::exists(ran));
    const QStringList told = test::sandbox().prompts.texts();
    ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
    for (const QString& text : told)
        EXPECT_TRUE(text.startsWith("The viewer " + viewer + " is not started: ")) << text.toStdString();
}

TEST(AutoRun, StopAutoRunSwitchesOffThoughTheViewerDoesNotAnswer)
{
    test::sandbox().speedUpClock(100);
    ASSERT_EQ(CAutoRun().EnableAutoRun(true), success);
    const automation::Server stopped(viewerProgId);
    ASSERT_TRUE(stopped.isOwner());
    EXPECT_THROW(CAutoRun().StopAutoRun(), automation::NoAnswer);
    bool on = true;
    EXPECT_EQ(CAutoRun().isAutoMode(on), success);
    EXPECT_FALSE(on) << "a viewer that answers again ends its run on its next tick";
}

TEST(AutoRun, WhatCannotBeWrittenIsToldToTheScriptWithTheStatusOfWorkLeftUndone)
{
    // A settings file larger than what the disk still takes, which does take a short note.
    const QString longName(2000, 'N');
    ASSERT_EQ(automate({"AddRecordToRegistry", "/a.vrr", "A"}) + automate({"AddRecordToRegistry", "/b.vrr", longName}) +
                  automate({"EnableAutoRun", "1"}),
              "0\n0\n0\n");
    const QString settings = registryFilePath(RegistryRoot::CurrentUser);
    const test::FullDisk full(1000);

    const QString unwritten = "zek-automate: The settings file " + settings + " cannot be written.\n";
    const struct {
        QStringList call;
        QString errors;
    } cases[] = {
        {{"AddRecordToRegistry", "/c.vrr", "C"}, unwritten},
        {{"DeleteRecordFromRegistry", "/a.vrr"}, unwritten},
        {{"EnableAutoRun", "0"}, unwritten},
        {{"StopAutoRun"},
         "zek-automate: Automatic printing stays on: the settings file " + settings + " cannot be written.\n"},
    };
    for (const auto& failing : cases) {
        const test::ProgramResult result = test::runProgram("automate", QStringList{IAutoRun::progId} + failing.call);
        EXPECT_EQ(result.exitCode, 3) << failing.call.join(' ').toStdString();
        EXPECT_EQ(result.output, "-1\n") << failing.call.join(' ').toStdString();
        EXPECT_EQ(result.errors, failing.errors) << failing.call.join(' ').toStdString();
    }
    // A path that is not queued is no write that failed.
    EXPECT_EQ(test::runProgram("automate", {IAutoRun::progId, "DeleteRecordFromRegistry", "/d.vrr"}).exitCode, 0);

    // The viewer's word on the run, which the settings cannot hold and the log cannot take either.
    QDir().mkpath(logPath());
    EXPECT_TRUE(CAutoRun().tellOfTrouble("The record /a.vrr was not printed."));
    const test::ProgramResult count = test::runProgram("automate", {IAutoRun::progId, "GetRecordCount"});
    EXPECT_EQ(count.exitCode, 3);
    EXPECT_EQ(count.output, "0\n2\n");
    EXPECT_EQ(count.errors, "zek-automate: The record /a.vrr was not printed.\nzek-automate: The log " + logPath() +
                                " cannot be written.\n");

    // The next run starts with a clean slate.
    RegistryKey(RegistryRoot::ClassesRoot, viewerPathKey).setText("", "/no/such/viewer");
    CAutoRun().StartAutoRun();
    EXPECT_EQ(test::runProgram("automate", {IAutoRun::progId, "GetRecordCount"}).errors, "");
}

} // namespace
} // namespace zek::autorun
