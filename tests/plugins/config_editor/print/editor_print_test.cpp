#include "../frame/editor_frame_fixture.h"

#include "support/configuration/configuration_builder.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using zek::test::sandbox;

/// The editor as the console opens it, on a configuration whose analog slot 3 is free.
struct EditorPrint : EditorFrame {
    EditorPrint()
    {
        builder.analog("Vb");
        openBuilt();
    }

    QString printed(EditorCommand command)
    {
        EXPECT_TRUE(frame && workbook.router().run(command));
        const QStringList printouts = sandbox().printouts();
        EXPECT_EQ(printouts.size(), 1);
        return printouts.isEmpty() ? QString() : zek::test::pdfText(printouts.last()).simplified();
    }
};

TEST_F(EditorPrint, TheDnpCommandPrintsAFreeAnalogSlot)
{
    const QString text = printed(EditorCommand::PrintDnp);
    EXPECT_TRUE(text.contains("DNP Listing for Bay 4, configuration file")) << text.toStdString();
    EXPECT_TRUE(text.contains("Analog Input 3 Magnitude 10 User-specified 10 2")) << text.toStdString();
}

TEST_F(EditorPrint, TheModbusCommandPrintsItsRegister)
{
    const QString text = printed(EditorCommand::PrintModbus);
    EXPECT_TRUE(text.contains("Analog Input 3 Magnitude 40261 0 to 3276.7 units 10")) << text.toStdString();
}

TEST_F(EditorPrint, TheConfigurationListingShowsTheFieldsOfEachInput)
{
    const QString text = printed(EditorCommand::PrintSettings);
    EXPECT_TRUE(text.contains("Configuration Listing for Bay 4")) << text.toStdString();
    EXPECT_TRUE(text.contains("Line1:Vb")) << text.toStdString();
    EXPECT_FALSE(text.contains("Analog Input 3"));
}

TEST_F(EditorPrint, EachPreviewShowsItsListingAndPrintsNothingUnasked)
{
    struct Case {
        EditorCommand command;
        const char* heading;
    };
    for (const Case& test : {Case{EditorCommand::PrintPreview, "Configuration Listing for Bay 4"},
                             Case{EditorCommand::PrintModbusPreview, "MODBUS Listing for Bay 4"},
                             Case{EditorCommand::PrintDnpPreview, "DNP Listing for Bay 4"}}) {
        const qsizetype before = sandbox().printouts().size();
        int pages = 0;
        QTimer::singleShot(0, [&pages] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
            dialog->close();
        });
        ASSERT_TRUE(frame && workbook.router().run(test.command));
        EXPECT_GT(pages, 0) << test.heading;
        EXPECT_EQ(sandbox().printouts().size(), before) << test.heading;

        // Printed from the preview window, it is the same listing.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            dialog->findChild<QPrintPreviewWidget*>()->print();
            dialog->close();
        });
        ASSERT_TRUE(workbook.router().run(test.command));
        const QStringList printouts = sandbox().printouts();
        ASSERT_EQ(printouts.size(), before + 1) << test.heading;
        EXPECT_TRUE(zek::test::pdfText(printouts.last()).simplified().contains(test.heading)) << test.heading;
    }

    // A print that the disk cannot hold is told, from the preview as from the menu, and leaves no file.
    const qsizetype before = sandbox().printouts().size();
    sandbox().prompts.messages.clear();
    const zek::test::FullDisk full(1024);
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        dialog->findChild<QPrintPreviewWidget*>()->print();
        dialog->close();
    });
    ASSERT_TRUE(workbook.router().run(EditorCommand::PrintPreview));
    ASSERT_TRUE(workbook.router().run(EditorCommand::PrintSettings));
    EXPECT_EQ(sandbox().printouts().size(), before);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList(2, "The configuration could not be printed."));
}

} // namespace
} // namespace zek::cfgedit
