// Runs a simulated recorder on the sandbox's ports, and lets a test watch it and make it misbehave.
#pragma once

#include "support/records/trend_files.h"

#include <QJsonArray>
#include <QProcess>

#include <cstdint>
#include <vector>

namespace zek::test {

struct RecorderOptions {
    /// Several recorders can run at once on 127.0.0.x.
    QString address = "127.0.0.1";
    int commVersion = 204;
    /// Its fault and swing records are served, and are the models of triggered records.
    QString recordsFolder = {};
    QString viewPassword = {};
    QString changePassword = {};
    QString servicePassword = {};
    /// Further arguments of the program; see `sim_recorder --help`.
    QStringList arguments = {};
};

/// What happens to one reply. The number is the value given with the fault.
enum class ReplyFault {
    Silent,
    Delay,          ///< By that many milliseconds.
    Split,          ///< Into two blocks, after that many bytes.
    JoinKeepAlive,  ///< In one block between two keep-alives.
    SplitKeepAlive, ///< Behind a keep-alive that is split after that many bytes.
    Short,          ///< A whole frame with only that many data bytes.
    Cut,            ///< Only that many bytes of the frame.
    Garbage,        ///< The right header and random data, from that seed.
    Noise,          ///< Random bytes only, from that seed.
    Stray,          ///< Behind an unasked frame with that many data bytes.
    Refuse,         ///< "RET " with 0; the request is not carried out.
    Close,
    Reset,
    /// The recorder stops answering anything, its connections left open, until `resume`.
    Hang,
    /// As `Hang`, once the request has been carried out: a recorder that was only slow. The reply follows `resume`.
    Late,
};

enum class DownloadFault {
    Stall,
    Cut,
    Reset,
    StallConfirmed, ///< As on a slow line: the end is confirmed while the rest is on its way. No size is announced.
    Refuse,         ///< The server answers that it cannot open the file, to fetch or to store.
    Hang,           ///< As `ReplyFault::Hang`, after that many bytes of a download, or as an upload begins.
};

struct ListedTrendFile {
    TrendFileId id;
    int size = 0;
};

struct CurrentTrend {
    QString name;
    int option = 0;
    std::uint16_t signature = 0;
};

/// A meter that the recorder measures; its key is its place in the list given to `setMeters`.
struct SimMeter {
    static constexpr int measured = 1;
    static constexpr int state = 3;

    QString name;
    int kind = measured;
    double value = 0; ///< For a state channel, 0 is clear.
    int secondaryUnit = 0;
    int primaryUnit = 0;
    int valueUnits = 1; ///< 1 secondary, 2 primary.
    double ratio = 1;
    double offset = 0;
    QString setText = "Set";
    QString clearText = "Clear";
    /// Swings a little around its value from one reading to the next.
    bool moving = false;
};

struct SimMeterGroup {
    static constexpr int generic = 1;
    static constexpr int digital = 2;
    static constexpr int analog = 3;

    QString name;
    int type = generic;
    std::vector<int> keys;
};

/// An analog, a digital and a generic group, one whose keys are all -1, and a last group "pmu"; values move.
std::pair<std::vector<SimMeter>, std::vector<SimMeterGroup>> demoMeters();

/// An analog input, as the calibration page sees it.
struct SimInput {
    static constexpr int ac = 1;
    static constexpr int dc = 2;

    QString name;
    QString units = "V";
    int kind = ac;
    double range = 150;   ///< full scale
    double nominal = 100; ///< the first default level
    double second = 0;    ///< the second default level, of DC inputs
    double baseGain = 1;
};

/// Requests are named by module and command in one text, such as "RCRDERSL". Throws when the program does not answer.
class SimRecorder {
public:
    struct Request {
        QString code;
        QByteArray data;
    };

    explicit SimRecorder(const RecorderOptions& options = {});
    ~SimRecorder();

    const QString& address() const { return m_address; }
    /// Where a path of the FTP server lies on this computer.
    QString localPath(const QString& remotePath);

    /// Without contents the record is filler, and no valid record file.
    void addRecord(std::uint32_t seconds, std::uint16_t fraction, const QByteArray& contents = {},
                   int fillerSize = 2000);
    /// As many filler records, a second apart from `firstSeconds` on, all with that fraction.
    void addFillerRecords(std::uint32_t firstSeconds, int count, std::uint16_t fraction, int fillerSize = 16);
    /// Makes a record as a fault would, and gives its name. Records lie in "/records".
    QString trigger(int kind = 1);
    /// The names, newest first.
    QStringList records();
    /// The lines of its event list, oldest first.
    QStringList events();
    /// Its event file has a heading and a rule before these lines, and a line end after the last one only if asked.
    void setEvents(const QStringList& events, bool lastLineEnded = true);
    /// From communications version 204 on. A period of two zeros is the last seven days up to now. A copy of a
    /// continuous recording among those of `recordsFolder`, restamped, is the content of each file that is cut.
    void setContinuous(int state, std::uint32_t longestSeconds, std::uint32_t start = 0, std::uint32_t end = 0);
    /// Its clock then reads that time, as seconds since 1970.
    void setClock(std::int64_t secondsSince1970);
    /// Trend directories and files: without `clearTrends`, three days of three channels lie in "/trend/".
    void clearTrends();
    void addTrendFolder(std::uint32_t stamp, int number);
    /// A listed size of 0 is the size of the contents.
    void addTrendFile(std::uint32_t stamp, int number, const TrendFileId& id, const QByteArray& contents,
                      const QString& channelName, int listedSize = 0);
    /// Files that the directory lists but that cannot be fetched, for a test of the listing alone.
    void addTrendListing(std::uint32_t stamp, int number, const std::vector<ListedTrendFile>& files);
    /// The names of the trend and trend-event files in its directories, sorted.
    QStringList trendFiles();
    void setCurrentTrends(const std::vector<CurrentTrend>& trends);
    /// What it makes when asked for today's file of that current trend, or of today's events.
    void setTodayFile(int currentIndex, const TrendFileId& id, const QByteArray& contents);
    void setTodayEvents(const TrendFileId& id, const QByteArray& contents);
    /// Makes it the master of a group with these members 2 to 4; an empty address is a member that is not there.
    void setCooperativeMembers(const QStringList& addresses);

    std::vector<Request> requests();
    QStringList requestCodes();
    /// The data of every request with that code.
    QByteArrayList requestData(const QString& code);
    /// Without the password.
    QStringList ftpCommands();
    void forgetTraffic();
    /// The connections that are open, as far as it has noticed: one that its peer has just closed may still count.
    int connectionCount();
    /// Every connection that it has accepted, open or not.
    int connectionsMade();

    /// Faults planned for one code apply to its next requests, one each.
    void planFault(const QString& code, ReplyFault fault, int value = 0);
    /// The next such request is not carried out, and its reply has these data.
    void planReply(const QString& code, const QByteArray& data);
    void planDownloadFault(const QString& fileName, DownloadFault fault, int afterBytes);
    /// As `planDownloadFault` with `Refuse` or `Hang`, for the next upload of the file alone: a download passes it by.
    void planUploadFault(const QString& fileName, DownloadFault fault);
    void setMeters(const std::vector<SimMeter>& meters, const std::vector<SimMeterGroup>& groups);
    void setMeterValue(int key, double value);
    /// The phasor names of the PMU's channels; an empty name is a channel without a source.
    void setPmuNames(const QStringList& names);
    /// Samples per second of fault records; per cycle at 60 Hz that is a sixtieth.
    void setSampleRate(int samplesPerSecond);
    /// Gives the settings a new identity, as loading a settings file would.
    void changeSettings();

    // Calibration. The table holds each input's base gain and no offset until it is loaded.
    void setInputs(const std::vector<SimInput>& inputs);
    /// Its next readings, as fractions of the range: the magnitude and the mean.
    void setUncalibratedReading(int channel, double magnitude, double mean);
    /// The loaded table: a count, then a gain and an offset each, in the order of the inputs' calibration indices,
    /// which run the other way round from the inputs.
    QByteArray calibrationTable();

    void closeConnections();
    void resetConnections();
    /// Stops, or resumes, the recorder's every thread, as a recorder that hangs and comes back. Nothing else may be
    /// asked of it while it hangs.
    void hang();
    void resume();
    /// It has stopped on a planned hang.
    bool isHanging();

    // For the utility manager's pages.
    /// Whether its clock follows an IRIG-B signal; at first it does.
    void setSynchronised(bool synchronised);

private:
    QByteArray readLine();
    QJsonValue call(const QJsonArray& request);

    QString m_address;
    QProcess m_process;
};

} // namespace zek::test
