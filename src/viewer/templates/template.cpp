#include "viewer/templates/template.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/templates/archive_lists.h"

#include <QFile>

#include <algorithm>

namespace zek::sarvex {

namespace {

using orsel::ChannelType;

constexpr std::array derivedTypes = {
    ChannelType::FaultNegativeSequence,
    ChannelType::FaultPositiveSequence,
    ChannelType::FaultZeroSequence,
    ChannelType::FaultSingleHarmonic,
    ChannelType::FaultSummation,
    ChannelType::FaultWatts,
    ChannelType::FaultVars,
    ChannelType::FaultThd,
    ChannelType::SwingPositiveSequence,
    ChannelType::SwingNegativeSequence,
    ChannelType::SwingZeroSequence,
    ChannelType::SwingSummation,
    ChannelType::SwingWatts,
    ChannelType::SwingVars,
    ChannelType::SwingImpedance,
};

template <typename Views, typename Visitor>
void forEachTrace(Views& views, Visitor visit)
{
    for (auto& view : views) {
        for (auto& graph : view.graphs) {
            std::ranges::for_each(graph.traces, visit);
        }
    }
}

} // namespace

ZEK_DEFINE_CLASS(Template, 4, true);

std::unique_ptr<Template> Template::readFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw YException(path, file.errorString());
    }
    Archive archive(file.readAll());
    auto loaded = archive.readObject<Template>();
    if (!loaded) {
        throw ArchiveException(ArchiveException::Cause::BadClass);
    }
    return loaded;
}

void Template::writeTo(const QString& path)
{
    Archive archive;
    archive.writeObject(this);
    if (const Status status = replaceFile(path, archive.data()); !status) {
        throw YException(path, status.error);
    }
}

void Template::Serialize(Archive& archive)
{
    m_schema = archive.objectSchema();

    archive.io(name, m_reserved);
    if (m_schema >= firstSchemaWithTitles) {
        archive.ioAs<std::int32_t>(isDefault);
        archive.io(viewTitleOptions, graphTitleOptions);
    }
    if (m_schema >= 1) {
        archive.io(iedNames);
    }
    serializeList(archive, views);
}

ViewInfo* Template::FindView(const CBaseView* view)
{
    const auto found = std::ranges::find_if(views, [view](const ViewInfo& info) { return info.view.data() == view; });
    return view && found != views.end() ? &*found : nullptr;
}

void Template::SetTracesMark(bool mark)
{
    forEachTrace(views, [mark](TraceInfo& trace) { trace.mark = mark; });
}

bool Template::IsSingleIED() const
{
    return std::ranges::all_of(iedNames, [this](const QString& ied) { return equalsIgnoreCase(ied, iedNames[0]); });
}

QString Template::FindIEDName(const QString& iedName) const
{
    const auto found =
        std::ranges::find_if(iedNames, [&](const QString& ied) { return equalsIgnoreCase(ied, iedName); });
    return found != iedNames.end() ? *found : QString();
}

QString Template::GetTemplateProductName() const
{
    const QString device = iedNames.size() == 1 ? iedNames[0] : QString();
    for (const char* product : {"VORAN", "SDRV", "KDRV", "HDRV", "GDRV", "COMTRADE"}) {
        if (device.contains(product)) {
            return product;
        }
    }
    return m_schema < firstSchemaOfAllProducts ? QStringLiteral("VORAN") : device;
}

bool Template::UsesListedChannel() const
{
    bool usesDerived = false;
    forEachTrace(views, [&](const TraceInfo& trace) {
        usesDerived = usesDerived || std::ranges::count(derivedTypes, trace.channelType) > 0;
    });
    return usesDerived;
}

} // namespace zek::sarvex
