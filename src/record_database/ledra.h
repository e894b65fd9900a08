// "ZEK.Ledra.cLedra": the record database as other programs and scripts use it.
#pragma once

#include "platform/core/automation/automation.h"
#include "record_database/dialogs/progress_dialog.h"
#include "record_file/format/record_header.h"

#include <QStringList>

#include <map>
#include <memory>

namespace zek::ledra {

/// Every method that needs the database makes an engine for the call; nothing stays open between calls. Results are
/// those of the methods' callers: 1 and 0, or system status codes for the registry, as each says.
class cLedra : public automation::Object {
public:
    cLedra();
    ~cLedra() override;

    static std::int32_t TestLong(std::int32_t n) { return n + 1; }

    // The registry, for clients without access of their own; `root` is 0x80000000 to 0x80000002.
    int RegSetValueString(std::uint32_t root, const QString& key, const QString& value, const QString& data);
    int RegSetValueString1(std::uint32_t root, const QString& key, const QString& value, const QString& data,
                           bool create);
    /// 0 and the text, or the status; values of 127 bytes or more give the more-data status.
    int RegGetValueString(std::uint32_t root, const QString& key, const QString& value, QString& data);
    int RegGetValueNum(std::uint32_t root, const QString& key, const QString& value, std::int32_t& data);
    int RegSetValueNum(std::uint32_t root, const QString& key, const QString& value, std::int32_t data);
    int GetAddRecordOptions(std::int32_t& options);
    int SetAddRecordOptions(std::int32_t options);
    int SetOptions();

    // Files.
    static std::int32_t FileExists(const QString& path);
    static std::int32_t DirectoryExists(const QString& path);
    static std::int32_t DeleteFile(const QString& path);

    // Filing and transfer.
    int AddRecord(const QString& database, const QString& record, QString* message);
    int TransferData(const QString& source, const QString& destination, QString& message);
    int InitQuorraViewDatabase(const QString& database, const QString& version, QString& message);
    int InitQuorraServerDatabase(const QString& database, const QString& version, QString& message);
    int FillTableDatabases(const QString& name, const QString& database, QString& message);

    void SetDatabase(const QString& database);
    void SetRecordFile(const QString& record);
    void SetRecordId(std::int32_t id);
    int ManualAddRecord2(const QString& fileList);
    int ManualAddRecord3(const QString& fileList, QString* added);
    int ManualAddRecord4(const QString& database, const QString& fileList);
    int ManualAddRecord5(const QString& database);
    int ManualAddRecord6();
    int TransferRecord(const QString& source, const QString& destination, std::int16_t option);

    // Relay settings.
    int DisplaySettings(const QString& record, const QString& name);
    int DisplaySettings2(const QString& record, const QString& name);
    int SaveSettingsAs(const QString& record, const QString& name);

    /// The viewer product's database: the one that an administrator has named in the machine's settings, else the
    /// user's own default, laid out when it is missing. Empty, after telling the user why, when it cannot be opened.
    QString GetViewDatabasePath();
    /// Hands at most ten copies to the viewer.
    bool LaunchViewer(const QStringList& copies);
    /// Whether the relay model's settings program runs, found or started.
    bool LaunchSettingsProgram(orsel::Product product);

private:
    enum class Queue { FileList, Dialog, Queued };
    enum class Display { Plain, StartProgram };

    void addMethods();
    void addRegistryMethods();
    void addDatabaseMethods();
    void addRecordMethods();
    int runAdd(const QString& database, bool readOptions, bool handToViewer, QStringList* copies);
    /// The reply of a call that may run a batch, which says whether the run left records out.
    template <class Call>
    automation::Reply batch(Call call)
    {
        m_leftSomeOut = false;
        automation::Reply reply = call();
        reply.incomplete = m_leftSomeOut;
        return reply;
    }
    /// A new tally for the waits of a call that works a database on its own, kept for its reply.
    std::shared_ptr<LockWait::Tally> newCallTally();
    int displaySettings(const QString& record, const QString& name, Display display);
    std::unique_ptr<automation::Object>& settingsDriver(orsel::Product product);

    cAddRecordDlg m_addDialog;
    cTransferRecordDlg m_transferDialog;
    std::unique_ptr<automation::Object> m_viewer;
    std::map<orsel::Product, std::unique_ptr<automation::Object>> m_settingsDrivers;
    QString m_databaseText;
    bool m_leftSomeOut = false; ///< by the last batch
    /// What the waits of the last call that works a database on its own have spent.
    std::shared_ptr<LockWait::Tally> m_callTally = std::make_shared<LockWait::Tally>();
};

/// Queues the paths of a list in which each is followed by a line feed; an empty line ends it.
void queueFileList(const QString& fileList);

/// When `path` is where the viewer product's database belongs by default and nothing is there, lays the installed
/// empty database there. False when it should and cannot.
bool provideDefaultDatabase(const QString& path);

} // namespace zek::ledra
