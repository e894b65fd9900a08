// The utility manager on a simulated recorder, for the tests of its settings pages.
#pragma once

#include "kept_edits_drain.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"
#include "plugins/utilities/utility_page.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/dialogs/delay_dlg.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/bytes.h"
#include "platform/ui/workbook.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zek::toolhall::test {

/// The little-endian 32-bit word at that offset of a block that a page sent.
inline std::uint32_t word(const QByteArray& block, int offset)
{
    const QByteArray bytes = block.mid(offset, 4);
    return ByteReader(bytes).u32();
}

/// Whether `window` was disabled at any look while `action` ran; it is looked at every 20 ms.
inline bool isHeldWhile(const QWidget& window, const std::function<void()>& action)
{
    bool held = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { held = held || !window.isEnabled(); });
    poll.start(20);
    action();
    return held;
}

/// Collects the texts of the please-wait boxes that appear while it lives.
class PassingBoxes {
public:
    PassingBoxes()
    {
        m_timer.callOnTimeout([this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<keelson::cDelayDlg*>(window);
                if (!box || !box->isVisible())
                    continue;
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty() && !texts.contains(label->text()))
                        texts << label->text();
                }
            }
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

struct SettingsPage : testing::Test {
    SettingsPage()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.generation = keelson::R3With36Channels;
        workbook.resize(1100, 760);
        workbook.show();
    }

    /// Connects to a recorder of that communication version and opens the utility manager.
    void open(int commVersion = 204, zek::test::RecorderOptions options = {})
    {
        options.commVersion = commVersion;
        recorder = std::make_unique<zek::test::SimRecorder>(options);
        if (prepare)
            prepare(*recorder);
        connectAndOpen(commVersion);
    }

    /// The lost link's clean-up, as the console does it: the link ends, and the utility manager closes with it.
    void loseLink()
    {
        document.mConnected = false;
        connection.Disconnect();
        if (frame)
            button("close").click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000)) << "the utility manager stays";
    }

    /// The user closes the utility manager, answering No to every question, and the link stays; what was told
    /// on the way is forgotten. False when the manager stays.
    bool closeManager()
    {
        zek::test::sandbox().prompts.answers = {prompts::Answer::No, prompts::Answer::No, prompts::Answer::No};
        button("close").click();
        const bool closed = QTest::qWaitFor([this] { return !frame; }, 3000);
        zek::test::sandbox().prompts.messages.clear();
        return closed;
    }

    /// Saves while the recorder leaves the send (`code`) unanswered with `fault`, and plays the lost link's clean-up
    /// that follows; a recorder that was only late then comes back. Gives what the user was told of the save.
    QStringList saveUnanswered(const char* code, zek::test::ReplyFault fault)
    {
        zek::test::sandbox().speedUpClock(20);
        recorder->planFault(code, fault);
        button("save").click();
        QApplication::processEvents();
        const QStringList told = messageTexts();
        loseLink();
        if (fault == zek::test::ReplyFault::Late)
            recorder->resume();
        return told;
    }

    /// Connects again to the same recorder and opens the utility manager.
    void connectAndOpen(int commVersion = 204)
    {
        ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder->address(), nullptr));
        document.mConnected = true;
        keelson::sIED_Identification identification;
        identification.modelNumber = 3000;
        identification.serialNumber = "VORAN-SIM-0001";
        identification.requiredSettingsVersion = 203;
        identification.commVersion = std::int16_t(commVersion);
        document.SetIED_Identification(identification);
        document.mIEDVersion.emplace("2.4");
        openManager();
    }

    /// Opens the utility manager on the link that serves.
    void openManager()
    {
        frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
        ASSERT_TRUE(frame);
        QApplication::processEvents();
    }

    /// Brings the page's tab to the front.
    template <typename Page>
    Page* show()
    {
        auto* page = frame->findChild<Page*>();
        if (!page)
            return nullptr;
        frame->tabView()->ActivateTab(page);
        QApplication::processEvents();
        return page;
    }

    /// Brings the utility manager's page of that kind to the front.
    bool showPage(UtilityPage kind)
    {
        for (cUtilityRHSView* page : frame->findChildren<cUtilityRHSView*>()) {
            if (page->page() == kind) {
                frame->tabView()->ActivateTab(page);
                QApplication::processEvents();
                return true;
            }
        }
        return false;
    }
    /// On the active page first, since pages may give their controls the same names; else on the command bar.
    template <typename Control = QLineEdit>
    Control& control(const char* name) const
    {
        if (QWidget* page = frame->activePage(); page && page->findChild<Control*>(name))
            return *page->findChild<Control*>(name);
        return zek::test::control<Control>(*frame, name);
    }
    QPushButton& button(const char* name) const { return control<QPushButton>(name); }
    QString label(const char* name) const { return control<QLabel>(name).text(); }

    void type(const char* name, const QString& text)
    {
        QLineEdit& field = control(name);
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    /// Types and leaves the field, as Tab would.
    void typeAndLeave(const char* name, const QString& text)
    {
        type(name, text);
        emit control(name).editingFinished();
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : zek::test::sandbox().prompts.messages)
            texts << message.text;
        return texts;
    }

    test_support::KeptEditsDrain drain{"Bay 4"};
    zek::test::RunningSkiffer skiffer;
    std::unique_ptr<zek::test::SimRecorder> recorder;
    /// What the recorder is to hold before the utility manager opens.
    std::function<void(zek::test::SimRecorder&)> prepare;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cUtilityMgrFrame> frame;
};

} // namespace zek::toolhall::test
