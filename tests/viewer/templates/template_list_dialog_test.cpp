#include "support/modal_visitor.h"
#include "viewer/shell/settings.h"
#include "viewer/templates/dialogs/template_dialogs.h"
#include "viewer/templates/dialogs/template_list_dialog.h"
#include "viewer/templates/viewer_fixture.h"

#include <QAbstractButton>

namespace zek::sarvex {
namespace {

using prompts::Answer;
using test::contentsOf;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;
using EditList = TemplateManager::EditList;

class TemplateListTest : public TemplateViewerTest {
protected:
    TemplateListTest()
    {
        writeTemplate("A", {"VORAN-1"});
        writeTemplate("A_1", {"VORAN-2"});
        m_dialog = std::make_unique<EditList>(nullptr, manager());
    }

    void click(EditList::Control button, const QString& selected = {})
    {
        m_dialog->ListSetSelection(EditList::List, m_dialog->ListFindItem(EditList::List, selected));
        m_dialog->item<QAbstractButton>(button)->click();
    }

    void rename(const QString& from, const QString& to)
    {
        const test::ModalVisitor user([&](QDialog& dialog) {
            dynamic_cast<Template::Rename&>(dialog).setItemText(Template::Rename::nameId, to);
            dialog.accept();
        });
        click(EditList::Rename, from);
    }

    void importFile(const QString& path)
    {
        sandbox().prompts.paths = {path};
        click(EditList::Import);
    }

    static QString foreignTemplate(const QString& file, const QStringList& iedNames)
    {
        Template foreign;
        foreign.iedNames = iedNames;
        foreign.writeTo(sandbox().path(file));
        return sandbox().path(file);
    }

    QStringList listed() const
    {
        QStringList names;
        for (int index = 0; index < m_dialog->ListGetCount(EditList::List); ++index)
            names.append(m_dialog->ListGetItem(EditList::List, index));
        return names;
    }

    std::unique_ptr<EditList> m_dialog;
};

TEST_F(TemplateListTest, DuplicatesRenamesAndDeletes)
{
    click(EditList::Duplicate, "A");
    EXPECT_EQ(contentsOf(templateFile("A_2")), contentsOf(templateFile("A")));

    rename("A_2", "a");
    rename("A_2", "../B");
    EXPECT_EQ(messages().value(0), "The template name 'a' is already in use.");
    EXPECT_THAT(listed(), ElementsAre("A", "A_1", "A_2"));
    rename("A_2", "B");
    EXPECT_THAT(manager().templateNames(), ElementsAre("A", "A_1", "B"));
    EXPECT_EQ(manager().GetCurrentTemplateName(), "B");

    open(test::faultRecord());
    Template().SetDefaultTemplate("VORAN", "B");
    sandbox().prompts.answers = {Answer::Cancel, Answer::Ok, Answer::Ok};
    click(EditList::Delete, "A");
    click(EditList::Delete, "A_1");
    EXPECT_EQ(Template::GetDefaultTemplateName("VORAN"), "B");
    click(EditList::Delete, "B");
    EXPECT_EQ(Template::GetDefaultTemplateName("VORAN"), "");
    EXPECT_THAT(listed(), ElementsAre("A"));
    EXPECT_EQ(m_dialog->ListGetSelection(EditList::List), 0);
    EXPECT_FALSE(QFile::exists(templateFile("B")));
}

TEST_F(TemplateListTest, AFailureIsReportedAndLeavesTheList)
{
    QFile::remove(templateFile("A"));
    sandbox().prompts.answers = {Answer::Ok};
    rename("A", "B");
    click(EditList::Duplicate, "A");
    click(EditList::Delete, "A");
    click(EditList::SaveAs);

    EXPECT_THAT(listed(), ElementsAre("A", "A_1"));
    EXPECT_EQ(messages().filter("Unable to").size(), 3);
    EXPECT_EQ(messages().last(), R"(Please select a file from the "Template Files" list box to save the file)");
}

TEST_F(TemplateListTest, ImportsAndRegistersATemplateOfOneDevice)
{
    manager().GetCurrentTemplate()->iedNames = {"VORAN-1", "VORAN-2"};
    m_dialog->setItemChecked(EditList::HighSpeed, true);
    importFile(foreignTemplate("Line.TPL", {"KDRV-L1-7"}));

    EXPECT_THAT(messages(), ElementsAre(R"(Template file "Line.tpl" is successfully imported)"));
    EXPECT_EQ(viewerKey().child("DefaultTemplate\\HS").text("KDRV"), "Line");
    EXPECT_FALSE(m_dialog->isItemChecked(EditList::HighSpeed));
    EXPECT_THAT(listed(), ElementsAre("A", "A_1", "Line"));
}

TEST_F(TemplateListTest, NoCopyDestroysATemplate)
{
    const QByteArray original = contentsOf(templateFile("A"));
    sandbox().prompts.answers.assign(3, Answer::Ok);
    importFile(sandbox().write("A.tpl", "damaged"));
    importFile(foreignTemplate("A.tpl", {"VORAN-1", "VORAN-2"}));
    const QString refusal = R"(Unable to import "A" file to the local folder)";
    EXPECT_THAT(messages(), ElementsAre("Unable to get the IED name from the template file.", refusal, refusal));

    importFile(templateFile("A"));
    sandbox().prompts.paths = {templateFile("A"), templateFile("Copy"), sandbox().path("Elsewhere.tpl")};
    for (int copy = 0; copy < 3; ++copy)
        click(EditList::SaveAs, "A");

    EXPECT_EQ(contentsOf(templateFile("A")), original);
    EXPECT_EQ(contentsOf(sandbox().path("Elsewhere.tpl")), original);
    EXPECT_THAT(listed(), ElementsAre("A", "A_1", "Copy"));
}

TEST_F(TemplateListTest, OnlyAUsableFolderBecomesTheLocation)
{
    for (const QString& path : {QString(), sandbox().path("no/parent"), sandbox().write("file", "")})
        EXPECT_FALSE(m_dialog->SetTemplateLocation(path));
    EXPECT_EQ(
        messages(),
        QStringList(3, "Unable to set the template location\nPath is empty or readonly or no such directory exists"));
    EXPECT_THAT(listed(), ElementsAre("A", "A_1"));

    m_dialog->setItemText(EditList::Location, sandbox().path("other"));
    m_dialog->accept();
    EXPECT_EQ(viewerKey().text("TemplateDir"), sandbox().path("other"));
    EXPECT_THAT(manager().templateNames(), IsEmpty());
}

} // namespace
} // namespace zek::sarvex
