#include "platform/core/files.h"
#include "plugins/trend_manager/analysis/analyze_dialog.h"
#include "plugins/trend_manager/analysis/data_dialog.h"
#include "plugins/trend_manager/analysis/event_data_dialog.h"
#include "plugins/trend_manager/analysis/file_properties.h"
#include "plugins/trend_manager/analysis/sample_list.h"
#include "plugins/trend_manager/analysis/segments_dialog.h"
#include "plugins/trend_manager/model/segment_texts.h"
#include "plugins/trend_manager/trend_fixture.h"
#include "support/records/sample_records.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zek::drifter {
namespace {

using testing::ElementsAre;

/// Day 2008-08-12 of "Feeder1:Ia_mag" with the option Avg.
const TrendFileId Aug12File{Aug11 + Day, 0x1A2B, 5, 3, 0x22};

QString save(const QString& name, const QByteArray& contents)
{
    return sandbox().write("Analysis/" + name, contents);
}

TrendFile localFile(const TrendFileId& id, const QString& path)
{
    TrendFile file;
    file.id = {id.seconds, id.signature, id.index, id.folder, id.flags};
    file.localPath = path;
    return file;
}

/// Three stretches of five minutes, a quarter of an hour apart.
QByteArray threeSegments(const TrendFileId& id)
{
    auto record = test::trendFile(Channel, orsel::TrendOption::Average, id.seconds);
    record.header.setIdentifier({id.seconds, id.signature, id.index});
    const auto type = record.trends.front().channel.header.type;
    record.trends.clear();
    for (std::uint32_t stretch = 0; stretch < 3; ++stretch)
        record.addTrend(type, Channel, id.seconds + stretch * 900, 60, {1, 2, 3, 4, 5});
    return *readFile(record.save(sandbox().path("three.vrt")));
}

TEST(TrendAnalysis, TheDataOfTwoPiecesHasOneGapRowBetweenThem)
{
    const QString path = save("gapped.vrt", gappedTrendContents(Aug12File, Channel, 3, 1));
    const TrendFile file = localFile(Aug12File, path);
    const cTrendMgrAnalyzeFileDataDlg dialog(file, nullptr);
    const SampleList& samples = dialog.samples();
    QStringList rows;
    for (int row = 0; row < samples.rowCount(); ++row)
        rows << samples.index(row, 0).data().toString().mid(11) + ' ' + samples.index(row, 1).data().toString();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.count(rows[3]), 1);
    EXPECT_TRUE(rows[3].endsWith(" GAP")) << rows.join(',').toStdString();
    EXPECT_TRUE(rows[3].startsWith("00:03:00"));
    EXPECT_TRUE(rows[4].startsWith("00:04:00"));
    EXPECT_EQ(samples.headerData(0, Qt::Horizontal).toString() + '|' + samples.headerData(1, Qt::Horizontal).toString(),
              "Date/Time|Magnitude");
    // A file that is no trend record lists nothing.
    const TrendFile garbage = localFile(Aug12File, save("garbage.vrt", "no record"));
    EXPECT_EQ(cTrendMgrAnalyzeFileDataDlg(garbage, nullptr).samples().rowCount(), 0);
}

TEST(TrendAnalysis, SegmentsFollowTheNumberTypedAndEnterKeepsTheWindow)
{
    const TrendFile file = localFile(Aug12File, save("three.vrt", threeSegments(Aug12File)));
    cTrendMgrAnalyzeFileSegsDlg dialog(file, nullptr);
    dialog.show();
    ASSERT_EQ(dialog.segmentCount(), 3);
    auto* edit = dialog.findChild<QSpinBox*>("segment")->findChild<QLineEdit*>();
    const auto type = [&](const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return std::pair(dialog.shownSegment(), edit->text());
    };
    EXPECT_EQ(type("7"), std::pair(2, QString("2")));
    EXPECT_EQ(type("x"), std::pair(0, QString("0")));
    EXPECT_EQ(type("1"), std::pair(1, QString("1")));
    EXPECT_EQ(dialog.findChild<QLabel*>("Name")->text(), Channel);
    EXPECT_EQ(dialog.findChild<QLabel*>("primaryOffsetCaption")->text(), "KV Base:");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // Every text shows whole.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

TEST(TrendAnalysis, SegmentTextsNameTheCodesAndShowTheNumberBeyondATable)
{
    orsel::sRcdTrendChanInfo segment;
    segment.channel.type = orsel::ChannelType(2);
    segment.channel.flags = 0b00101;
    segment.channel.unit = orsel::Unit(22);
    segment.channel.alternateUnit = orsel::Unit(27);
    segment.channel.phase = orsel::Phase(9);
    segment.channel.compression = orsel::Compression(9);
    segment.channel.skew = 5;
    const SegmentTexts texts = segmentTexts(segment);
    EXPECT_EQ(texts.type, "DC Channel");
    EXPECT_EQ(texts.primaryOffsetCaption, "Pri Offset");
    EXPECT_EQ(texts.conversions, "Pri, no offset;Per Unit");
    EXPECT_EQ(texts.units, QString::fromUtf8("\u00BAC"));
    EXPECT_EQ(texts.alternateUnits, "27");
    EXPECT_EQ(texts.phase, "9");
    EXPECT_EQ(texts.compression, "linear delta compression");
    EXPECT_EQ(texts.timeSkew, QString::fromUtf8("5 \u00B5sec"));
}

TEST(TrendAnalysis, TheMainWindowListsChannelsWithTheirFilesAndEnablesWhatAFileAllows)
{
    const QString folder = sandbox().path("Analysis");
    QDir().mkpath(folder);
    const QString trendPath = save(nameOf(Aug12File), trendContents(Aug12File, Channel));
    const TrendFileId eventId{Aug11, 0, -1, 3, 1};
    const QString eventPath = save(nameOf(eventId), eventContents(eventId, {{3661.5, "Trend full"}}));
    TrendModel model(folder);
    model.scanLocalFiles();
    model.scanLocalEvents();
    cTrendMgrAnalyzeMainDlg dialog(model.channels(), model.eventFiles());
    QStringList rows;
    for (QTreeWidgetItemIterator item(&dialog.tree()); *item; ++item)
        rows << (*item)->text(0);
    EXPECT_THAT(rows, ElementsAre("Trend Channels", "Feeder1:IaMag[Avg]", QDir::toNativeSeparators(trendPath),
                                  "Event Files", QDir::toNativeSeparators(eventPath)));
    const auto enabled = [&](int row) {
        QTreeWidgetItemIterator item(&dialog.tree());
        for (int at = 0; at < row; ++at)
            ++item;
        dialog.tree().setCurrentItem(*item);
        QStringList names;
        for (const char* name : {"properties", "segments", "data"}) {
            if (dialog.findChild<QAction*>(name)->isEnabled())
                names << name;
        }
        return names;
    };
    EXPECT_THAT(enabled(0), testing::IsEmpty());
    EXPECT_THAT(enabled(1), testing::IsEmpty());
    EXPECT_THAT(enabled(2), ElementsAre("properties", "segments", "data"));
    EXPECT_THAT(enabled(4), ElementsAre("properties", "data"));

    const TrendFile& events = *model.eventFiles().begin()->second;
    EXPECT_THAT(cTrendMgrAnalyzeEventDataDlg(events, nullptr).lines(),
                ElementsAre("2008-08-11 01:01:01.500 -- Trend full"));
    EXPECT_EQ(propertiesCaption(events), "Event File Properties");
    QStringList shown;
    for (const FileProperty& property : fileProperties(events))
        shown << property.caption + '=' + property.text;
    EXPECT_TRUE(shown.contains("Index=") && shown.contains("Channel=") && shown.contains("Process Option="));
    EXPECT_TRUE(shown.contains("Is Temporary=no") && shown.contains("IsLocal=yes") && shown.contains("IsRemote=no"));
    EXPECT_TRUE(shown.contains(QString("Sec=%1 = 2008-08-11-00:00:00").arg(Aug11, 0, 16)));
}

TEST(TrendAnalysis, AFileWithoutACopyIsNamedByItsIdentifier)
{
    TrendFile file;
    file.id = {0x3C8A1200, 0x1A2B, 5, 3, 0xA2};
    EXPECT_EQ(fileItemText(file), "3c8a1200 1a2b 0005 03 a2");
    QStringList shown;
    for (const FileProperty& property : fileProperties(file))
        shown << property.caption + '=' + property.text;
    EXPECT_TRUE(shown.contains("Channel=No associated Channel"));
    EXPECT_TRUE(shown.contains("Process Option=2: Avg"));
    EXPECT_TRUE(shown.contains("Is Temporary=yes"));
    file.id.flags = 0x72;
    EXPECT_EQ(optionChoice(file.option()), "7");
}

} // namespace
} // namespace zek::drifter
