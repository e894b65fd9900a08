#include "platform/core/files.h"
#include "support/modal_visitor.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/main_tool_bar.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/dialogs/template_dialogs.h"
#include "viewer/templates/viewer_fixture.h"
#include "viewer/timeline/time_line_view.h"

#include <QComboBox>
#include <QDir>

namespace zek::sarvex {
namespace {

using orsel::Product;
using test::contentsOf;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

class TemplateManagerTest : public TemplateViewerTest {
protected:
    /// Answers the dialog, and gives the name that it proposed.
    QString saveAs(const std::optional<QString>& name, bool asDefault = false)
    {
        QString proposed;
        const test::ModalVisitor user([&](QDialog& window) {
            auto& dialog = dynamic_cast<Template::Dialog&>(window);
            proposed = dialog.name();
            dialog.setItemText(Template::Dialog::nameId, name.value_or(proposed));
            dialog.setItemChecked(Template::Dialog::defaultId, asDefault);
            dialog.accept();
        });
        manager().SaveTemplateAs();
        return proposed;
    }

    const QComboBox& combo() const
    {
        QCoreApplication::processEvents();
        return *frame().GetMainToolBar()->templateCombo();
    }

    QStringList offered() const
    {
        QStringList names;
        for (int index = 0; index < combo().count(); ++index)
            names.append(combo().itemText(index));
        return names;
    }

    static test::RecordBuilder recorder(const QString& serialNumber)
    {
        test::RecordBuilder record = test::faultRecord();
        record.ident.serialNumber = serialNumber;
        return record;
    }
};

TEST_F(TemplateManagerTest, ADefaultTemplateBringsTheViewsBackAfterARestart)
{
    const QString path = save(asWrittenByDevice(test::relayFaultRecord({Product::Kdrv})));
    open(path);
    tabs().RenameTab(0, "Line 12");
    TimeLineCanvas& canvas = *dynamic_cast<CTimeLineView&>(*tabs().GetTabView(0)).canvas();
    canvas.SetMarkerXPosition(0.01);
    canvas.SetMarkerOPosition(0.07);
    canvas.SetActiveGraphIndex(2);
    canvas.GetActiveTrace()->setLineColor(Qt::magenta);
    ASSERT_TRUE(run(Command::TrueRms));
    tabs().ActivateTab(tabs().GetTabCount() - 1);
    const QStringList namesBefore = tabNames();
    const ViewInfo before = shown(0);

    EXPECT_EQ(saveAs({}, true), "Untitled_KDRV");
    EXPECT_TRUE(contentsOf(templateFile("Untitled_KDRV")).startsWith(QByteArray("\xFF\xFF\4\0\x08\0Template", 14)));

    restart();
    open(path);
    EXPECT_EQ(combo().currentText(), "Untitled_KDRV");
    EXPECT_EQ(tabNames(), namesBefore);
    EXPECT_EQ(tabs().GetActiveTabName(), namesBefore.last());
    const ViewInfo after = shown(0);
    EXPECT_EQ(channelsOf(after), channelsOf(before));
    EXPECT_EQ(std::pair(after.markerX, after.markerO), std::pair(0.01, 0.07));
    EXPECT_EQ(after.graphs.at(2).meterFlags, MeterFlag::TrueRms);
    EXPECT_EQ(after.graphs[2].traces.back().lineColor, 0xFF00FFu);
    EXPECT_THAT(messages(), IsEmpty());

    // Saving it again without the check mark takes the registration back.
    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_EQ(saveAs("Untitled_KDRV"), "Untitled_KDRV_1");
    EXPECT_EQ(Template::GetDefaultTemplateName("KDRV"), "");
    EXPECT_EQ(manager().GetCurrentTemplateName(), "<Default>");
}

TEST_F(TemplateManagerTest, ARefusedOrFailedSaveChangesNothing)
{
    open(recorder("VORAN-A"));
    writeTemplate("Taken", {"VORAN-B"});
    const QByteArray taken = contentsOf(templateFile("Taken"));
    QDir().mkpath(templateFile("Blocked"));

    const std::pair<const char*, const char*> refusals[] = {
        {"", "No template name was specified."},
        {"<default>", R"( "<Default>" template name is not allowed)"},
        {"../outside", "The template name '../outside' is not allowed."},
        {"a\\b", "The template name 'a\\b' is not allowed."},
        {"Taken", "Template exists, Overwrite?"},
        {"Blocked", "Unable to save template information."},
    };
    for (const auto& [name, message] : refusals) {
        SCOPED_TRACE(name);
        sandbox().prompts.answers = {name == QString("Blocked") ? prompts::Answer::Yes : prompts::Answer::No};
        saveAs(QString(name), true);
        EXPECT_TRUE(messages().last().startsWith(message)) << qPrintable(messages().last());
        EXPECT_EQ(manager().GetCurrentTemplateName(), "<Default>");
        EXPECT_FALSE(manager().GetCurrentTemplate()->isDefault);
        EXPECT_EQ(Template::GetDefaultTemplateName("VORAN"), "");
        EXPECT_EQ(tabs().GetTabCount(), 2);
    }
    EXPECT_EQ(contentsOf(templateFile("Taken")), taken);
    EXPECT_FALSE(QFile::exists(sandbox().path("outside.tpl")));
}

TEST_F(TemplateManagerTest, WithoutAFolderTheFirstSaveMakesOne)
{
    for (const QString& folder : {sandbox().path("new/deep"), QString()}) {
        m_app.reset();
        viewerKey().setText("TemplateDir", folder);
        restart();
        EXPECT_EQ(saveAs("First"), "Untitled_");
        EXPECT_THAT(manager().templateNames(), ElementsAre("First"));
        EXPECT_TRUE(manager().directory().startsWith(folder.isEmpty() ? configFolder() : folder));
    }
}

TEST_F(TemplateManagerTest, TheScanGoesOnAfterADamagedFile)
{
    writeTemplate("v1.2", {"KDRV-7"});
    writeTemplate("x.tpl", {"KDRV-8", "KDRV-8"});
    const QByteArray sound = contentsOf(templateFile("v1.2"));
    sandbox().write("templates/b.TPL", sound);
    sandbox().write("templates/cut.tpl", sound.chopped(3));
    sandbox().write("templates/notes.txt", "");
    manager().ScanTemplates(manager().folder());
    manager().ScanTemplates(sandbox().path("missing"));

    EXPECT_THAT(manager().templateNames(), ElementsAre("b", "cut", "v1.2", "x.tpl"));
    EXPECT_EQ(manager().FindIEDInfo("KDRV-7")->templateNames, YStringArray({"b", "v1.2"}));
    ASSERT_EQ(document().Add(save(test::faultRecord({Product::Kdrv})), "Line"), CSarvexDoc::success);
    EXPECT_THAT(offered(), ElementsAre("<Default>", "b", "v1.2", "x.tpl"));
    EXPECT_THAT(messages(), ElementsAre("Unable to scan template information."));

    EXPECT_TRUE(manager().LoadTemplate("b"));
    EXPECT_FALSE(manager().LoadTemplate("missing"));
    EXPECT_FALSE(manager().LoadTemplate("cut"));
    EXPECT_EQ(messages().sliced(1), QStringList{"Unable to load template information."});
    EXPECT_FALSE(manager().LoadTemplate("../templates/v1.2"));
    EXPECT_EQ(combo().currentText(), "b");
}

TEST_F(TemplateManagerTest, ARecorderIsOfferedAndKeepsOnlyItsOwnTemplates)
{
    open(recorder("VORAN-A"));
    saveAs("OfA");
    writeTemplate("OfB", {"VORAN-B"});
    EXPECT_THAT(offered(), ElementsAre("<Default>", "OfA"));
    manager().CreateViewsFromTemplate();
    EXPECT_THAT(tabNames(), ElementsAre("Analog1", "Digital Channels"));

    ASSERT_EQ(document().Add(save(recorder("VORAN-B")), "B"), CSarvexDoc::success);
    EXPECT_THAT(offered(), ElementsAre("<Default>", "OfB"));
    manager().LoadTemplate("OfA");
    manager().GetCurrentTemplate()->applied = true;
    manager().CreateViewsFromTemplate();
    EXPECT_EQ(manager().GetCurrentTemplateName(), "<Default>");
    EXPECT_THAT(tabNames(), IsEmpty());
}

TEST_F(TemplateManagerTest, ViewsThatCannotBeMadeAreLeftOut)
{
    open(recorder("VORAN-A"));
    std::vector<ViewInfo>& views = manager().GetCurrentTemplate()->views;
    views.assign(32, ViewInfo());
    views[0].canvasState = ViewKind(4);
    views[2].tabName = "Selected";
    views[2].active = true;
    manager().CreateViewsFromTemplate();

    EXPECT_EQ(tabs().GetTabCount(), 30);
    EXPECT_EQ(tabs().GetActiveTabName(), "Selected");
    EXPECT_THAT(messages(), ElementsAre("Only 30 tab views are allowed per template"));
}

TEST_F(TemplateManagerTest, ARecordWithoutADeviceNameKeepsItsViews)
{
    open(recorder("NoName"));
    manager().CreateViewsFromTemplate();
    EXPECT_EQ(tabs().GetTabCount(), 2);
    ASSERT_THAT(messages(), ElementsAre("Unable to completely create views from \nthe current template."));
    EXPECT_TRUE(sandbox().prompts.messages[0].details.contains("No IED name is defined for the current record."));
}

} // namespace
} // namespace zek::sarvex
