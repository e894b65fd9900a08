// A running viewer with a template folder of its own, and ways to look at what its tabs show.
#pragma once

#include "support/records/device_records.h"
#include "viewer/running_viewer.h"
#include "viewer/templates/template_manager.h"

#include <gmock/gmock.h>

namespace zek::sarvex {

/// One analog channel of a COMTRADE record: a sine of the system frequency with a third harmonic, in peak values.
struct Wave {
    const char* phase = "";
    double peak = 100;
    double degrees = 0;
    double thirdHarmonic = 0;
};

class TemplateViewerTest : public RunningViewerTest {
protected:
    TemplateViewerTest();

    /// Opens a record and applies the template that the viewer chooses for it.
    void open(const QString& path);
    void open(const test::RecordBuilder& record) { open(save(record)); }
    QString save(const test::RecordBuilder& record);
    /// An entry of a COMTRADE record's sampling table.
    struct Rate {
        int rate;
        int lastSample;
    };
    /// A quarter of a second at 1920 samples a second, in volts, or the samples that the rates give.
    QString saveComtrade(const std::vector<Wave>& waves, double frequency = 60,
                         const std::vector<Rate>& rates = {{1920, 480}});

    /// What the view of a tab shows.
    ViewInfo shown(int tab) const;
    QString templateFile(const QString& name) const;
    /// Writes a template without views, and scans the folder.
    void writeTemplate(const QString& name, const QStringList& iedNames) const;

private:
    int m_recordCount = 0;
};

/// For each graph, the channel numbers of its traces.
std::vector<std::vector<int>> channelsOf(const ViewInfo& view);

} // namespace zek::sarvex
