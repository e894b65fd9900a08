// A console's link to a simulated recorder through a real Skiffer, and a user who answers its windows.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gmock/gmock.h>

#include <deque>
#include <functional>

namespace zek::linkwell {

using test::contentsOf;
using test::DownloadFault;
using test::ReplyFault;
using test::sandbox;

inline const QString device = "Bay 4";

class HintedDocument : public keelson::cBridgedeckDocBase {
public:
    void UpdateAllViews(View*, const Hint& hint) override { hints.push_back(hint.id()); }

    std::vector<int> hints;
};

/// Connects over the network, with no status pane, and gives the document the recorder's identification, as the
/// console does when a link comes up.
inline testing::AssertionResult connectAndIdentify(cIEDConnection& connection, keelson::cBridgedeckDocBase& document,
                                                   const QString& address)
{
    if (!connection.Connect(eConnectMode::Network, nullptr, address, nullptr))
        return testing::AssertionFailure() << "no link to " << address.toStdString();
    sIED_Identification identification;
    if (const Result code = connection.GetIED_Identification(identification); code != result::Ok)
        return testing::AssertionFailure() << "identification answered " << code;
    document.SetIED_Identification(identification);
    return testing::AssertionSuccess();
}

struct LinkedRecorder {
    explicit LinkedRecorder(const test::RecorderOptions& options = {}) : recorder(options)
    {
        document.mCurrentIED.name = device;
        EXPECT_TRUE(connection.Connect(eConnectMode::Network, &status, recorder.address(), nullptr));
        sIED_Identification identification;
        EXPECT_EQ(connection.GetIED_Identification(identification), result::Ok);
        document.SetIED_Identification(identification);
        recorder.forgetTraffic();
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    HintedDocument document;
    QLabel status;
    cIEDConnection connection{device};
};

/// Calls `act` every few milliseconds with the modal window that is up.
class WindowWatcher {
public:
    explicit WindowWatcher(const std::function<void(QDialog&)>& act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [act] {
            if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                act(*window);
        });
        m_timer.start(5ms);
    }

private:
    QTimer m_timer;
};

/// Calls `act` with each dialog that `picks` chooses, from the events that show it, before whoever showed it has
/// gone on: a user may be that quick, and a busy machine makes anyone so.
class OnShow : public QObject {
public:
    OnShow(std::function<bool(const QDialog&)> picks, std::function<void(QDialog&)> act)
        : m_picks(std::move(picks)), m_act(std::move(act))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~OnShow() override { QApplication::instance()->removeEventFilter(this); }
    OnShow(const OnShow&) = delete;
    OnShow& operator=(const OnShow&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && m_picks(*dialog))
            QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
                if (shown)
                    m_act(*shown);
            });
        return false;
    }

private:
    std::function<bool(const QDialog&)> m_picks;
    std::function<void(QDialog&)> m_act;
};

/// Types the answers into password prompts, and cancels when it has none left.
struct PasswordTypist {
    std::deque<QString> answers;
    QStringList prompts;
    WindowWatcher watcher{[this](QDialog& window) {
        auto* field = window.findChild<QLineEdit*>("password");
        if (!field)
            return;
        prompts << window.findChild<QLabel*>("prompt")->text();
        if (answers.empty())
            return window.reject();
        field->setText(answers.front());
        answers.pop_front();
        window.accept();
    }};
};

} // namespace zek::linkwell
