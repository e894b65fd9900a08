#include "plugins/config_editor/print/modbus_listing.h"

#include "platform/core/text.h"
#include "plugins/config_editor/print/channel_slots.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

using keelson::TextTable;

/// The reference prefix of a Modbus table, before the four digits of the address.
enum class Reference { Coil, Input, Register };

QString address(Reference reference, int number)
{
    switch (reference) {
    case Reference::Coil:
        return format("0%04i", number);
    case Reference::Input:
        return format("1%04i", number);
    case Reference::Register:
        break;
    }
    return format("4%04i", number);
}

struct Register {
    const char* name;
    QString value; ///< "%s" stands for the unit of the function's scale.
    QString scale;
    const char* suffix = ""; ///< Follows the address.
};

struct ClassRegisters {
    eVoranCfgClass functionClass;
    int firstAddress;
    int minimumVersion;
    std::vector<Register> registers;
};

struct SingleRegisters {
    int firstAddress;
    int minimumVersion;
    std::vector<Register> registers;
};

const char* const offOn[] = {"0: Off (inactive)", "1: On (active)"};
const char* const contact[] = {"0: Contact open (inactive)", "1: Contact closed (active)"};

class ModbusListing {
public:
    ModbusListing(const CVoranCfg& configuration, const CIdCfg& identification)
        : m_configuration(configuration), m_version(identification.settingsVersion), m_banks(identification.numBanks)
    {
    }

    QList<TextTable> tables()
    {
        coils();
        inputs();
        holdingRegisters();
        return m_tables;
    }

private:
    bool applies(int minimumVersion) const { return m_version >= minimumVersion; }

    /// The heading and the table, when the table holds more than its captions.
    void add(const char* title, const TextTable& table, bool evenWhenEmpty = false)
    {
        if (table.rows.size() < 2 && !evenWhenEmpty)
            return;
        m_tables.append(TextTable{{{title}}});
        m_tables.append(table);
    }

    static TextTable statusTable() { return TextTable{{{"Channel", "Address", "Value", ""}}}; }

    void status(TextTable& table, Reference reference, int number, const QString& name, const char* const* values)
    {
        table.rows.append({name, address(reference, number), values[0], values[1]});
    }

    void statusOfSlots(TextTable& table, Reference reference, eVoranCfgClass functionClass, int firstAddress,
                       const QString& suffix, const char* const* values)
    {
        int number = firstAddress;
        for (const ChannelSlot& slot : channelSlots(m_configuration, functionClass))
            status(table, reference, number++, pointName(m_configuration, functionClass, slot) + suffix, values);
    }

    void coils()
    {
        TextTable table = statusTable();
        static const char* const holding[] = {"0: Readings not held", "1: Readings held"};
        static const char* const reserved[] = {"Reserved", ""};
        status(table, Reference::Coil, 1, "Hold Readings", holding);
        status(table, Reference::Coil, 257, "Reserved", reserved);
        const int contacts = m_configuration.channelGroupCount() > 1 ? 8 : 4;
        for (int number = 2; number <= contacts; ++number)
            status(table, Reference::Coil, 511 + number, QString("Contact %1").arg(number), contact);
        statusOfSlots(table, Reference::Coil, LogicClass, 769, "", offOn);
        if (applies(6)) {
            status(table, Reference::Coil, 1025, "High/Low Speed Recording Active", offOn);
            status(table, Reference::Coil, 1026, "High/Low Speed Record Space Nearly Full", offOn);
            status(table, Reference::Coil, 1281, "Trend Recording Active", offOn);
            status(table, Reference::Coil, 1282, "Trend Recording Alarm", offOn);
        }
        add("Read Coil Status (Function Code 01, 0X References)", table);
    }

    void inputs()
    {
        TextTable table = statusTable();
        statusOfSlots(table, Reference::Input, ExternalInputClass, 1, "", offOn);
        if (applies(4)) {
            static const char* const latch[] = {"0: Off (no change)", "1: On (change)"};
            statusOfSlots(table, Reference::Input, ExternalInputClass, 257, " Change latch", latch);
        }
        add("Read Input Status (Function Code 02, 1X References)", table);
    }

    void holdingRegisters()
    {
        const QString shlScale = m_version <= 3 ? "10" : "100";
        const QString faultIds = m_banks > 1 ? "1 to 10" : "1 to 5";
        const std::vector<SingleRegisters> clock{
            {1,
             0,
             {{"Milliseconds Now", "0 to 999", "1"},
              {"Seconds Now", "0 to 59", "1"},
              {"Minutes Now", "0 to 59", "1"},
              {"Hours Now", "0 to 23", "1"},
              {"Day of Year Now", "0 to 366", "1"},
              {"Years since 1900", "90 to 137", "1"},
              {"Synch'd to IRIG-B", "0: No   1: Yes", ""},
              {"Milliseconds Acquisition", "0 to 999", "1"},
              {"Seconds Acquisition", "0 to 59", "1"},
              {"Minutes Acquisition", "0 to 59", "1"},
              {"Hours Acquisition", "0 to 23", "1"},
              {"Day of Year Acquisition", "0 to 366", "1"},
              {"Years since 1900", "90 to 137", "1"},
              {"Acquisition time synch'd to IRIG-B", "0: No   1: Yes", ""},
              {"Offset of UTC to IED Local Time", "2's complement half hours, North/South America are negative", ""}}}};
        const std::vector<ClassRegisters> measured{
            {AnalogInputClass, 257, 0, {{"Magnitude", "0 to 3276.7 %s", "10"}, {"Angle", "-180 to 180 degrees", "10"}}},
            {AnalogInputClass,
             513,
             0,
             {{"THD", "0 to 327.67%", "100"}, {"SHL", "0 to 327.67%", shlScale}, {"DC", "-3276.8 to 3276.7 %s", "10"}}},
            {SummationClass, 769, 0, {{"Magnitude", "0 to 3276.7 %s", "10"}, {"Angle", "-180 to 180 degrees", "10"}}},
            {SequenceClass,
             1025,
             0,
             {{"Positive", "0 to 3276.7 %s", "10"},
              {"Negative", "0 to 3276.7 %s", "10"},
              {"Zero", "0 to 3276.7 %s", "10"}}},
            {WattsVarsClass,
             1281,
             0,
             {{"P", "-3276.8 to 3276.7 MW", "10"},
              {"Q", "-3276.8 to 3276.7 MVAR", "10"},
              {"S", "0 to 3276.7 MVA", "10"}}},
            {FrequencyClass, 1537, 0, {{" ", "50 to 70 Hz", "100"}}},
            {ImpedanceClass,
             1793,
             0,
             {{"Magnitude", "0 to 3276.7 ohms", "10"}, {"Angle", "-180 to 180 degrees", "10"}}},
        };
        const std::vector<SingleRegisters> events{
            {2049,
             7,
             {{"Refresh Event List", "Fetches latest events", ""},
              {"Get Next Event (ACK)", "Acknowledges Current Event", ""},
              {"Get Next Event (no ACK)", "Does not acknowledge Current Event", ""},
              {"Size of Current Event Message", "number of 16-bit registers", "1"},
              {"Fault Location Event Preset ", "= 0x464C if FL event", ""},
              {"Current Event Message", " 2 ASCII characters per register", "", " to 42137"}}},
            {2138,
             7,
             {{"Fault Information - FL id", faultIds, ""},
              {"Fault Type", "bit-mapped 1=A, 2=B, 4=C, 8=G", ""},
              {"Fault Distance", "user-defined", "10"},
              {"Fault Time", "seconds since 1970", "1", " to 42144"}}}};
        const std::vector<SingleRegisters> storage{
            {2561, 6, {{"High/Low Speed Recording Space Used", "0.0 to 100.0 %", "10"}}},
            {2817, 6, {{"Trend Recording Days Accumulated", "0 to 90 Days", "1"}}}};

        TextTable table{{{"Channel", "Address", "Value", "Scaled Up By"}}};
        for (const SingleRegisters& list : clock)
            singles(table, list);
        for (const ClassRegisters& row : measured)
            ofSlots(table, row);
        for (const SingleRegisters& list : events)
            singles(table, list);
        ofSlots(table, {PowerFactorClass, 2305, 5, {{" ", "0.0 to 1.0", "100"}}});
        for (const SingleRegisters& list : storage)
            singles(table, list);
        add("Read Holding Register (Function Code 03, 4X References)", table, true);
    }

    void singles(TextTable& table, const SingleRegisters& list) const
    {
        if (!applies(list.minimumVersion))
            return;
        int number = list.firstAddress;
        for (const Register& entry : list.registers)
            table.rows.append(
                {entry.name, address(Reference::Register, number++) + entry.suffix, entry.value, entry.scale});
    }

    void ofSlots(TextTable& table, const ClassRegisters& row) const
    {
        if (!applies(row.minimumVersion))
            return;
        int number = row.firstAddress;
        for (const ChannelSlot& slot : channelSlots(m_configuration, row.functionClass)) {
            const QString name = pointName(m_configuration, row.functionClass, slot);
            const QString unit = unitOf(row.functionClass, slot);
            for (const Register& entry : row.registers)
                table.rows.append({name + ' ' + entry.name, address(Reference::Register, number++),
                                   QString(entry.value).replace("%s", unit), entry.scale});
        }
    }

    static QString unitOf(eVoranCfgClass functionClass, const ChannelSlot& slot)
    {
        if (!slot.function)
            return functionClass == FrequencyClass ? "Hz" : "units";
        const std::optional<cScale> scale = slot.function->GetpScale();
        return scale ? scale->GetPriUnit() : slot.function->GetPriUnit();
    }

    const CVoranCfg& m_configuration;
    int m_version;
    int m_banks;
    QList<TextTable> m_tables;
};

} // namespace

QList<keelson::TextTable> modbusListing(const CVoranCfg& configuration, const CIdCfg& identification)
{
    return ModbusListing(configuration, identification).tables();
}

} // namespace zek::cfgedit
