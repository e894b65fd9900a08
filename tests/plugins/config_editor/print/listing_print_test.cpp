#include "console_framework/ui/bridgedeck_doc_base.h"
#include "plugins/config_editor/print/listing_job.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using zek::test::sandbox;

struct ListingPrint : testing::Test {
    ListingPrint()
    {
        document.mCurrentIED.name = "Bay 4";
        document.SetCurrentConfigFilename("Bay 4.vrs");
        builder.analog("Va");
        builder.analog("Vb");
    }

    /// The text of the one printout, with its blanks made single.
    QString printed(ListingKind kind)
    {
        test::StubEditor editor(builder.configuration());
        auto* view = new cFilerView;
        view->setParent(&editor);
        printListingOf(kind, false, *view);
        const QStringList printouts = sandbox().printouts();
        EXPECT_EQ(printouts.size(), 1);
        return printouts.isEmpty() ? QString() : zek::test::pdfText(printouts.front()).simplified();
    }

    keelson::cBridgedeckDocBase document;
    zek::test::ConfigurationBuilder builder;
};

TEST_F(ListingPrint, TheDnpListingPrintsAFreeSlotUnderTheRecorderAndFile)
{
    const QString text = printed(ListingKind::DNP3);
    EXPECT_TRUE(text.contains("DNP Listing for Bay 4, configuration file \"Bay 4.vrs\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("Analog Input 3 Magnitude 10 User-specified 10 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page 1")) << text.toStdString();
}

TEST_F(ListingPrint, TheModbusListingPrintsTheRegisterOfAFreeSlot)
{
    const QString text = printed(ListingKind::Modbus);
    EXPECT_TRUE(text.contains("MODBUS Listing for Bay 4, configuration file \"Bay 4.vrs\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("Analog Input 3 Magnitude 40261 0 to 3276.7 units 10")) << text.toStdString();
}

} // namespace
} // namespace zek::cfgedit
