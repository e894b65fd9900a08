#include "plugins/utilities/utilities_file.h"
#include "plugins/utilities/utility_frame.h"

#include "device_comms/services/ied_config.h"
#include "fuzz/driver.h"
#include "fuzz/samples.h"
#include "platform/core/files.h"
#include "plugins/utilities/utility_fixture.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using toolhall::cUtilitiesFile;
using toolhall::cUtilityMgrFrame;

/// The utility manager's backup, as a restore reads it and lays it over what the recorder holds.
TEST(Damaged, UtilitiesBackup)
{
    toolhall::test_support::ConnectedRecorder connected;
    keelson::cPlugInDocument& document = connected.document;
    const QString path = cUtilitiesFile::path(document);
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    const QByteArray sound = contentsOf(path);
    {
        cUtilitiesFile file;
        ASSERT_EQ(file.LoadFromFile(path), voran::eFilerError::None);
        file.TakeLoadedObjects();
        ASSERT_TRUE(file.ident && file.recTrend && file.commPort && file.time && file.notify);
        EXPECT_EQ(file.ident->STNNAME, "Northfield");
    }
    ASSERT_TRUE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    ASSERT_TRUE(sandbox().prompts.messages.empty());

    linkwell::cIEDconfig service("Bay 4");
    fuzz([&](Mutator& mutator) {
        // Most damage comes with a check word that fits, as an editor that keeps the word right leaves it.
        const QByteArray damaged = mutator.damageText(sound);
        ASSERT_TRUE(replaceFile(path, mutator.oneIn(4) ? damaged : resealed(damaged)));
        // What the reader cannot take, and a refusal, end the restore with its one message.
        const bool restored = cUtilityMgrFrame::RestoreUtilities(nullptr, &document);
        EXPECT_EQ(sandbox().prompts.texts().contains("Unable to Restore"), !restored);
        // Whatever was sent, the recorder still answers, so the next input is read against a live link.
        keelson::sUnitIdent unit;
        ASSERT_EQ(service.GetUnitID(unit), linkwell::result::Ok);
    });
}

} // namespace
} // namespace zek::test
