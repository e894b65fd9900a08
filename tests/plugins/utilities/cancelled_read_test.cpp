// A read of a page that the recorder keeps waiting, and that the user cancels, leaves what the page showed.
#include "plugins/utilities/utility_tabs.h"

#include "console_framework/core/version.h"
#include "settings_page_fixture.h"
#include "support/waiting_user.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace zek::toolhall {
namespace {

using zek::test::sandbox;

constexpr int timeScale = 20;

/// Every value that the page shows, in its controls.
QStringList shownValues(const QWidget& page)
{
    QStringList values;
    for (const QLineEdit* field : page.findChildren<QLineEdit*>())
        values << field->objectName() + "=" + field->text();
    for (const QComboBox* list : page.findChildren<QComboBox*>())
        values << list->objectName() + "=" + list->currentText();
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            values << button->objectName() + (button->isChecked() ? " on" : " off");
    }
    for (const QTreeWidget* tree : page.findChildren<QTreeWidget*>()) {
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            for (int column = 0; column < tree->columnCount(); ++column)
                values << tree->topLevelItem(row)->text(column);
        }
    }
    return values;
}

/// The user who cancels whatever window counts a wait for the recorder, once it has counted to 3 s, and notes what
/// it said.
class CancellingUser {
public:
    CancellingUser()
    {
        m_timer.callOnTimeout([this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* cancel = window->findChild<QPushButton*>("cancel");
                if (!window->isVisible() || !cancel)
                    continue;
                for (const QLabel* label : window->findChildren<QLabel*>()) {
                    const QRegularExpressionMatch count = counted.match(label->text());
                    if (count.hasMatch() && count.captured(1).toInt() >= 3) {
                        seen << window->windowTitle() + ": " + label->text();
                        cancel->click();
                        break;
                    }
                }
            }
        });
        m_timer.start(20);
    }

    QStringList seen;

private:
    static inline const QRegularExpression counted{"Waiting for the IED to answer, (\\d+) s$"};
    QTimer m_timer;
};

/// The request with which each page first reads what it shows.
const std::map<UtilityPage, QString> readCodes = {
    {UtilityPage::Communication, "CNFGGSPS"}, {UtilityPage::CommunicationPmu, "CNFGGSPS"},
    {UtilityPage::Recording, "CNFGGRTP"},     {UtilityPage::Time, "TIMEGTIM"},
    {UtilityPage::Calibration, "CNFGGHCD"},   {UtilityPage::Notify, "CNFGGNFI"},
    {UtilityPage::Notify2, "CNFGGNFI"},       {UtilityPage::Passwords, "CNFGGPWF"},
};

struct CancelledRead : test::SettingsPage, testing::WithParamInterface<std::tuple<int, UtilityPage>> {
    cUtilityRHSView* pageOf(UtilityPage kind) const
    {
        const auto pages = frame->findChildren<cUtilityRHSView*>();
        const auto page = std::ranges::find(pages, kind, &cUtilityRHSView::page);
        return page == pages.end() ? nullptr : *page;
    }

    /// Another page comes to the front.
    void leave(cUtilityRHSView& page)
    {
        frame->tabView()->ActivateTab(&page == frame->tabView()->GetTab(0) ? 1 : 0);
        QApplication::processEvents();
    }

    /// Brings the page to the front while the recorder has stopped, cancels every wait that it counts, and resumes
    /// the recorder. Gives what the windows said; the page then must show what it showed before, with nothing sent.
    QStringList showCancelled(cUtilityRHSView& page, const char* when, const QString& stopAt = {})
    {
        const QStringList before = shownValues(page);
        sandbox().prompts.messages.clear();
        const int unanswered = linkwell::cCommBase::UnansweredCount();
        recorder->forgetTraffic();
        if (stopAt.isEmpty()) {
            recorder->hang();
            EXPECT_TRUE(QTest::qWaitFor([this] { return recorder->isHanging(); }, 2000)) << when;
        } else {
            recorder->planFault(stopAt, zek::test::ReplyFault::Hang);
        }
        CancellingUser user;
        frame->tabView()->ActivateTab(&page);
        // A page that reads its clock reads it once a second.
        QTest::qWait(3 * 1000 / timeScale);
        if (!frame)
            return user.seen;
        EXPECT_EQ(shownValues(page), before) << when << ": what the page showed stays";
        EXPECT_FALSE(button("save").isEnabled()) << when;
        EXPECT_THAT(messageTexts(), testing::IsEmpty()) << when;
        EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << when << ": a Cancel is no lost link";

        recorder->resume();
        QApplication::processEvents();
        // A service that leaves says goodbye; nothing else but reads.
        for (const QString& code : recorder->requestCodes())
            EXPECT_TRUE(code.mid(4, 1) == "G" || code == "SYSTLGIN" || code == "SYSTQUIT")
                << when << ": " << code.toStdString() << " was sent";
        return user.seen;
    }
};

TEST_P(CancelledRead, LeavesWhatThePageShowedAsNotReadAndSendsNothing)
{
    const auto [commVersion, kind] = GetParam();
    open(commVersion);
    sandbox().speedUpClock(timeScale);
    cUtilityRHSView* page = pageOf(kind);
    ASSERT_TRUE(page);
    if (page != frame->tabView()->GetTab(0)) {
        // The page's service joins the link, and the recorder stops as the page's settings are asked for.
        const auto read = readCodes.find(kind);
        ASSERT_NE(read, readCodes.end()) << "the request that reads the page";
        const QStringList seen = showCancelled(*page, "first showing", read->second);
        ASSERT_TRUE(frame);
        ASSERT_FALSE(seen.isEmpty()) << "the read was counted";
        // Nothing read: nothing on the page may be edited as if it had been.
        for (const QLineEdit* field : page->findChildren<QLineEdit*>())
            EXPECT_FALSE(field->isEnabled())
                << field->objectName().toStdString() << ": " << seen.join('|').toStdString();
        leave(*page);
        sandbox().prompts.messages.clear();
    }
    // Read in full once the recorder answers again.
    frame->tabView()->ActivateTab(page);
    QApplication::processEvents();
    EXPECT_THAT(messageTexts(), testing::IsEmpty());
    const auto controls = page->findChildren<QWidget*>();
    EXPECT_TRUE(std::ranges::any_of(controls, [](const QWidget* control) {
        return control->isEnabled() && control->isVisible() &&
               (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
                qobject_cast<const QTreeWidget*>(control) ||
                (qobject_cast<const QAbstractButton*>(control) &&
                 static_cast<const QAbstractButton*>(control)->isCheckable()));
    })) << "read again";
    leave(*page);

    showCancelled(*page, "later showing");
}

std::vector<std::tuple<int, UtilityPage>> everyPage()
{
    const keelson::cVersion firmware("2.4");
    std::vector<std::tuple<int, UtilityPage>> pages;
    for (const int commVersion : {202, 204}) {
        for (const UtilityPage page : utilityTabs(keelson::R3With36Channels, commVersion, &firmware))
            pages.emplace_back(commVersion, page);
    }
    return pages;
}

std::string pageName(const testing::TestParamInfo<CancelledRead::ParamType>& info)
{
    QString name = pageTitle(std::get<1>(info.param)).remove(QRegularExpression("[^A-Za-z0-9]"));
    return QString("%1_v%2").arg(name).arg(std::get<0>(info.param)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTab, CancelledRead, testing::ValuesIn(everyPage()), pageName);

} // namespace
} // namespace zek::toolhall
