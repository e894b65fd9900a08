#include "plugins/config_editor/print/dnp_listing.h"

#include "plugins/config_editor/print/channel_slots.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

using keelson::TextTable;

// Change events and their classes came with this settings version.
constexpr int withChangeEvents = 4;

struct Quantity {
    const char* name;
    const char* units; ///< "%s" stands for the function's primary unit.
    const char* scale;
};

/// Points for every slot of a class, numbered on from `firstIndex`.
struct ClassPoints {
    eVoranCfgClass functionClass;
    int firstIndex;
    int minimumVersion;
    std::vector<Quantity> quantities;
};

struct SinglePoint {
    int index;
    int minimumVersion;
    bool needsTwoGroups;
    const char* name;
};

class DnpListing {
public:
    DnpListing(const CVoranCfg& configuration, const CIdCfg& identification)
        : m_configuration(configuration), m_version(identification.settingsVersion)
    {
    }

    QList<TextTable> tables()
    {
        binaryInputs();
        binaryOutputs();
        analogInputs();
        return m_tables;
    }

private:
    bool hasChangeEvents() const { return m_version >= withChangeEvents; }
    bool applies(int minimumVersion) const { return m_version >= minimumVersion; }
    QString changeEventText(const char* text) const { return hasChangeEvents() ? QString(text) : QString(" "); }

    void heading(const QString& text) { m_tables.append(TextTable{{{text}}}); }

    /// Rows of a static and a change-event text, under the row's own caption.
    void headerTable(const std::vector<std::array<const char*, 3>>& rows)
    {
        TextTable table;
        for (const auto& [caption, staticText, changeText] : rows)
            table.rows.append({caption, staticText, changeEventText(changeText)});
        m_tables.append(table);
    }

    void binaryInputs()
    {
        heading(hasChangeEvents() ? "Binary Inputs (Obj 1, 2)" : "Binary Inputs (Obj 1)");
        headerTable({{" ", "Static Points", "Change Event Points"},
                     {"Object Group", "1", "2"},
                     {"Object Variation", "1 - Binary Input (default)", "1 - Binary Input Change without Time"},
                     {" ", "2 - Binary Input with Status", "2 - Binary Input Change with Time (default)"},
                     {" ", " ", "3 - Binary Input Change with Relative Time"},
                     {"Class", "0", "1"}});

        TextTable points{{{"Name", "Point Index", changeEventText("Change Event Class")}}};
        const QString eventClass = changeEventText("1");
        binaryPoints(points, ExternalInputClass, 0, 0, "", eventClass);
        binaryPoints(points, FaultLocatorClass, 64, 7, "Fault Information Available for ", eventClass);
        m_tables.append(points);
    }

    void binaryOutputs()
    {
        heading("Binary Outputs (Obj 10)");
        headerTable({{" ", "Static Points", "Change Event Points"},
                     {"Object Group", "10", "Not applicable"},
                     {"Object Variation", "2 - Binary Output with Status (default)", "Not applicable"},
                     {"Class", "0", "Not applicable"}});

        TextTable points{{{"Name", "Point Index", changeEventText("Change Event Class")}}};
        const QString eventClass = changeEventText("N/A");
        binaryPoints(points, LogicClass, 0, 3, "", eventClass);
        static const std::vector<SinglePoint> singles{
            {30, 4, false, "Output Contact 2"},
            {31, 4, false, "Output Contact 3"},
            {32, 4, false, "Output Contact 4"},
            {33, 4, true, "Output Contact 5"},
            {34, 4, true, "Output Contact 6"},
            {35, 4, true, "Output Contact 7"},
            {36, 4, true, "Output Contact 8"},
            {37, 6, false, "High/Low Speed Recording Active"},
            {38, 6, false, "High/Low Speed Record Space Nearly Full"},
            {39, 6, false, "Trend Recording Active"},
            {40, 6, false, "Trend Recording Alarm"},
        };
        const bool twoGroups = m_configuration.channelGroupCount() > 1;
        for (const SinglePoint& point : singles)
            if (applies(point.minimumVersion) && (twoGroups || !point.needsTwoGroups))
                points.rows.append({point.name, QString::number(point.index), eventClass});
        binaryPoints(points, FaultLocatorClass, 41, 7, "Retrieve Next Fault Information Event for ", eventClass);
        m_tables.append(points);
    }

    void binaryPoints(TextTable& points, eVoranCfgClass functionClass, int firstIndex, int minimumVersion,
                      const QString& prefix, const QString& eventClass) const
    {
        if (!applies(minimumVersion))
            return;
        int index = firstIndex;
        for (const ChannelSlot& slot : channelSlots(m_configuration, functionClass))
            points.rows.append(
                {prefix + pointName(m_configuration, functionClass, slot), QString::number(index++), eventClass});
    }

    void analogInputs()
    {
        heading(hasChangeEvents() ? "Analog Inputs (Obj 30, 32)" : "Analog Inputs (Obj 30)");
        headerTable({{" ", "Static Points", "Change Event Points"},
                     {"Object Group", "30", "32"},
                     {"Object Variation", "1 - 32-bit Analog Input", "1 - 32-bit Analog Input without Time"},
                     {" ", "2 - 16-bit Analog Input", "2 - 16-bit Analog Input without Time (default)"},
                     {" ", "3 - 32-bit Analog Input without flag", "3 - 32-bit Analog Input with Time"},
                     {" ", "4 - 16-bit Analog Input without flag (default)", "4 - 16-bit Analog Input with Time"},
                     {"Class", "0", "2"}});

        // Before change events, magnitudes were scaled up by 100.
        const char* magnitudeScale = hasChangeEvents() ? "10" : "100";
        const std::vector<ClassPoints> classes{
            {AnalogInputClass,
             0,
             0,
             {{"Magnitude", "%s", magnitudeScale},
              {"Angle", "degrees", "10"},
              {"THD", "%", "100"},
              {"SHL", "%", "100"},
              {"DC", "%s", "10"}}},
            {SummationClass, 180, 0, {{"Magnitude", "%s", "10"}, {"Angle", "degrees", "10"}}},
            {SequenceClass, 240, 0, {{"Positive", "%s", "10"}, {"Negative", "%s", "10"}, {"Zero", "%s", "10"}}},
            {WattsVarsClass, 276, 0, {{"P", "MW", "10"}, {"Q", "MVAR", "10"}, {"S", "MVA", "10"}}},
            {FrequencyClass, 330, 0, {{" ", "Hz", "100"}}},
            {ImpedanceClass, 332, 3, {{"Magnitude", "ohms", magnitudeScale}, {"Angle", "degrees", "10"}}},
            {PowerFactorClass, 368, 5, {{" ", "", "100"}}},
        };
        TextTable points{{{"Name", "Point Index", "Units", "Scale", changeEventText("Change Event Class")}}};
        const QString eventClass = changeEventText("2");
        for (const ClassPoints& row : classes)
            analogPoints(points, row, eventClass);

        if (applies(6)) {
            points.rows.append({"High/Low Speed Recording Space Used", "386", "%", "10", eventClass});
            points.rows.append({"Trend Recording Days Accumulated", "387", "Days", "1", eventClass});
        }
        analogPoints(points,
                     {FaultLocatorClass,
                      388,
                      7,
                      {{"DNP Time - High 16 Bits", "N/A", "1"},
                       {"DNP Time - Middle 16 Bits", "N/A", "1"},
                       {"DNP Time - Low 16 Bits", "N/A", "1"},
                       {"Fault Distance", "%s", "10"},
                       {"Fault Type", "N/A", "1"}}},
                     eventClass);
        m_tables.append(points);
    }

    void analogPoints(TextTable& points, const ClassPoints& row, const QString& eventClass) const
    {
        if (!applies(row.minimumVersion))
            return;
        int index = row.firstIndex;
        for (const ChannelSlot& slot : channelSlots(m_configuration, row.functionClass)) {
            const QString name = pointName(m_configuration, row.functionClass, slot);
            const QString unit = slot.function ? slot.function->GetPriUnit() : QString("User-specified");
            for (const Quantity& quantity : row.quantities)
                points.rows.append({name + ' ' + quantity.name, QString::number(index++),
                                    QString(quantity.units).replace("%s", unit), quantity.scale, eventClass});
        }
    }

    const CVoranCfg& m_configuration;
    int m_version;
    QList<TextTable> m_tables;
};

} // namespace

QList<keelson::TextTable> dnpListing(const CVoranCfg& configuration, const CIdCfg& identification)
{
    return DnpListing(configuration, identification).tables();
}

} // namespace zek::cfgedit
