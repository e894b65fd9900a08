#include "installation.h"

#include "platform/core/files.h"
#include "support/sandbox.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zek::test {

QString installedPrefix()
{
    const QString prefix = sandbox().path("prefix");
    const ProgramResult installed =
        runProgram(QStandardPaths::findExecutable("cmake"), {"--install", programFolder() + "/..", "--prefix", prefix});
    EXPECT_EQ(installed.exitCode, 0) << installed.errors.toStdString();
    return installed.exitCode == 0 ? prefix : QString();
}

} // namespace zek::test
