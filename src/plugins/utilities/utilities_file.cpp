#include "plugins/utilities/utilities_file.h"

#include "config_model/filer/filer_lines.h"
#include "config_model/filer/filer_section.h"
#include "console_framework/core/ied_def_data.h"
#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/utilities/zone_offset_box.h"

#include <QDir>
#include <QSet>

#include <functional>
#include <map>

namespace zek::toolhall {

namespace {

using linkwell::eSecurityLevel;
using linkwell::result::Ok;

/// What the recorder holds of the port fields that the file does not keep stays as it is.
void takeKeptPortFields(cCommPort& ports, const cCommPort& file)
{
    ports.PORT1BAUD = file.PORT1BAUD;
    ports.SCADA_MODE = file.SCADA_MODE;
    ports.SCADA_BAUD = file.SCADA_BAUD;
    ports.SCADA_PARITY = file.SCADA_PARITY;
    ports.SCADA_SLAVEADDR = file.SCADA_SLAVEADDR;
    ports.SCADA_TIMEOUT = file.SCADA_TIMEOUT;
    ports.SCADA_TCPIPPORT = file.SCADA_TCPIPPORT;
    ports.SCADA_MASTERIPADDR = file.SCADA_MASTERIPADDR;
    ports.PORT2BAUD = file.PORT2BAUD;
    ports.MODEM = file.MODEM;
    ports.MODEMINIT = file.MODEMINIT;
    // The recorder reports its modem, network port and address; they are not the user's to restore.
}

template <typename Object>
void takeFirst(voran::FilerList& list, std::unique_ptr<Object>& current)
{
    if (list.empty())
        return;
    current = voran::takeAs<Object>(std::move(list.front()));
    list.erase(list.begin());
}

template <typename Object>
void putBack(voran::FilerList& list, const std::unique_ptr<Object>& current)
{
    list.clear();
    if (current) {
        auto copy = std::make_unique<Object>(*current);
        list.push_back(std::move(copy));
    }
}

/// Runs a backup or a restore under its progress dialog; the step that fails it is told as the failure.
bool runUnderProgress(const QString& caption, const QString& waiting, const QString& failure,
                      const std::function<void()>& steps)
{
    const keelson::cDlyCanDlg progress(caption, waiting);
    try {
        steps();
        return true;
    } catch (cUtilitiesFile::eStep) {
        prompts::show({.text = failure, .caption = caption, .icon = prompts::Icon::Error});
        return false;
    }
}

/// The document's current recorder.
QString currentDevice(keelson::cPlugInDocument& document)
{
    QString device = document.GetCurrentIED();
    if (device.isEmpty())
        throw cUtilitiesFile::NoConnection;
    return device;
}

/// The recorder answers and lets this user work at that level.
void requireAccess(linkwell::cIEDconfig& service, eSecurityLevel level)
{
    if (!service.IsConnected())
        throw cUtilitiesFile::NoConnection;
    if (service.RequestSecurityLevel(level) < level)
        throw cUtilitiesFile::AccessLevel;
}

} // namespace

static_assert(cNotify::classNumber == NotifyClass);

cUtilitiesFile::cUtilitiesFile()
{
    AddFilerSection(cIdent::CreateFilerSection());
    AddFilerSection(cRecTrend::CreateFilerSection());
    AddFilerSection(cCommPort::CreateFilerSection());
    AddFilerSection(cTimeSettings::CreateFilerSection());
    AddFilerSection(cNotify::CreateFilerSection());
    AddFilerSection(voran::CFilerSection::end());
}

QString cUtilitiesFile::path(const keelson::cPlugInDocument& document)
{
    return QDir(document.GetcIEDDef().configsFolder).filePath(fileName);
}

std::unique_ptr<voran::CFiler> cUtilitiesFile::ConstructChild(int classNumber)
{
    switch (classNumber) {
    case IdentClass:
        return std::make_unique<cIdent>(this);
    case RecTrendClass:
        return std::make_unique<cRecTrend>(this);
    case CommPortClass:
        return std::make_unique<cCommPort>(this);
    case TimeClass:
        return std::make_unique<cTimeSettings>(this);
    case NotifyClass:
        return std::make_unique<cNotify>(this);
    default:
        return nullptr;
    }
}

voran::eFilerError cUtilitiesFile::LoadFromFile(const QString& path, bool noCheck)
{
    return sections().ReadCfgFile(path, noCheck);
}

void cUtilitiesFile::TakeLoadedObjects()
{
    takeFirst(instances(IdentClass), ident);
    takeFirst(instances(RecTrendClass), recTrend);
    takeFirst(instances(CommPortClass), commPort);
    takeFirst(instances(TimeClass), time);
    takeFirst(instances(NotifyClass), notify);
}

QStringList cUtilitiesFile::missingKeys() const
{
    // The keys under the first header of each section, as the reader takes them: up to the first line that is not
    // one.
    std::map<QString, QSet<QString>> keys;
    for (qsizetype line = 0; line < m_readLines.size(); ++line) {
        const std::optional<voran::SectionHeader> header = voran::SectionHeader::parse(m_readLines[line]);
        if (!header || keys.contains(header->name))
            continue;
        QSet<QString>& found = keys[header->name];
        for (; line + 1 < m_readLines.size(); ++line) {
            const std::optional<voran::KeyLine> key = voran::KeyLine::parse(m_readLines[line + 1]);
            if (!key)
                break;
            found.insert(key->key);
        }
    }
    QStringList missing;
    const std::pair<int, bool> current[] = {{IdentClass, bool(ident)},
                                            {RecTrendClass, bool(recTrend)},
                                            {CommPortClass, bool(commPort)},
                                            {TimeClass, bool(time)},
                                            {NotifyClass, bool(notify)}};
    for (const auto& [classNumber, present] : current) {
        const voran::CFilerSection* section = present ? sections().GetSection(classNumber) : nullptr;
        if (!section)
            continue;
        const QSet<QString>& found = keys[section->name()];
        for (const voran::CFilerEntry& entry : section->GetFilerList()) {
            if (!entry.key.isEmpty() && !found.contains(entry.key))
                missing << QString("The parameter \"%1\" is missing from [%2].").arg(entry.key, section->name());
        }
    }
    return missing;
}

std::optional<qsizetype> cUtilitiesFile::lineOf(const QString& section, const QString& key) const
{
    for (qsizetype line = 0; line < m_readLines.size(); ++line) {
        const std::optional<voran::SectionHeader> header = voran::SectionHeader::parse(m_readLines[line]);
        if (!header || header->name != section)
            continue;
        std::optional<qsizetype> found;
        for (++line; line < m_readLines.size(); ++line) {
            const std::optional<voran::KeyLine> entry = voran::KeyLine::parse(m_readLines[line]);
            if (!entry)
                break;
            // The later line wins, as it does in the reader.
            if (entry->key == key)
                found = voran::fileLineNumber(line);
        }
        return found;
    }
    return std::nullopt;
}

QStringList cUtilitiesFile::outOfRange() const
{
    struct Range {
        QString key;
        double value;
        double lowest;
        double highest;
    };
    std::vector<std::pair<QString, Range>> ranges;
    if (time) {
        ranges.push_back({"TIME", {"UTCOFFSET", time->UTCOFFSET, cZoneOffsetBox::westmost, cZoneOffsetBox::eastmost}});
        // Each of the page's choices is one of two.
        for (const auto& [key, value] : {std::pair{"OVERRIDE1344", time->OVERRIDE1344},
                                         {"HASDST", time->HASDST},
                                         {"HASLOCAL", time->HASLOCAL},
                                         {"SHOWLOCAL", time->SHOWLOCAL},
                                         {"SHOWDST", time->SHOWDST}})
            ranges.push_back({"TIME", {key, double(value), 0, 1}});
    }
    QStringList outside;
    for (const auto& [section, range] : ranges) {
        // A zone that is no number is outside every range.
        if (range.value >= range.lowest && range.value <= range.highest)
            continue;
        const std::optional<qsizetype> line = lineOf(section, range.key);
        outside << format("The parameter \"%s\" of [%s]%s holds %g, outside the range from %g to %g that its page "
                          "allows.",
                          range.key, section, line ? format(" on line %d", *line) : QString(), range.value,
                          range.lowest, range.highest);
    }
    return outside;
}

void cUtilitiesFile::PrepareForSave()
{
    putBack(instances(IdentClass), ident);
    putBack(instances(RecTrendClass), recTrend);
    putBack(instances(CommPortClass), commPort);
    putBack(instances(TimeClass), time);
    putBack(instances(NotifyClass), notify);
}

bool cUtilitiesFile::SaveToFile(const QString& path)
{
    PrepareForSave();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return sections().WriteCfgFile(path, 0, 0) == voran::eFilerError::None;
}

bool cUtilitiesFile::GetUtilityData(QWidget* parent, keelson::cPlugInDocument& document)
{
    (void)parent;
    return runUnderProgress("Save Utilities", "Getting Utility Data from IED, please wait", "Unable to Save",
                            [&] { readAll(document); });
}

void cUtilitiesFile::readAll(keelson::cPlugInDocument& document)
{
    const int version = document.GetCommVersion();
    linkwell::cIEDconfig service(currentDevice(document));
    requireAccess(service, eSecurityLevel::View);

    keelson::sUnitIdent unit;
    if (service.GetUnitID(unit) != Ok)
        throw Identification;
    ident = std::make_unique<cIdent>(this);
    ident->FromUnitIdent(unit);

    linkwell::sICRecTrendParams recording;
    if (service.GetRecTrendSettings(recording) != Ok)
        throw RecTrend;
    recTrend = std::make_unique<cRecTrend>(this);
    recTrend->FromRecTrendParams(recording);

    linkwell::sCommParams ports;
    if (service.GetCommSettings(ports, version) != Ok)
        throw CommPorts;
    commPort = std::make_unique<cCommPort>(this);
    commPort->FromCommParams(ports);

    linkwell::sTimeCoord timeCoord;
    if (service.GetTimeCoord(timeCoord) != Ok)
        throw Time;
    time = std::make_unique<cTimeSettings>(this);
    time->FromTimeCoord(timeCoord);

    linkwell::sNotifyInfo notification;
    if (service.GetNotifyInfo(notification) != Ok)
        throw Notify;
    notify = std::make_unique<cNotify>(this);
    notify->FromNotifyInfo(notification);
}

bool cUtilitiesFile::SendUtilityData(QWidget* parent, keelson::cPlugInDocument& document)
{
    (void)parent;
    return runUnderProgress("Restore Utilities", "Sending Utility Data to IED, please wait", "Unable to Restore",
                            [&] { sendAll(document); });
}

void cUtilitiesFile::sendAll(keelson::cPlugInDocument& document)
{
    const int version = document.GetCommVersion();
    linkwell::cIEDconfig service(currentDevice(document));
    requireAccess(service, eSecurityLevel::Change);

    if (ident && service.SetUnitID(ident->ToUnitIdent()) != Ok)
        throw Identification;
    if (commPort) {
        // The file's fields are laid over what the recorder holds, so that nothing it lacks goes as zero.
        linkwell::sCommParams block;
        if (service.GetCommSettings(block, version) != Ok)
            throw CommPorts;
        cCommPort ports;
        ports.FromCommParams(block);
        takeKeptPortFields(ports, *commPort);
        if (service.SetCommSettings(ports.ToCommDef()) != Ok)
            throw CommPorts;
    }
    if (recTrend) {
        linkwell::sICRecTrendParams recorder;
        if (service.GetRecTrendSettings(recorder) != Ok)
            throw RecTrend;
        linkwell::sICRecTrendParams block = recTrend->ToRecTrendParams(recorder);
        if (service.SetRecTrendSettings(block) != Ok)
            throw RecTrend;
        for (const linkwell::Result part :
             {block.storageResult, block.highSpeedResult, block.lowSpeedResult, block.trendResult}) {
            if (part != Ok && part != linkwell::result::NotSupported)
                throw RecTrend;
        }
    }
    if (time && service.SetTimeCoord(time->ToTimeCoord()) != Ok)
        throw Time;
    if (notify) {
        linkwell::sNotifyInfo block;
        notify->ToNotifyInfo(block);
        if (service.SetNotifyInfo(block) != Ok)
            throw Notify;
    }
}

} // namespace zek::toolhall
