#include "fuzz/driver.h"
#include "fuzz/record_damage.h"
#include "fuzz/samples.h"
#include "platform/core/bytes.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"
#include "record_info/record_exception.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using brevet::CBrevet;
using namespace orsel;

void readChannel(const CBrevet& record, int position, ChannelType type)
{
    record.GetChannelName({type, position});
    record.GetChannelUnit({type, position});
    record.GetAltChannelUnit({type, position});
    record.GetChannelScaleFactor({type, position});
    record.GetPhase({type, position});
    record.GetSkewFactor({type, position});
    record.GetPhaseError({type, position});
    record.GetNominalCTModuleRating({type, position});
    record.getChanInfoId({type, position});
    record.getSampleRateInfo({type, position});
    record.GetChannelMinMaxX({type, position});
    record.GetChannelMinMaxY(brevet::ChannelRef{type, position});
    const auto data = record.GetChannelData({type, position});
    if (data && type != ChannelType::Time) {
        EXPECT_EQ(data.value.times.size(), data.value.values.size());
    }
}

/// The first of the type and one other.
void readChannels(const CBrevet& record, ChannelType type, Mutator& mutator)
{
    const int count = record.GetNoOfChannels(type);
    if (count <= 0)
        return;
    record.GetChannelNameList(type);
    for (const qsizetype index : {qsizetype(0), mutator.below(count)})
        readChannel(record, record.firstPosition(type) + int(index), type);
}

void readIdentity(const CBrevet& record)
{
    record.GetIEDName();
    record.GetStationName();
    record.getModelType();
    record.GetTriggerTime();
    record.getTriggerDate();
    record.getTriggerHHMMSS();
    record.GetOleStartTime();
    record.GetTriggerInstant();
    record.GetTriggerEvent();
    record.GetActiveSettingsGroup();
    record.GetPhaseRotation();
    if (cGenericRecord* native = record.nativeRecordIfAny()) {
        native->GetEventListText();
        native->GetStopTime(native->GetStartTime().value_or(sRcdTime()));
    }
}

/// Asks what the viewer asks. A query may refuse with the facade's own exception, and with no other.
void readRecord(const QString& path, Mutator& mutator)
{
    CBrevet record(path);
    if (!record.isRecordOK() || !record.Create(path))
        return;
    const auto ask = [](const std::function<void()>& query) {
        try {
            query();
        } catch (const brevet::CRecordException& refusal) {
            refusal.ReportError();
        }
    };
    ask([&] { readIdentity(record); });
    for (int code = 0; code < ChannelTypeCount; ++code)
        ask([&] { readChannels(record, ChannelType(code), mutator); });
}

TEST(Damaged, Record)
{
    const QByteArrayList records = sampleRecords();
    fuzz([&](Mutator& mutator) {
        readRecord(sandbox().write("damaged.vrr", damageRecord(mutator.pick(records), mutator)), mutator);
    });
}

struct ComtradeFiles {
    QByteArray configuration;
    QByteArray data;
};

std::vector<ComtradeFiles> comtradeSamples()
{
    const QByteArray of1991 = "SUB1,7\n3,2A,1D\n1,VA,A,,kV,0.5,1,0,-2048,2047\n2,IA,A,,A,0.1,0,5,-2048,2047\n"
                              "1,Trip,0\n60\n2\n960,4\n480,8\n03/04/95,10:00:00.000000\n03/04/95,10:00:00.002000\n";
    const QByteArray of1999 = "SUB1,REL7,1999\r\n3,2A,1D\r\n1,VA,A,Bus,kV,0.5,1,0,-32767,32767,2000,2,P\r\n"
                              "2,IA,A,Line,A,0.1,0,5,-32767,32767,400,1,S\r\n1,Trip,,,0\r\n50\r\n0\r\n0,8\r\n"
                              "03/04/2005,10:00:00.000000\r\n03/04/2005,10:00:00.002000\r\n";
    QByteArray text;
    ByteWriter binary;
    for (int row = 1; row <= 8; ++row) {
        text += QString("%1,%2,%3,-7,1\r\n").arg(row).arg(row * 1000).arg(row * 90).toLatin1();
        binary.i32(row).i32(row * 1000).i16(std::int16_t(row * 90)).i16(-7).u16(1);
    }
    return {{of1991 + "ASCII\n", text},
            {of1991 + "BINARY\n", binary.data()},
            {of1999 + "ASCII\r\n1\r\n", text},
            {of1999 + "BINARY\r\n1\r\n", binary.data()}};
}

TEST(Damaged, Comtrade)
{
    const auto write = [](const ComtradeFiles& files) {
        sandbox().write("damaged.dat", files.data);
        return sandbox().write("damaged.cfg", files.configuration);
    };
    const std::vector<ComtradeFiles> samples = comtradeSamples();
    for (const ComtradeFiles& files : samples)
        ASSERT_TRUE(CBrevet(write(files)).isRecordOK()) << files.configuration.data();

    fuzz([&](Mutator& mutator) {
        ComtradeFiles files = mutator.pick(samples);
        if (!mutator.oneIn(3))
            files.configuration = mutator.damageText(files.configuration);
        else if (files.configuration.contains("ASCII"))
            files.data = mutator.damageText(files.data);
        else
            files.data = mutator.damageBinary(files.data);
        readRecord(write(files), mutator);
    });
}

} // namespace
} // namespace zek::test
