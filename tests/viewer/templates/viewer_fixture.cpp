#include "viewer/templates/viewer_fixture.h"

#include "platform/core/text.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/views/base_view.h"

#include <QDir>

#include <numbers>

namespace zek::sarvex {

using test::sandbox;

TemplateViewerTest::TemplateViewerTest() : RunningViewerTest(laptopWindow)
{
    QDir().mkpath(sandbox().path("templates"));
    viewerKey().setText("TemplateDir", sandbox().path("templates"));
    restart();
}

void TemplateViewerTest::open(const QString& path)
{
    ASSERT_EQ(document().Add(path, QFileInfo(path).fileName()), CSarvexDoc::success);
    document().ApplyTemplateByName(manager().GetCurrentTemplateName());
    QCoreApplication::processEvents();
}

QString TemplateViewerTest::save(const test::RecordBuilder& record)
{
    return record.save(sandbox().path(format("record%d.vrr", ++m_recordCount)));
}

QString TemplateViewerTest::saveComtrade(const std::vector<Wave>& waves, double frequency,
                                         const std::vector<Rate>& rates)
{
    using std::numbers::pi;
    constexpr double voltsPerStep = 0.00001;

    QString configuration = format("Station,Device,1999\r\n%d,%dA,0D\r\n", waves.size(), waves.size());
    for (int number = 1; const Wave& wave : waves) {
        configuration +=
            format("%d,V%d,%s,,V,%f,0,0,-99999999,99999999,1,1,S\r\n", number, number, wave.phase, voltsPerStep);
        ++number;
    }
    configuration += format("%g\r\n%d\r\n", frequency, rates.size());
    for (const Rate& rate : rates)
        configuration += format("%d,%d\r\n", rate.rate, rate.lastSample);
    configuration += "03/04/2024,10:00:00.000000\r\n03/04/2024,10:00:00.100000\r\nASCII\r\n1\r\n";

    // Each rate's samples follow the last sample of the rate before.
    QString data;
    double origin = 0;
    int originSample = 0;
    for (int sample = 0, span = 0; sample < rates.back().lastSample; ++sample) {
        if (sample + 1 > rates[span].lastSample) {
            origin += double(rates[span].lastSample - 1 - originSample) / rates[span].rate;
            originSample = rates[span].lastSample - 1;
            ++span;
        }
        const double time = origin + double(sample - originSample) / rates[span].rate;
        data += format("%d,%d", sample + 1, std::lround(time * 1e6));
        for (const Wave& wave : waves) {
            const double angle = 2 * pi * frequency * time + wave.degrees * pi / 180;
            const double volts = wave.peak * std::sin(angle) + wave.thirdHarmonic * std::sin(3 * angle);
            data += format(",%d", std::lround(volts / voltsPerStep));
        }
        data += "\r\n";
    }
    const QString stem = format("record%d", ++m_recordCount);
    sandbox().write(stem + ".dat", data.toLatin1());
    return sandbox().write(stem + ".cfg", configuration.toLatin1());
}

ViewInfo TemplateViewerTest::shown(int tab) const
{
    ViewInfo description;
    std::vector<brevet::CBrevet*> records;
    if (CBaseView* view = tabs().GetTabView(tab)) {
        view->StoreInViewInfo(description, records);
    }
    return description;
}

QString TemplateViewerTest::templateFile(const QString& name) const
{
    return sandbox().path("templates/" + name + ".tpl");
}

void TemplateViewerTest::writeTemplate(const QString& name, const QStringList& iedNames) const
{
    Template written;
    written.iedNames = iedNames;
    written.writeTo(templateFile(name));
    manager().ScanTemplates(manager().folder());
}

std::vector<std::vector<int>> channelsOf(const ViewInfo& view)
{
    std::vector<std::vector<int>> graphs;
    for (const GraphInfo& graph : view.graphs) {
        std::vector<int>& numbers = graphs.emplace_back();
        for (const TraceInfo& trace : graph.traces) {
            if (trace.channelType != orsel::ChannelType::None) {
                numbers.push_back(trace.channelNumber);
            }
        }
    }
    return graphs;
}

} // namespace zek::sarvex
