#include "plugins/utilities/utilities_file.h"

#include "config_model/filer/filer_lines.h"
#include "config_model/filer/filer_section.h"
#include "console_framework/core/ied_def_data.h"
#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/utilities/page_ranges.h"
#include "plugins/utilities/zone_offset_box.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

namespace {

/// What bounds a value that a restore sends.
enum class Bound {
    Page,  ///< what the page lets the user enter, or the choices it offers
    Field, ///< what the recorder's field carries of a value that the page shows or keeps as the recorder gives it
};

struct Bounds {
    double lowest = 0;
    double highest = 0;

    constexpr Bounds(double low, double high) : lowest(low), highest(high) {}
    constexpr Bounds(PageRange range) : lowest(range.lowest), highest(range.highest) {} // NOLINT: a range is bounds
};

struct NumberLimit {
    const char* section;
    const char* key;
    double value;
    Bounds range;
    Bound bound;
};

struct TextLimit {
    const char* section;
    const char* key;
    const QString* text;
    int width;
};

constexpr PageRange choiceOfTwo{0, 1};
/// A 32-bit field carries every whole number that the file's reader takes: the backup writes a value of 2^31 or more
/// as the negative number of the same bits, and the restore sends those bits back.
constexpr PageRange field32{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr PageRange unsigned16{0, std::numeric_limits<std::uint16_t>::max()};
/// A 16-bit field of the recording block: the backup writes it sign-extended, and a value written unsigned is the
/// same bits.
constexpr PageRange recording16{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::uint16_t>::max()};
constexpr PageRange scadaModes{cCommPort::NoScada, cCommPort::Dnp3Udp};
constexpr PageRange parities{cCommPort::ParityNone, cCommPort::ParityEven};
constexpr PageRange connectionModes{cNotify::DoNotConnect, cNotify::InternalModem};

/// Every number that a restore sends, with what bounds it. A field that the page takes only under some choice is
/// bounded by the page under that choice, and otherwise by its field alone.
std::vector<NumberLimit> numberLimits(const cUtilitiesFile& file, int commVersion)
{
    std::vector<NumberLimit> limits;
    const auto add = [&limits](const char* section, const char* key, double value, Bounds range, Bound bound) {
        limits.push_back({section, key, value, range, bound});
    };
    // A field that the page sets only under some choice.
    const auto pageOr = [&add](const char* section, const char* key, int value, bool onPage, PageRange range) {
        add(section, key, value, onPage ? range : field32, onPage ? Bound::Page : Bound::Field);
    };
    if (const cIdent* ident = file.ident.get()) {
        // Shown as the recorder reports them; the user sets none of them.
        for (const auto& [key, value] :
             {std::pair{"NUMCG", ident->NUMCG}, {"SYSFREQ", ident->SYSFREQ}, {"IEDTYPE", ident->IEDTYPE}})
            add("IDENTIFICATION", key, value, unsigned16, Bound::Field);
    }
    if (const cRecTrend* r = file.recTrend.get()) {
        constexpr const char* section = "RECTREND";
        // The page sets the alarm of a part that is live; the rest it shows as the recorder reports it.
        const bool storageLive = r->RECRECACTION != 0 || r->RECDISKFULL != 0;
        const bool trendLive = r->TRENDACTION != 0 || r->TRENDFULL != 0;
        for (const auto& [key, value] : {std::pair{"RECDISKFULL", r->RECDISKFULL},
                                         {"RECRECACTION", r->RECRECACTION},
                                         {"TRENDFULL", r->TRENDFULL},
                                         {"TRENDACTION", r->TRENDACTION},
                                         {"RECHSSAMPLERATE", r->RECHSSAMPLERATE},
                                         {"RECHSENB", r->RECHSENB},
                                         {"RECLSSAMPLERATE", r->RECLSSAMPLERATE},
                                         {"RECLSENB", r->RECLSENB},
                                         {"RECLSTRIGMODE", r->RECLSTRIGMODE}})
            add(section, key, value, recording16, Bound::Field);
        // The contacts, which the page only shows, and the lengths in samples, which it shows as the recorder holds
        // them, also beyond what it lets the user enter, and puts right only when the user leaves a length.
        for (const auto& [key, value] : {std::pair{"RECALMCONTACT", r->RECALMCONTACT},
                                         {"TRENDALMCONTACT", r->TRENDALMCONTACT},
                                         {"RECHSNORMRECLEN", r->RECHSNORMRECLEN},
                                         {"RECHSMINRECLEN", r->RECHSMINRECLEN},
                                         {"RECHSMAXRECLEN", r->RECHSMAXRECLEN},
                                         {"RECHSPRETRIG", r->RECHSPRETRIG},
                                         {"RECHSPOSTTRIG", r->RECHSPOSTTRIG},
                                         {"RECHSRBLEN", r->RECHSRBLEN},
                                         {"RECLSNORMRECLEN", r->RECLSNORMRECLEN},
                                         {"RECLSMINRECLEN", r->RECLSMINRECLEN},
                                         {"RECLSMAXRECLEN", r->RECLSMAXRECLEN},
                                         {"RECLSPRETRIG", r->RECLSPRETRIG},
                                         {"RECLSPOSTTRIG", r->RECLSPOSTTRIG},
                                         {"RECLSRBLEN", r->RECLSRBLEN}})
            add(section, key, value, field32, Bound::Field);
        add(section, "RECHSTRIGMODE", r->RECHSTRIGMODE, choiceOfTwo, Bound::Page); // edge or duration
        const auto alarm = [&](bool live, const char* recycleKey, int recycle, const char* enabledKey, int enabled,
                               const char* limitKey, int limit, PageRange limits, bool limitChecked) {
            pageOr(section, recycleKey, recycle, live, choiceOfTwo);
            pageOr(section, enabledKey, enabled, live, choiceOfTwo);
            pageOr(section, limitKey, limit, live && limitChecked, limits);
        };
        alarm(storageLive, "RECSTOPRECYCLE", r->RECSTOPRECYCLE, "RECALMENB", r->RECALMENB, "RECALMLIM", r->RECALMLIM,
              page_range::storageAlarmLimit, true);
        // The trend's limit is checked only while its alarm is on.
        alarm(trendLive, "TRENDSTOPRECYCLE", r->TRENDSTOPRECYCLE, "TRENDALMENB", r->TRENDALMENB, "TRENDALMLIM",
              r->TRENDALMLIM, page_range::trendAlarmLimit, r->TRENDALMENB != 0);
    }
    if (const cCommPort* p = file.commPort.get()) {
        constexpr const char* section = "COMMPORT";
        // A rate that the lists do not offer is shown as the recorder's own and kept.
        for (const auto& [key, value] : {std::pair{"PORT1BAUD", p->PORT1BAUD}, {"PORT2BAUD", p->PORT2BAUD}})
            add(section, key, value, field32, Bound::Field);
        add(section, "SCADA_MODE", p->SCADA_MODE, scadaModes, Bound::Page);
        add(section, "MODEM", p->MODEM, choiceOfTwo, Bound::Page); // direct or modem
        const int mode = p->SCADA_MODE;
        const bool network = mode == cCommPort::Dnp3Tcp || mode == cCommPort::Dnp3Udp;
        // The serial SCADA port's rate and parity are set on the page unless SCADA goes over the network.
        add(section, "SCADA_BAUD", p->SCADA_BAUD, field32, Bound::Field);
        pageOr(section, "SCADA_PARITY", p->SCADA_PARITY, !network, parities);
        const bool slave = commVersion >= linkwell::since_version::scadaTimeout && mode != cCommPort::NoScada &&
                           scadaModes.holds(mode);
        pageOr(section, "SCADA_SLAVEADDR", p->SCADA_SLAVEADDR, slave,
               mode <= cCommPort::ModbusRtu ? page_range::modbusSlaveAddress : page_range::dnp3SlaveAddress);
        pageOr(section, "SCADA_TIMEOUT", p->SCADA_TIMEOUT,
               commVersion >= linkwell::since_version::scadaTimeout && mode == cCommPort::Dnp3Serial,
               page_range::datalinkTimeout);
        pageOr(section, "SCADA_TCPIPPORT", p->SCADA_TCPIPPORT,
               network && commVersion >= linkwell::since_version::networkPorts, page_range::networkPort);
    }
    if (const cTimeSettings* time = file.time.get()) {
        add("TIME", "UTCOFFSET", time->UTCOFFSET, Bounds(cZoneOffsetBox::westmost, cZoneOffsetBox::eastmost),
            Bound::Page);
        // Each of the page's choices is one of two.
        for (const auto& [key, value] : {std::pair{"OVERRIDE1344", time->OVERRIDE1344},
                                         {"HASDST", time->HASDST},
                                         {"HASLOCAL", time->HASLOCAL},
                                         {"SHOWLOCAL", time->SHOWLOCAL},
                                         {"SHOWDST", time->SHOWDST}})
            add("TIME", key, value, choiceOfTwo, Bound::Page);
    }
    if (const cNotify* n = file.notify.get()) {
        constexpr const char* section = "NOTIFY";
        add(section, "CONNECTIONMODE", n->connectionMode, connectionModes, Bound::Page);
        add(section, "NEWRCDNOTIFYFLAG", n->newRecordFlag, choiceOfTwo, Bound::Page);
        // A notification that does not call keeps what the recorder holds, 0 as well, and so does a priority that
        // is not notified.
        const bool calls = n->connectionMode != cNotify::DoNotConnect;
        pageOr(section, "REDIALINTERVAL", n->redialInterval, calls, page_range::redialInterval);
        pageOr(section, "MAXATTEMPTS", n->maxAttempts, calls, page_range::maxAttempts);
        pageOr(section, "MINPRIORITY", n->minPriority, n->newRecordFlag != 0, page_range::notifyPriority);
    }
    return limits;
}

/// The texts that a restore sends and a page limits, with the characters that the recorder's field holds.
std::vector<TextLimit> textLimits(const cUtilitiesFile& file)
{
    std::vector<TextLimit> limits;
    if (const cIdent* ident = file.ident.get()) {
        // A name that fills its field is the recorder's own, and is sent whole. The firmware version is the
        // recorder's own report, of which the identification's send carries the first 20 bytes whatever it holds.
        for (const auto& [key, text] : {std::pair{"SERNUM", &ident->SERNUM},
                                        {"STNNAME", &ident->STNNAME},
                                        {"STNNUM", &ident->STNNUM},
                                        {"STNLOC", &ident->STNLOC},
                                        {"UNITID", &ident->UNITID},
                                        {"COMMENT", &ident->COMMENT}})
            limits.push_back({"IDENTIFICATION", key, text, keelson::sUnitIdent::nameWidth});
    }
    if (file.commPort)
        limits.push_back({"COMMPORT", "MODEMINIT", &file.commPort->MODEMINIT, cCommPort::modemInitLength});
    if (file.notify)
        limits.push_back({"NOTIFY", "PHONENUMBER", &file.notify->phoneNumber, cNotify::phoneWidth});
    return limits;
}

/// A whole number in full; a fraction as the zone box writes it.
QString numberText(double value)
{
    if (std::trunc(value) == value && std::abs(value) < 0x1p53)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 6);
}

} // namespace

QStringList cUtilitiesFile::outOfRange(int commVersion) const
{
    // Told in the order of the file's lines.
    std::vector<std::pair<qsizetype, QString>> outside;
    const auto tell = [&](const char* section, const char* key, const QString& what) {
        const std::optional<qsizetype> line = lineOf(section, key);
        outside.emplace_back(line.value_or(std::numeric_limits<qsizetype>::max()),
                             QString("The parameter \"%1\" of [%2]%3 holds %4.")
                                 .arg(key, section, line ? format(" on line %d", *line) : QString(), what));
    };
    for (const NumberLimit& limit : numberLimits(*this, commVersion)) {
        // A zone that is no number is outside every range.
        if (limit.value >= limit.range.lowest && limit.value <= limit.range.highest)
            continue;
        tell(limit.section, limit.key,
             QString("%1, outside the range from %2 to %3 that %4")
                 .arg(numberText(limit.value), numberText(limit.range.lowest), numberText(limit.range.highest),
                      limit.bound == Bound::Page ? "its page allows" : "the recorder's field can carry"));
    }
    for (const TextLimit& limit : textLimits(*this)) {
        if (limit.text->size() > limit.width)
            tell(limit.section, limit.key,
                 QString("%1 characters, more than the %2 that the recorder's field can carry")
                     .arg(limit.text->size())
                     .arg(limit.width));
    }
    std::ranges::stable_sort(outside, {}, &std::pair<qsizetype, QString>::first);
    QStringList texts;
    for (const auto& [line, text] : outside)
        texts << text;
    return texts;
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
