#include "relay_settings/documents/settings_document.h"

#include "platform/core/files.h"
#include "platform/core/partial_read.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "relay_settings/file/group_tables.h"
#include "relay_settings/file/relay_tables.h"
#include "relay_settings/file/settings_file.h"
#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/setting_ranges.h"

#include <QDateTime>

namespace zek::kdrv {
namespace {

constexpr int VersionTextLength = 255;

/// Nothing when there is a file that cannot be read, as writing would then lose what it holds.
std::optional<Profile> existingProfile(const QString& path)
{
    return GetFileLength(path) > 0 ? Profile::load(path) : Profile();
}

void composeMessage(unsigned id, SValueMsg& message)
{
    if (id == InvalidTitleData) {
        message.title = "Invalid Data...";
        return;
    }
    if (id == IntegerRangeTextData) {
        message.text = format("Enter a value between %d and %d", message.integerMinimum, message.integerMaximum);
    } else {
        message.text = format("Enter a value between %.*f and %.*f", message.minimumDecimals, message.minimum,
                              message.maximumDecimals, message.maximum);
    }
    if (!message.units.isEmpty())
        message.text += ' ' + message.units;
}

} // namespace

SettingsDocument::SettingsDocument(int version, int groupCount) : m_version(version), m_groups(groupCount)
{
    m_relay.identification.settingsVersion = QString::number(version);
}

std::optional<LoadImpedance> SettingsDocument::loadImpedance() const
{
    const CZEKData* group = workingGroup();
    if (!group || m_version < FirstLoadImpedanceVersion)
        return std::nullopt;
    return group->loadImpedance;
}

bool SettingsDocument::ReadFromINIFile(const QString& path)
{
    const bool read = this->read(Profile::load(path).value_or(Profile()));
    m_path = path;
    findLines(readFile(path).value_or(QByteArray()));
    return read;
}

bool SettingsDocument::WriteToINIFile(const QString& path)
{
    if (!confirmWrite())
        return false;
    std::optional<Profile> profile = existingProfile(path);
    if (!profile)
        return false;
    write(*profile);
    return writeFile(path, profile->toBytes());
}

bool SettingsDocument::writeFile(const QString& path, QByteArrayView contents)
{
    if (!writeSettingsFile(path, contents))
        return false;
    written(path);
    return true;
}

void SettingsDocument::written(const QString& path)
{
    if (!m_path.isEmpty() && isSameFile(path, m_path))
        m_unread.clear();
}

QStringList SettingsDocument::unreadValues() const
{
    QStringList named;
    for (const Unread& unread : m_unread) {
        if (!isStillUnread(unread))
            continue;
        QString name = QStringLiteral("\"%1\" of [%2]").arg(unread.value.key, unread.value.section);
        if (unread.value.group > GroupCount)
            name += QStringLiteral(" after its value for setting group %1").arg(GroupCount);
        else if (unread.value.group > 0)
            name += QStringLiteral(" for setting group %1").arg(unread.value.group);
        if (unread.line > 0)
            name += QStringLiteral(" on line %1").arg(unread.line);
        named << name;
    }
    return named;
}

/// A value that the editor has set since holds something other than the default that it took.
bool SettingsDocument::isStillUnread(const Unread& unread) const
{
    // Values past the setting groups have no field that the editor could set.
    if (unread.value.group > GroupCount)
        return true;
    // The table only borrows the fields, to look at one.
    const std::optional<Setting::Field> field =
        const_cast<SettingsDocument*>(this)->table(unread.part).field(unread.value);
    return field && valueOf(*field) == unread.value.given;
}

void SettingsDocument::noteGivenValues()
{
    for (Unread& unread : m_unread) {
        if (const std::optional<Setting::Field> field = table(unread.part).field(unread.value))
            unread.value.given = valueOf(*field);
    }
}

/// The line of each unread value's key, as the profile reads it: the first of its section.
void SettingsDocument::findLines(QByteArrayView contents)
{
    const QStringList lines = QString::fromLatin1(contents).split('\n');
    for (Unread& unread : m_unread) {
        bool inSection = false;
        for (qsizetype number = 0; number < lines.size() && unread.line == 0; ++number) {
            const QString line = lines[number].trimmed();
            if (line.startsWith('[')) {
                inSection =
                    line.mid(1, line.indexOf(']') - 1).trimmed().compare(unread.value.section, Qt::CaseInsensitive) ==
                    0;
            } else if (inSection &&
                       line.section('=', 0, 0).trimmed().compare(unread.value.key, Qt::CaseInsensitive) == 0 &&
                       line.contains('=')) {
                unread.line = int(number + 1);
            }
        }
    }
}

bool SettingsDocument::confirmWrite() const
{
    const QStringList values = unreadValues();
    return values.isEmpty() ||
           prompts::confirmReadInPart({.subject = "This settings file", .values = values}, "Saving it now writes",
                                      "Save it all the same?", "Save Settings");
}

bool SettingsDocument::confirmSend() const
{
    const QStringList values = unreadValues();
    return values.isEmpty() ||
           prompts::confirmReadInPart({.subject = "This settings file", .values = values},
                                      "Sending it now gives the relay", "Send it all the same?", "Send Settings");
}

bool SettingsDocument::read(const Profile& profile)
{
    m_unread.clear();
    m_path.clear();
    for (Section section : sections()) {
        if (!readSection(section, profile))
            return false;
    }
    return true;
}

void SettingsDocument::write(Profile& profile)
{
    for (Section section : sections())
        writeSection(section, profile);
}

bool SettingsDocument::readSection(Section section, const Profile& profile)
{
    if (section == Section::Identification && !acceptVersion(profile))
        return false;
    std::vector<UnreadSetting> unread;
    table(section).read(profile, &unread);
    for (UnreadSetting& value : unread)
        m_unread.push_back({section, std::move(value)});
    if (section == Section::LineParam) {
        for (CZEKData& group : m_groups) {
            group.line.voltage = m_groups.front().line.voltage;
            group.line.auxCtInputEnabled = m_groups.front().line.auxCtInputEnabled;
        }
    }
    return true;
}

void SettingsDocument::writeSection(Section section, Profile& profile)
{
    table(section).write(profile);
}

SettingTable SettingsDocument::table(Section section)
{
    SettingTable lists = groupTable(section, m_version, m_groups.front());
    for (CZEKData& group : groups().subspan(1))
        lists.addGroup(groupTable(section, m_version, group));

    SettingTable table = relayTable(section, m_version, m_relay, m_groups);
    table.append(lists);
    return table;
}

bool SettingsDocument::acceptVersion(const Profile& profile)
{
    QString& stated = m_relay.identification.settingsVersion;
    stated = profile.text("ID", "SETTINGS_VERS").left(VersionTextLength);
    const int fileVersion = static_cast<std::uint16_t>(leadingInt(stated));
    if (fileVersion > LastSupportedVersion) {
        prompts::warn(format("K-DRV Draftwell Settings can only support up to version %d\n", LastSupportedVersion));
        return false;
    }
    const bool laterCompatible = m_version >= FirstEightGroupVersion && fileVersion > CurrentVersion;
    if (fileVersion != m_version && !laterCompatible) {
        prompts::warn(format("Expected compatible setting version %d", m_version));
        return false;
    }
    return true;
}

bool SettingsDocument::OnNewDocument()
{
    const QString name = format("KDRVDef%d.ini", m_version);
    const std::optional<Profile> defaults = Profile::load(joinPath(programFolder(), name));
    if (!defaults) {
        prompts::warn(format("Could not find %s locally", name));
        return false;
    }
    return load(*defaults);
}

bool SettingsDocument::OnSaveDocument(const QString& path)
{
    // An empty file counts as writable here, and would otherwise fail below without a word.
    if (IsFileReadOnly(path) || isReadOnly(path)) {
        prompts::warn(format("The file '%s' is read-only", path), "Unable to save to a file ...");
        return false;
    }
    return confirmWrite() && writeFile(path, stampedFile({}));
}

bool SettingsDocument::loadFromFile(const QString& path)
{
    if (!IsValidCRC(path) || !load(Profile::load(path).value_or(Profile())))
        return false;
    m_path = path;
    findLines(readFile(path).value_or(QByteArray()));
    return true;
}

bool SettingsDocument::storeInFile(const QString& path)
{
    if (!confirmWrite())
        return false;
    const std::optional<Profile> profile = existingProfile(path);
    return profile && writeFile(path, stampedFile(*profile));
}

void SettingsDocument::Serialize(Archive& archive)
{
    if (archive.isStoring()) {
        if (!confirmSend())
            throw SendDeclined();
        archive.write(stampedFile({}));
        return;
    }
    const auto contents = archive.read<QByteArray>();
    SetValid(hasValidCheckLine(contents) && load(Profile::fromBytes(contents)));
    findLines(contents);
}

bool SettingsDocument::load(const Profile& profile)
{
    if (!read(profile))
        return false;
    CalculateMinMax();
    // The limits may have moved a default that stood for an unread value: what counts is what the document holds.
    noteGivenValues();
    SetValid(true);
    return true;
}

QByteArray SettingsDocument::stampedFile(Profile base)
{
    stampSettingsDate();
    if (m_version >= FirstEightGroupVersion)
        m_relay.identification.loadDate = QString::number(QDateTime::currentSecsSinceEpoch());
    write(base);
    return withCheckLine(std::move(base));
}

void SettingsDocument::stampSettingsDate()
{
    m_relay.identification.settingsDate = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

bool SettingsDocument::IsValidCRC(const QString& path)
{
    const std::optional<QByteArray> contents = readFile(path);
    if (!contents) {
        prompts::warn(
            format("Unable to open the file %s.  It may be open by another application or it's not even there.", path));
        return false;
    }
    return hasValidCheckLine(*contents) ||
           prompts::confirm(format("The file %s has a bad CRC.  Do you want to open it any way?", path));
}

void SettingsDocument::CalculateMinMax()
{
    for (CZEKData& group : m_groups)
        group.limits = SettingRanges::limitsOf(group, m_relay);
}

DataWord SettingsDocument::WMGetData(unsigned id, DataWord arg)
{
    switch (id) {
    case IdentificationData:
        return toWord(&m_relay.identification);
    case AnalogNamesData:
        return toWord(&m_relay.analogNames);
    case ExternalInputNamesData:
        return toWord(&m_relay.externalInputNames);
    case OutputNamesData:
        return toWord(&m_relay.outputNames);
    case SystemData:
        return toWord(&m_relay.system);
    case RecordData:
        return toWord(&m_relay.record);
    case SystemLimitsData:
        return toWord(&m_systemLimits);
    case RecordLimitsData:
        return toWord(&m_recordLimits);
    case VersionData:
        return m_version;
    case FlagData:
        return m_flag;
    case ProgramFolderData:
        if (arg)
            *fromWord<QString>(arg) = programFolder() + '/';
        return arg;
    case InvalidTitleData:
    case IntegerRangeTextData:
    case RealRangeTextData:
        if (arg)
            composeMessage(id, *fromWord<SValueMsg>(arg));
        return 0;
    default:
        return 0;
    }
}

DataWord SettingsDocument::commonGroupData(unsigned id, CZEKData& group)
{
    switch (id) {
    case LineData:
        return toWord(&group.line);
    case SchemeData:
        return toWord(&group.scheme);
    case PhaseZonesData:
        return toWord(&group.phaseZones);
    case GroundZonesData:
        return toWord(&group.groundZones);
    case PhaseOvercurrentData:
    case NeutralOvercurrentData:
    case NegativeSequenceOvercurrentData:
        return toWord(&group.overcurrent[id - PhaseOvercurrentData]);
    case LossOfPotentialData:
        return toWord(&group.lossOfPotential);
    case PowerSwingData:
        return toWord(&group.powerSwing);
    case DeadLineData:
        return toWord(&group.deadLine);
    case ImpedanceCircleData:
        return toWord(&group.impedanceCircle);
    case LineLimitsData:
        return toWord(&group.limits.line);
    case SchemeLimitsData:
        return toWord(&group.limits.scheme);
    case PhaseZoneLimitsData:
        return toWord(&group.limits.phaseZones);
    case GroundZoneLimitsData:
        return toWord(&group.limits.groundZones);
    case LossOfPotentialLimitsData:
        return toWord(&group.limits.lossOfPotential);
    case PowerSwingLimitsData:
        return toWord(&group.limits.powerSwing);
    case DeadLineLimitsData:
        return toWord(&group.limits.deadLine);
    case ImpedanceCircleLimitsData:
        return toWord(&group.limits.impedanceCircleTrigger);
    default:
        return 0;
    }
}

DataWord SettingsDocument::WMIs(unsigned kind, DataWord arg) const
{
    switch (kind) {
    case IsCheckLineValid:
        return IsValidCRC(QString::fromUtf8(fromWord<const char>(arg)));
    case IsDocumentValid:
        return m_valid;
    case IsFontSizeFlagSet:
        return m_fontSizeFlag == 1;
    case IsFiveAmpereCt:
        return m_version < FirstSecondaryOhmsVersion || m_relay.identification.ctFormat == FiveAmpereCt;
    default:
        return 0;
    }
}

QString SettingsDocument::DecimalPlace(const QString& text, int decimals)
{
    const qsizetype point = text.indexOf('.');
    return point < 0 ? text : text.left(point + 1 + decimals);
}

DataWord SettingsDocument::DecimalPlace(unsigned decimals, DataWord text)
{
    QString* number = fromWord<QString>(text);
    if (!number || !number->contains('.'))
        return text;
    *number = DecimalPlace(*number, static_cast<int>(decimals));
    return 0;
}

} // namespace zek::kdrv
