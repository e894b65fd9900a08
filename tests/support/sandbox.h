// What every test runs in: its own home, XDG folders and ports, the time zone UTC (or the one that
// ZEK_TEST_TIME_ZONE names), and scripted prompts.
#pragma once

#include "support/scripted_prompts.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace zek::test {

/// The test program makes a fresh one for each test; sandbox() gives it. It works through the environment, so programs
/// that a test starts share it, and those still running are killed when the test ends.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// A path in the test's scratch folder.
    QString path(const QString& name = {}) const;
    /// Writes a scratch file, creating its folders, and gives its path.
    QString write(const QString& name, QByteArrayView contents) const;
    /// The PDF files that the default printer has written, in order.
    QStringList printouts() const;
    /// What has been handed to the desktop's opener.
    QStringList opened() const;

    /// Sets a variable until the test ends; a null value unsets it.
    void setEnv(const char* name, const QByteArray& value);
    void setTimeZone(const char* zone);
    /// Makes every wait and scaled timer that many times as fast, also in programs started afterwards.
    void speedUpClock(int factor);

    ScriptedPrompts prompts;
    /// Also in ZEK_SKIFFER_PORT, ZEK_DEVICE_PORT and ZEK_FTP_PORT.
    quint16 skifferPort = 0;
    quint16 devicePort = 0;
    quint16 ftpPort = 0;

private:
    void reservePorts();
    void killStartedPrograms() const;

    QTemporaryDir m_root;
    QProcessEnvironment m_environmentBefore;
    std::vector<QByteArray> m_changedVariables;
    int m_portReservation = -1;
    prompts::Backend* m_promptsBefore = nullptr;
};

Sandbox& sandbox();

/// The zone that the tests run in: UTC, or the one that ZEK_TEST_TIME_ZONE names ("Asia/Kolkata").
QByteArray testTimeZoneName();

/// A whole file; empty when it cannot be read.
QByteArray contentsOf(const QString& path);
/// The text of a PDF file, pages separated by form feeds.
QString pdfText(const QString& path);

struct ProgramResult {
    int exitCode = -1; ///< -1 when the program crashed or did not end in time
    QString output;
    QString errors;
};
/// Runs a program of the suite (by name) or any other (by absolute path) to its end, serving the event loop meanwhile.
ProgramResult runProgram(const QString& program, const QStringList& arguments = {});

} // namespace zek::test

// Lets GoogleTest print Qt's texts.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE
