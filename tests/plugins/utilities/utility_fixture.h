// The utility manager on a simulated recorder, connected as the console connects it.
#pragma once

#include "kept_edits_drain.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "platform/ui/workbook.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace zek::toolhall::test_support {

struct ConnectedRecorder {
    explicit ConnectedRecorder(const zek::test::RecorderOptions& options = {})
        : recorder(options), commVersion(options.commVersion)
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.generation = keelson::R3With36Channels;
        document.mCurrentIED.configsFolder = zek::test::sandbox().path("configs");
        document.mIEDVersion.emplace("11.2");
        connect();
    }

    void connect()
    {
        if (!connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr))
            throw std::runtime_error("no connection to the simulated recorder");
        document.mConnected = true;
        keelson::sIED_Identification identification;
        identification.modelNumber = 3000;
        identification.requiredSettingsVersion = 203;
        identification.commVersion = std::int16_t(commVersion);
        document.SetIED_Identification(identification);
    }

    KeptEditsDrain drain{"Bay 4"};
    zek::test::RunningSkiffer skiffer;
    zek::test::SimRecorder recorder;
    int commVersion;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
};

/// The frame in a workbook, with a way to bring one of its pages to the front.
struct OpenUtilities : ConnectedRecorder {
    explicit OpenUtilities(const zek::test::RecorderOptions& options = {}) : ConnectedRecorder(options)
    {
        workbook.resize(1200, 800);
        workbook.show();
        frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
        QApplication::processEvents();
    }

    template <typename Page>
    Page* show()
    {
        auto* tabs = frame->findChild<cUtilityMgrRHSView*>();
        for (int index = 0; index < tabs->GetTabCount(); ++index) {
            if (auto* page = qobject_cast<Page*>(tabs->GetTab(index))) {
                tabs->ActivateTab(index);
                QApplication::processEvents();
                return page;
            }
        }
        return nullptr;
    }

    template <typename Control>
    Control& control(const char* name) const
    {
        return zek::test::control<Control>(*frame, name);
    }
    QPushButton& button(const char* name) const { return control<QPushButton>(name); }

    Workbook workbook;
    QPointer<cUtilityMgrFrame> frame;
};

} // namespace zek::toolhall::test_support
