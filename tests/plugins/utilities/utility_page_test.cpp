#include "plugins/utilities/utility_page.h"

#include "console_framework/core/update_hints.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using linkwell::result::Ok;
using linkwell::result::Refused;
using test::sandbox;

struct Lengths {
    int preTrigger = 0;
    int normal = 0;
    bool operator==(const Lengths&) const = default;
};

} // namespace

template <>
const cBlockFields<Lengths>& blockFields()
{
    static const auto fields = cBlockFields<Lengths>().members(&Lengths::preTrigger, &Lengths::normal);
    return fields;
}

namespace {

/// A page of two ranged fields over a recorder that may refuse.
class LengthsPage : public cUtilityRHSView {
public:
    LengthsPage() : cUtilityRHSView(UtilityPage::Recording)
    {
        auto* layout = new QVBoxLayout(this);
        preTrigger = form().bindNumber(named<QLineEdit>("preTrigger"), settings.edits().preTrigger, 0, 100);
        normal = form().bindNumber(named<QLineEdit>("normal"), settings.edits().normal, 1, 1000);
        for (QLineEdit* edit : {preTrigger, normal}) {
            layout->addWidget(edit);
            checkOnLeave(edit);
        }
        track(settings, "Recording Settings");
    }

    using cUtilityRHSView::form;

    bool show()
    {
        const bool filled = refresh(settings, read());
        if (filled)
            offerKeptEdits();
        return filled;
    }
    /// Save as a page makes it: the form is checked in order, and the user's fields go over the recorder's block,
    /// read again. After a failure the values stay, with Save; after success the recorder's settings show again.
    bool saveNow()
    {
        if (!form().commit())
            return false;
        const Status status = runSave(
            "Recording Settings", HoldMain::No,
            [this] {
                return SaveStep{settings.save(send(), read()), settings.readFailed()};
            },
            [this](Status failed) { showSaveFailed("Recording Settings", failed); });
        if (status != Ok) {
            EnableSave(true);
            return false;
        }
        form().fill();
        EnableSave(false);
        showSaved();
        return true;
    }
    /// The edits give way to the recorder's settings, read again; when that read fails, to the last ones read.
    void RestoreFromIED() override
    {
        if (settings.reread(read()) != Ok)
            settings.cancel();
        form().fill();
        EnableSave(false);
    }

    cPageSettings<Lengths>::Read read()
    {
        return [this](Lengths& lengths) {
            ++reads;
            lengths = held;
            return readStatus;
        };
    }
    cPageSettings<Lengths>::Send send()
    {
        return [this](const Lengths& lengths) {
            sent.push_back(lengths);
            if (sendStatus == Ok)
                held = lengths;
            return sendStatus;
        };
    }

    cPageSettings<Lengths> settings;
    QLineEdit* preTrigger;
    QLineEdit* normal;
    Lengths held{10, 500};
    Status readStatus = Ok;
    Status sendStatus = Ok;
    int reads = 0;
    std::vector<Lengths> sent;
};

TEST(UtilityPage, FillingMarksNothingAndAReadComesOncePerShowing)
{
    LengthsPage page;
    EXPECT_TRUE(page.show());
    EXPECT_TRUE(page.show());
    EXPECT_EQ(page.reads, 1);
    EXPECT_EQ(page.normal->text(), "500");
    EXPECT_FALSE(page.settings.isModified());
    EXPECT_FALSE(page.form().isModified());
}

TEST(UtilityPage, ARefusedSaveKeepsTheUsersValuesAndCancelShowsTheRecorders)
{
    LengthsPage page;
    page.show();
    page.normal->setText("600");
    EXPECT_TRUE(page.settings.isModified());

    page.sendStatus = Refused;
    EXPECT_FALSE(page.saveNow());
    ASSERT_EQ(page.sent, (std::vector{Lengths{10, 600}}));
    EXPECT_EQ(page.normal->text(), "600");
    EXPECT_TRUE(page.settings.isModified());
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Save Recording Settings to  Has Failed...");
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Unable to save, possible cause:  communication failure");

    // The recorder is read again; when it cannot be, the last values read come back.
    page.readStatus = Refused;
    page.RestoreFromIED();
    EXPECT_EQ(page.normal->text(), "500");
    EXPECT_FALSE(page.settings.isModified());

    page.readStatus = Ok;
    page.normal->setText("700");
    page.sendStatus = Ok;
    EXPECT_TRUE(page.saveNow());
    EXPECT_EQ(page.held, (Lengths{10, 700}));
    EXPECT_FALSE(page.settings.isModified());
    EXPECT_EQ(sandbox().prompts.messages.size(), 1u);
}

TEST(UtilityPage, SaveStopsAtTheFirstBadFieldAndSendsNothing)
{
    LengthsPage page;
    page.show();
    page.preTrigger->setText("101");
    page.normal->setText("0");
    EXPECT_FALSE(page.saveNow());
    EXPECT_TRUE(page.sent.empty());
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Please enter an integer between 0 and 100."});
    EXPECT_EQ(page.settings.edits(), (Lengths{10, 500}));
}

TEST(UtilityPage, LeavingABadFieldComplainsOnceAndKeepsTheFocusThere)
{
    QWidget window;
    auto* page = new LengthsPage;
    page->setParent(&window);
    page->show();
    window.show();
    QApplication::setActiveWindow(&window);
    page->preTrigger->setFocus();
    QApplication::processEvents();
    page->preTrigger->setText("200");

    page->normal->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Please enter an integer between 0 and 100."});
    EXPECT_EQ(QApplication::focusWidget(), page->preTrigger);

    // Enter checks the field in the same way.
    QTest::keyClick(page->preTrigger, Qt::Key_Return);
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u);
    page->preTrigger->setText("20");
    QTest::keyClick(page->preTrigger, Qt::Key_Return);
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u);
}

TEST(UtilityPage, ADisconnectLeavesTheSettingsUnreadAndUnmodified)
{
    LengthsPage page;
    page.show();
    page.normal->setText("600");
    static_cast<View&>(page).OnUpdate(nullptr, keelson::HintDisconnected);
    EXPECT_FALSE(page.settings.isLoaded());
    EXPECT_FALSE(page.settings.isModified());
    sandbox().prompts.answers = {prompts::Answer::No};
    EXPECT_TRUE(page.show());
    EXPECT_EQ(page.reads, 2);
    EXPECT_EQ(page.normal->text(), "500");
}

TEST(UtilityPage, WhatWasTypedOutlivesALostLinkAndThePageAndTheUserChoosesOnceTheRecorderIsReadAgain)
{
    const struct {
        const char* kind;
        int heldAfter;          ///< what the recorder holds at the next read
        prompts::Answer answer; ///< to the question, if one is asked
        bool asked;
        const char* shown;
        bool saveOffered;
    } cases[] = {
        {"the user's values back", 500, prompts::Answer::Yes, true, "600", true},
        {"the recorder's values", 500, prompts::Answer::No, true, "500", false},
        {"the recorder holds them already", 600, prompts::Answer::Yes, false, "600", false},
    };
    for (const auto& each : cases) {
        sandbox().prompts.messages.clear();
        {
            // The lost link's clean-up closes the page: its typed value, never committed, goes with it.
            auto closing = std::make_unique<LengthsPage>();
            closing->show();
            closing->normal->setText("600");
            static_cast<View&>(*closing).OnUpdate(nullptr, keelson::HintDisconnected);
        }
        LengthsPage page;
        page.held = {10, each.heldAfter};
        sandbox().prompts.answers = {each.answer};
        EXPECT_TRUE(page.show()) << each.kind;
        EXPECT_EQ(page.normal->text(), each.shown) << each.kind;
        EXPECT_EQ(page.settings.isModified(), each.saveOffered) << each.kind;
        EXPECT_EQ(sandbox().prompts.messages.size(), each.asked ? 1u : 0u) << each.kind;
        if (each.asked) {
            EXPECT_TRUE(sandbox().prompts.messages[0].text.startsWith("The values that you had not saved when the link "
                                                                      "was lost differ from what the IED holds now."))
                << each.kind;
        }
        // Seen once, they are not offered again.
        page.OnShowWindow(false);
        page.settings.hide();
        sandbox().prompts.messages.clear();
        EXPECT_TRUE(page.show()) << each.kind;
        EXPECT_TRUE(sandbox().prompts.messages.empty()) << each.kind;
        page.settings.forget();
    }
}

} // namespace
} // namespace zek::toolhall
