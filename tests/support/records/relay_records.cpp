// The fault of `faultRecord` on all the inputs that a relay has.
#include "support/records/sample_records.h"

#include <algorithm>
#include <map>

namespace zek::test {

using namespace orsel;

namespace {

// The first channels of the three-phase sets of `faultRecord`.
constexpr int Voltage = 0;
constexpr int Faulted = 3;
constexpr int Neighbour = 6;

struct Input {
    const char* name;
    int source;
    double factor = 1;
    int phaseCount = 3;
};

/// In the order of the relay's channels. The currents into a transformer or a bus add up to nothing.
const std::map<Product, std::vector<Input>> Inputs = {
    {Product::Kdrv,
     {{"Main V", Voltage},
      {"Main I", Faulted},
      {"Aux I", Neighbour, 0.2},
      {"Mutual 1 I", Neighbour},
      {"Mutual 2 I", Neighbour, 0.5},
      {"Sync V", Voltage, 0.99}}},
    {Product::Gdrv, {{"Bus V", Voltage}, {"Main I", Faulted}, {"Aux I", Neighbour}, {"Sync V", Voltage, 0.99, 1}}},
    {Product::Sdrv,
     {{"HV V", Voltage},
      {"HV 1 I", Faulted, -0.6},
      {"HV 2 I", Faulted, -0.4},
      {"LV 1 I", Faulted, 0.7},
      {"LV 2 I", Faulted, 0.2},
      {"TV I", Faulted, 0.1}}},
    {Product::Hdrv,
     {{"Line 12 I", Faulted},
      {"Line 14 I", Neighbour},
      {"Line 15 I", Neighbour, -1},
      {"Bank 1 I", Faulted, -0.5},
      {"Bank 2 I", Faulted, -0.3},
      {"Tie I", Faulted, -0.2},
      {"Bus V", Voltage}}},
};

constexpr const char* TransformerSettings = "[HV]\r\nVOLTAGE=230\r\nINPUT1=1\r\nINPUT2=1\r\n"
                                            "[LV]\r\nVOLTAGE=115\r\nINPUT3=1\r\nINPUT4=1\r\n"
                                            "[TV]\r\nVOLTAGE=11.5\r\nINPUT5=1\r\n"
                                            "[INPUT1]\r\nCTTURNS=240\r\n[INPUT2]\r\nCTTURNS=240\r\n"
                                            "[INPUT3]\r\nCTTURNS=480\r\n[INPUT4]\r\nCTTURNS=480\r\n"
                                            "[INPUT5]\r\nCTTURNS=4800\r\n";

} // namespace

RecordBuilder relayFaultRecord(const RecordOptions& options)
{
    RecordBuilder record = faultRecord(options);
    record.analogs.clear();
    const Product layout = options.product == Product::HdrvMx2 ? Product::Hdrv : options.product;
    const std::vector<AnalogChannel> sources = faultRecord({layout, options.version, options.frequency}).analogs;
    for (const Input& input : Inputs.at(layout)) {
        for (int phase = 0; phase < input.phaseCount; ++phase) {
            AnalogChannel channel = sources.at(input.source + phase);
            channel.header.number = static_cast<std::uint16_t>(record.analogs.size());
            channel.header.name = input.name + QString(QChar(u'a' + phase));
            channel.header.scale *= input.factor;
            channel.header.offset *= input.factor;
            if (input.factor < 0) {
                channel.header.scale = -channel.header.scale;
                std::ranges::transform(channel.samples, channel.samples.begin(), std::negate<std::int16_t>());
            }
            record.analogs.push_back(std::move(channel));
        }
    }
    if (options.product == Product::Sdrv)
        record.settings = TransformerSettings;
    return record;
}

} // namespace zek::test
