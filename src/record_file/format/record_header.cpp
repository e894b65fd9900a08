#include "record_file/format/record_header.h"

#include "record_file/format/field_io.h"

#include <algorithm>

namespace zek::orsel {
namespace {

struct TypeName {
    RecordType type;
    const char* name;
};

constexpr TypeName TypeNames[] = {
    {RecordType::Fault, "fault"},
    {RecordType::Swing, "swing"},
    {RecordType::FaultAndSwing, "fault & swing"},
    {RecordType::Event, "event"},
    {RecordType::TrendLog, "trend log"},
    {RecordType::FaultSwingAndTrend, "fault, swing, and trend"},
    {RecordType::Trend, "trend"},
    {RecordType::Settings, "settings"},
    {RecordType::EventLog, "event log"},
    {RecordType::Continuous, "CDR"},
};

struct ProductName {
    Product product;
    const char* name;
};

constexpr ProductName ProductNames[] = {
    {Product::Voran, "VORAN"}, {Product::Kdrv, "KDRV"}, {Product::Sdrv, "SDRV"},
    {Product::Gdrv, "GDRV"},   {Product::Hdrv, "HDRV"},
};

/// The trend option lies in bits 4 to 6 of the flags byte of a trend file's identifier.
constexpr std::size_t TrendFlagsIndex = 9;
constexpr int TrendOptionShift = 4;
constexpr int TrendOptionMask = 0x7 << TrendOptionShift;

} // namespace

QString recordTypeName(RecordType type)
{
    const auto* found = std::ranges::find(TypeNames, type, &TypeName::type);
    return QString::fromLatin1(found == std::end(TypeNames) ? "unknown" : found->name);
}

Product productOf(const QString& productName)
{
    for (const ProductName& entry : ProductNames) {
        if (productName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.product;
    }
    return Product::Unknown;
}

sRcdIdentifier sRcdHeader::identifier() const
{
    sRcdIdentifier identifier;
    FieldReader(identification).fields(identifier.seconds, identifier.fraction, identifier.trendIndex);
    return identifier;
}

void sRcdHeader::setIdentifier(const sRcdIdentifier& identifier)
{
    FieldWriter writer;
    writer.fields(identifier.seconds, identifier.fraction, identifier.trendIndex);
    std::ranges::copy(writer.bytes(), identification.begin());
}

sTrendCombinedRcdId sRcdHeader::trendPeriod() const
{
    sTrendCombinedRcdId period;
    FieldReader(identification).fields(period.from, period.to);
    return period;
}

void sRcdHeader::setTrendPeriod(const sTrendCombinedRcdId& period)
{
    FieldWriter writer;
    writer.fields(period.from, period.to);
    std::ranges::copy(writer.bytes(), identification.begin());
}

TrendOption sRcdHeader::trendOption() const
{
    return static_cast<TrendOption>((identification[TrendFlagsIndex] & TrendOptionMask) >> TrendOptionShift);
}

void sRcdHeader::setTrendOption(TrendOption option)
{
    const int otherFlags = identification[TrendFlagsIndex] & ~TrendOptionMask;
    const int optionBits = static_cast<int>(option) << TrendOptionShift & TrendOptionMask;
    identification[TrendFlagsIndex] = static_cast<std::uint8_t>(otherFlags | optionBits);
}

} // namespace zek::orsel
