#include "error_handler/message_tables.h"

#include "error_handler/error_codes.h"

#include <array>

namespace zek::mishap {

namespace {

constexpr sErrorStrings general[] = {
    {1, ""},
    {2, "Could not allocate memory"},
};

constexpr sErrorStrings communications[] = {
    {129, "RAS is not installed on this computer"},
    {130, "Attempting socket communications with no connection"},
    {131, "Socket send failed"},
    {132, "Socket send timed out"},
    {133, "Socket error %s"},
    {134, "Unknown socket error %s"},
    {135, "IED returned FALSE"},
    {136, "No Communications Server Found at %s"},
    {137, "Communications Server returned error\n%s"},
    {138, "Ftp failed"},
    {139, "Could not Delete File"},
    {140, "Cancelled at user's request"},
    {141, "Could not connect - IPWorks returned %s"},
    {142, "Could not find Skiffer"},
    {143, "No database info available on IED"},
    {144, "Socket receive failed"},
    {145, "Could not communicate with IED"},
    {146, "No more remote files found"},
    {147, "No access to file"},
    {148, "Message not supported"},
    {149, "Trending has stopped"},
    {150, "Trending process is busy"},
    {151, "No file was created"},
    {152, "Memory allocation error"},
};

constexpr sErrorStrings graphics[] = {
    {129, "Can not connect data to trace "},
    {130, "Manipulatation of data failed"},
    {131, "Unable to get channel Min,Max X-axis value"},
    {132, "Unable to get channel Min,Max Y-axis value"},
    {133, "Unable to get no. of channel Samples"},
    {134, "Unable to Normalize the data values"},
    {135, "Unable to get the channel data"},
    {136, "Unable to get channel name"},
    {137, "Unable to get channel Min,Max X-axis value"},
    {138, "Can not provide requested IEDTrace service"},
    {139, "Can not provide requested Graph service"},
    {140, "Unable to set the data cursor"},
    {141, "Unable to build a dummy graph"},
    {142, "Check box control fail"},
    {143, "Scale adjust control fail"},
    {144, "Unable to create a sticky note"},
    {145, "Not possible to reconnect the Data"},
    {146, "Unable to set the overview data cursor"},
    {147, "Unable to build a graph"},
    {148, "Unable to build overview graph"},
    {149, "Can not provide requested Graph template service"},
    {150, "Can not provide requested Graph view page service"},
    {151, "Unable to build overview"},
    {152, "Can not initialize channels tree view items"},
    {153, "Can not initialize templates tree view items"},
};

constexpr sErrorStrings configuration[] = {
    {129, "Could not send configuration to IED"},   {130, "Cannot create new VORAN configuration file"},
    {132, "Cannot open VORAN configuration file"},  {133, "Cannot read VORAN configuration file"},
    {134, "Cannot write VORAN configuration file"}, {135, "VORAN configuration file invalid or incomplete"},
};

constexpr sErrorStrings recordManager[] = {
    {129, "Cannot copy file from IED"}, {130, "Cannot delete file"},       {131, "Cannot rename file"},
    {132, "Cannot write file"},         {133, "Cannot access RecordTime"},
};

constexpr sErrorStrings database[] = {
    {129, "Error in DatabaseAPI."},
    {130, "Unable to find the DataSource Path in the registry."},
    {131, "Datasource directory not found."},
    {132, "IED directory not found."},
    {133, "Record directory not found."},
    {134, "Config directory not found."},
    {135, "Fails to obtain RecordEvents."},
    {136, "Fails to obtain the RecordHeader."},
    {137, "Fails to obtain RecordName and UnitId."},
    {138, "Fails to obtain RecordTime."},
    {139, "Fails to obtain RecordId."},
    {140, "During AddRecord,Invalid Crc is encountered."},
    {141, "Invalid RecordType."},
    {142, "Fails to create a SETUP.INI file."},
    {143, "Fails to create an IED directory."},
    {146, "Fails to define the DataSource."},
    {147, "GetDataSource fails."},
    {148, "User has cancel the deletion process."},
    {149, "Fails to delete."},
    {150, "Invalid switch."},
    {151, "AddRecord failed %s."},
    {152, "Not enough disk space."},
    {153, "Set ActiveIED fails %s."},
    {154, "Write to Registry fails %s."},
    {155, "Read from Registry fails %s."},
    {156, "Add Config file fails %s."},
    {157, "User has not selected a valid active IED."},
    {158, "RenameFile fails %s."},
    {159, "Fail in GetActiveIED."},
    {160, "Fail in GetCommunicationInfo %s."},
    {161, "Fail in GetRecordList %s."},
    {162, "ActiveIEDName is an empty string."},
    {163, "SetIEDDef fails %s."},
    {164, "Failed to create an OffLine Demo IED %s."},
    {165, "Copy Config failed %s."},
};

constexpr sErrorStrings framework[] = {
    {129, "Could not create frame window"},
};

constexpr sErrorStrings calibration[] = {
    {129, "Fail in DoCal %s; user aborts the calibration process."},
    {130, "Fail in DoCal %s; user continues with other channels."},
    {131, "Error in Calibration %s."},
};

constexpr sErrorStrings captions[] = {
    {CommunicationsModule, "Communications"},
    {GraphicsModule, "Graphics"},
    {ConfigurationModule, "Configuration"},
    {RecordManagerModule, "Record Manager"},
    {DatabaseModule, "Database"},
    {FrameworkModule, "Framework"},
    {UtilityModule, "Utility"},
};

constexpr char noErrorDefined[] = "No Error Defined";

// By module.
constexpr std::array<MessageTable, 8> moduleTables{{
    {general, noErrorDefined},
    {communications, noErrorDefined},
    {graphics, noErrorDefined},
    {configuration, noErrorDefined},
    {recordManager, noErrorDefined},
    {database, noErrorDefined},
    {framework, noErrorDefined},
    {calibration, noErrorDefined},
}};

} // namespace

const MessageTable* messageTableFor(std::uint8_t module, std::uint8_t number)
{
    if (number < firstModuleError)
        return &moduleTables[GeneralModule];
    return module < moduleTables.size() ? &moduleTables[module] : nullptr;
}

const MessageTable& captionTable()
{
    static constexpr MessageTable table{captions, "Bridgedeck"};
    return table;
}

} // namespace zek::mishap
