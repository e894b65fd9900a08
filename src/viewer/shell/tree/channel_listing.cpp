#include "viewer/shell/tree/channel_listing.h"

#include "record_info/brevet.h"
#include "record_info/record_exception.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/progress_bar.h"
#include "viewer/shell/tree/tree_nodes.h"

#include <cmath>

namespace zek::sarvex {
namespace {

using enum ChannelType;
using enum LeafImage;

constexpr const char* highSpeed = "High Speed Channels";
constexpr const char* lowSpeed = "Low Speed Channels";
constexpr const char* trend = "Trend Channels";
constexpr const char* other = "Channels";

constexpr const char* progressText = "Extracting Channel list from record...";
constexpr int progressSize = 50;

struct TypeListing {
    ChannelType type;
    const char* label;
    const char* group;
    LeafImage image;
    /// 2 where the channels are pairs of a magnitude and an angle.
    int step = 1;
};

constexpr TypeListing typeListings[] = {
    {Digital, "External", highSpeed, SteadyDigital},
    {FaultAnalog, "Analog", highSpeed, HighSpeed},
    {ChannelType(5), "External", other, HighSpeed},
    {FaultNegativeSequence, "Negative Sequence", highSpeed, HighSpeed, 2},
    {FaultPositiveSequence, "Positive Sequence", highSpeed, HighSpeed, 2},
    {FaultZeroSequence, "Zero Sequence", highSpeed, HighSpeed, 2},
    {FaultSingleHarmonic, "Single Harmonic", highSpeed, HighSpeed},
    {FaultSummation, "Summation", highSpeed, HighSpeed},
    {FaultWatts, "Watts", highSpeed, HighSpeed},
    {FaultThd, "Total Harmonic Distortion", highSpeed, HighSpeed},
    {SwingAnalog, "Analog", lowSpeed, LowSpeed, 2},
    {SwingPositiveSequence, "Positive Sequence", lowSpeed, LowSpeed, 2},
    {SwingSummation, "Summation", lowSpeed, LowSpeed, 2},
    {SwingWatts, "Watts", lowSpeed, LowSpeed},
    {SwingVars, "Vars", lowSpeed, LowSpeed},
    {SwingFrequency, "Frequency", lowSpeed, LowSpeed},
    {SwingImpedance, "Impedance", lowSpeed, LowSpeed, 2},
    {TrendMagnitude, "Analog (Magnitude)", trend, LowSpeed},
    {TrendAngle, "Analog (Angle) ", trend, LowSpeed},
    {TrendThd, "Total Harmonic Distortion", trend, LowSpeed},
    {TrendSingleHarmonic, "Single Harmonic", trend, LowSpeed},
    {TrendDc, "DC channel", trend, LowSpeed},
    {TrendSummationMagnitude, "Summation (Magnitude)", trend, LowSpeed},
    {TrendSummationAngle, "Summation (Angle)", trend, LowSpeed},
    {TrendZeroSequence, "Zero Sequence", trend, LowSpeed},
    {TrendPositiveSequence, "Positive Sequence", trend, LowSpeed},
    {TrendNegativeSequence, "Negative Sequence", trend, HighSpeed},
    {TrendWatts, "Watts", trend, LowSpeed},
    {TrendVars, "Vars", trend, LowSpeed},
    {TrendVoltAmperes, "MVA", trend, LowSpeed},
    {TrendImpedanceMagnitude, "Impedance (Magnitude) ", trend, LowSpeed},
    {TrendImpedanceAngle, "Impedance (Angle) ", trend, LowSpeed},
    {TrendFrequency, "Frequency", trend, LowSpeed},
    {TrendLog, "Trend", trend, LowSpeed},
    {TrendEvents, "", other, HighSpeed},
    {TrendPowerFactor, "Power Factor", trend, LowSpeed},
    {SwingPowerFactor, "", other, LowSpeed},
    {FaultVars, "Vars", highSpeed, LowSpeed},
    {SwingDerivedEvent, "External", lowSpeed, ChangingDigital},
    {SwingNegativeSequence, "Negative Sequence", lowSpeed, LowSpeed, 2},
    {SwingZeroSequence, "Zero Sequence", lowSpeed, LowSpeed, 2},
};

/// A newer relay's swing record starts with positive-sequence channels that are only the raw material of the others.
struct HiddenSwingChannels {
    const char* product;
    int fromRecordVersion;
    int whenMoreThan;
    int count;
};

constexpr HiddenSwingChannels hiddenSwingChannels[] = {{"KDRV", 8, 4, 4}, {"HDRV", 9, 14, 13}};

/// A steady channel is stored as one run for each 32767 bytes, so the header tells without a sample being read.
bool changesState(const orsel::sRcdDigChanInfo& header)
{
    constexpr std::uint32_t longestRun = 32767;
    return header.storedByteCount > header.rawByteCount / longestRun + 2;
}

bool changesState(std::span<const double> states)
{
    const auto isStep = [](double before, double after) { return std::abs(std::trunc(after - before)) == 1; };
    return std::ranges::adjacent_find(states, isStep) != states.end();
}

QTreeWidgetItem& childNamed(QTreeWidgetItem& parent, const QString& text)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        if (parent.child(index)->text(0) == text)
            return *parent.child(index);
    }
    return *new QTreeWidgetItem(&parent, QStringList(text));
}

class ChannelLister {
public:
    ChannelLister(CBrevet& record, QTreeWidgetItem& parent, QString lastPath)
        : m_record(record), m_parent(parent), m_lastPath(std::move(lastPath)), m_product(record.GetProductType()),
          m_isSwing(includes(record.GetRecordType(), orsel::RecordType::Swing))
    {
    }

    void listNative()
    {
        for (const TypeListing& listing : typeListings) {
            const bool isAnalog = listing.type == FaultAnalog || listing.type == SwingAnalog;
            if ((isAnalog && m_isSwing && m_product == "KDRV") || m_record.GetNoOfChannels(listing.type) <= 0)
                continue;
            QTreeWidgetItem& group = childNamed(m_parent, listing.group);
            auto* typeNode = new QTreeWidgetItem(QStringList(listing.label));
            group.insertChild(listing.type == FaultAnalog ? 0 : group.childCount(), typeNode);
            ListChannelsOfType(listing, *typeNode);
        }
        m_record.SetDigitalConfigured(m_changing);
    }

    void listComtrade()
    {
        const QStringList names = m_record.GetChannelNameList(FaultAnalog);
        const int analogCount = m_record.GetNoOfChannels(FaultAnalog);
        CProgressBar progress(progressText, progressSize, int(names.size()));
        for (int number = 0; number < names.size(); ++number) {
            QTreeWidgetItem& group = childNamed(m_parent, "Comtrade Channels");
            if (number < analogCount) {
                addLeaf(childNamed(group, "Analog channels"), names[number], FaultAnalog, number, HighSpeed);
            } else {
                const bool changes = changesState(m_record.GetChannelData({Digital, number}).value.values.toVector());
                addLeaf(childNamed(group, "Status channels"), names[number], Digital, number,
                        changes ? ChangingDigital : SteadyDigital);
            }
            progress.StepIt();
        }
        m_record.SetDigitalConfigured(m_changing);
    }

private:
    void ListChannelsOfType(const TypeListing& listing, QTreeWidgetItem& typeNode)
    {
        const QStringList names = m_record.GetChannelNameList(listing.type);
        const int count = int(names.size());
        const int hidden = hiddenCount(listing.type, count);
        const auto digitals = listing.type == Digital ? m_record.GetDigitalHeader() : std::nullopt;

        CProgressBar progress(progressText, progressSize, count);
        for (int number = 0; number < count; number += listing.step) {
            if (number < hidden)
                continue;
            const bool changes = digitals && number < std::ssize(*digitals) && changesState((*digitals)[number]);
            addLeaf(typeNode, names[number], listing.type, number, changes ? ChangingDigital : listing.image);
            progress.SetPos(number + 1);
        }
    }

    int hiddenCount(ChannelType type, int channelCount) const
    {
        if (type != SwingPositiveSequence || !m_isSwing)
            return 0;
        for (const HiddenSwingChannels& rule : hiddenSwingChannels) {
            if (m_product == rule.product && m_record.GetRecordVersion() >= rule.fromRecordVersion &&
                channelCount > rule.whenMoreThan)
                return rule.count;
        }
        return 0;
    }

    void addLeaf(QTreeWidgetItem& parent, const QString& name, ChannelType type, int number, LeafImage image)
    {
        CChannelRecInfo channel(&m_record, type, number);
        channel.text = m_lastPath;
        parent.addChild(new ChannelLeaf(name, channel, image));

        if (type == Digital && image == ChangingDigital)
            m_changing.push_back(number);
        // Angles refer to the first voltage of phase A: the record keeps the first that it is given.
        if (type == FaultAnalog && m_record.GetPhase({type, number}) == orsel::Phase::A &&
            m_record.GetChannelUnit({type, number}).contains('v', Qt::CaseInsensitive))
            m_record.SetRefChNoChType(number, type);
    }

    CBrevet& m_record;
    QTreeWidgetItem& m_parent;
    const QString m_lastPath;
    const QString m_product;
    const bool m_isSwing;
    std::vector<int> m_changing;
};

bool openInFull(CBrevet& record, bool withDerivedChannels)
{
    if (orsel::productOf(record.GetProductType()) == orsel::Product::Unknown)
        return true;
    // A relay's derived channels are always calculated.
    record.calculateOnCreate = withDerivedChannels || !record.isRecorder();
    return record.Create(record.GetFileName());
}

} // namespace

bool FillRecordNode(CBrevet& record, QTreeWidgetItem& parent, const CSarvexDoc& document)
{
    if (record.GetFileName().isEmpty())
        return false;
    const auto fill = [&] {
        if (record.isComtrade())
            ChannelLister(record, parent, document.GetLastPath()).listComtrade();
        else if (openInFull(record, document.GetDerived()))
            ChannelLister(record, parent, document.GetLastPath()).listNative();
        else
            return false;
        return true;
    };
    return brevet::reportingFailure(fill).value_or(false);
}

} // namespace zek::sarvex
