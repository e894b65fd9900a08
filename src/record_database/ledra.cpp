#include "record_database/ledra.h"

#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/ui/commands.h"
#include "platform/ui/qt_prompts.h"
#include "record_database/dialogs/confirm_dialogs.h"
#include "record_database/dialogs/options_dialog.h"
#include "record_database/registry_settings.h"
#include "record_database/utilities.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <charconv>
#include <limits>

namespace zek::ledra {
namespace {

using automation::Parameter;
using automation::Reply;
using automation::Type;
using In = const QVariantList&;

const automation::ClassRegistration registration(libraryProgId, automation::make<cLedra>);

/// Registry texts that clients read through `RegGetValueString` must fit 127 bytes with their terminating zero.
constexpr int textReadLimit = 127;

std::optional<RegistryKey> keyOf(std::uint32_t root, const QString& key)
{
    const auto predefined = rootOf(root);
    if (!predefined)
        return std::nullopt;
    return RegistryKey(*predefined, keyPath(key));
}

Parameter text(const char* name)
{
    return {name, Type::Text};
}

Parameter number(const char* name)
{
    return {name, Type::Long};
}

/// A predefined key as clients write it: 2147483650, -2147483646 or 0x80000002.
Parameter rootParameter()
{
    return {"root", Type::Text};
}

/// Read whole, in decimal unless it opens with 0x: "010" is ten, and "2147483650x" no key.
std::uint32_t rootHandle(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    if (text.startsWith("0x", Qt::CaseInsensitive)) {
        const QByteArray digits = text.mid(2).toLatin1();
        std::uint32_t number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, 16);
        return error == std::errc() && end == digits.end() && !digits.isEmpty() ? number : 0;
    }
    const auto number = parseDecimal(text.toLatin1());
    return number && *number >= std::numeric_limits<std::int32_t>::min() &&
                   *number <= std::numeric_limits<std::uint32_t>::max()
               ? std::uint32_t(*number)
               : 0;
}

/// A call's waits for another program's lock: out of one allowance, as long as a user would wait, told on standard
/// error where no window could show them.
LockWait unattendedWait(std::shared_ptr<LockWait::Tally> tally)
{
    return {scaled(LockWait::standardPatience), {}, tellWaitUnseen, std::move(tally)};
}

Parameter output(const char* name, Type type = Type::Text)
{
    return {name, type, true};
}

/// The reply of a call that works a database on its own, without a window. Work left undone for another program's
/// lock is told by the script host's exit status, as for a batch, and by a note that names the call; a failure of
/// any other cause is the call's own result.
Reply unattended(const char* method, int result, const QString& message, const LockWait::Tally& tally)
{
    Reply reply{result, {message}};
    if (result == Failure && tally.gaveUp) {
        reply.incomplete = true;
        reply.notes.append(format("%s failed: %s", method, message));
    }
    return reply;
}

/// In a host without an icon of its own, such as the script host, the database's windows carry the database's icon.
void lendIconToHost()
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application && QThread::currentThread() == application->thread() && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(suiteIcon("record-database"));
}

} // namespace

cLedra::cLedra()
{
    lendIconToHost();
    addMethods();
}

cLedra::~cLedra() = default;

void cLedra::addMethods()
{
    addMethod({1, "ManualAddRecord", {}, [](In) {
                   prompts::show({.text = "This function is no longer supported",
                                  .caption = "Obsolete...",
                                  .icon = prompts::Icon::Information});
                   return Reply{0};
               }});
    addRegistryMethods();
    addDatabaseMethods();
    addRecordMethods();
}

void cLedra::addRegistryMethods()
{
    const auto getText = [this](In in) {
        QString data;
        const int status = RegGetValueString(rootHandle(in[0]), in[1].toString(), in[2].toString(), data);
        return Reply{status, {status == StatusSuccess ? QVariant(data) : QVariant()}};
    };
    const std::vector<Parameter> getTextParameters = {rootParameter(), text("key"), text("value"), output("data")};
    addMethod({2, "RegGetValueX", getTextParameters, getText});
    addMethod({3, "TestLong", {number("n")}, [](In in) { return Reply{TestLong(in[0].toInt())}; }});
    addMethod({4, "TestLongRef", {number("n"), output("n", Type::Long)}, [](In in) {
                   const int n = in[0].toInt() + 1;
                   return Reply{n, {n}};
               }});
    addMethod({5, "TestString", {text("text")}, [](In) { return Reply{"hello world"}; }});
    addMethod({6, "TestStringRef", {text("s"), output("s")}, [](In) {
                   return Reply{"hello world", {"string has been altered"}};
               }});
    addMethod({7, "RegSetValueString", {rootParameter(), text("key"), text("value"), text("data")}, [this](In in) {
                   return Reply{
                       RegSetValueString(rootHandle(in[0]), in[1].toString(), in[2].toString(), in[3].toString())};
               }});
    addMethod({8, "RegGetValueString", getTextParameters, getText});
    addMethod({9, "DisplaySettings", {text("record"), text("name")}, [this](In in) {
                   return Reply{DisplaySettings(in[0].toString(), in[1].toString())};
               }});
    addMethod({10, "SaveSettingsAs", {text("record"), text("name")}, [this](In in) {
                   return Reply{SaveSettingsAs(in[0].toString(), in[1].toString())};
               }});
    addMethod({11, "SetOptions", {}, [this](In) { return Reply{SetOptions()}; }});
    addMethod({12, "ManualAddRecord2", {text("fileList")}, [this](In in) {
                   return batch([&] { return Reply{ManualAddRecord2(in[0].toString())}; });
               }});
    addMethod({13, "ManualAddRecord3", {text("fileList"), output("added")}, [this](In in) {
                   return batch([&] {
                       QString added;
                       const int result = ManualAddRecord3(in[0].toString(), &added);
                       return Reply{result, {added.isEmpty() ? QVariant() : QVariant(added)}};
                   });
               }});
    addMethod({14,
               "RegSetValueString1",
               {rootParameter(), text("key"), text("value"), text("data"), {"create", Type::Short}},
               [this](In in) {
                   return Reply{RegSetValueString1(rootHandle(in[0]), in[1].toString(), in[2].toString(),
                                                   in[3].toString(), in[4].toInt() != 0)};
               }});
    addMethod({15, "GetAddRecordOptions", {output("options", Type::Long)}, [this](In) {
                   std::int32_t options = 0;
                   const int result = GetAddRecordOptions(options);
                   return Reply{result, {result ? QVariant(options) : QVariant()}};
               }});
    addMethod({16, "SetAddRecordOptions", {number("options")}, [this](In in) {
                   return Reply{SetAddRecordOptions(in[0].toInt())};
               }});
}

void cLedra::addDatabaseMethods()
{
    addMethod(
        {17,
         "AddRecord",
         {text("database"), text("record"), output("message"), {"unused1", Type::Short}, {"unused2", Type::Short}},
         [this](In in) {
             return batch([&] {
                 QString message;
                 const int result = AddRecord(in[0].toString(), in[1].toString(), &message);
                 return Reply{result, {message}};
             });
         }});
    addMethod({18, "TransferData", {text("source"), text("destination"), output("message")}, [this](In in) {
                   QString message;
                   const int result = TransferData(in[0].toString(), in[1].toString(), message);
                   return unattended("TransferData", result, message, *m_callTally);
               }});
    addMethod({19, "QuorraViewRegInit", {}, [](In) {
                   seedViewerDefaults();
                   return Reply{1};
               }});
    addMethod({20,
               "RegGetValueNum",
               {rootParameter(), text("key"), text("value"), output("data", Type::Long)},
               [this](In in) {
                   std::int32_t data = 0;
                   const int result = RegGetValueNum(rootHandle(in[0]), in[1].toString(), in[2].toString(), data);
                   return Reply{result, {data}};
               }});
    addMethod({21, "RegSetValueNum", {rootParameter(), text("key"), text("value"), number("data")}, [this](In in) {
                   return Reply{RegSetValueNum(rootHandle(in[0]), in[1].toString(), in[2].toString(), in[3].toInt())};
               }});
    addMethod({22, "ManualAddRecord4", {text("database"), text("fileList")}, [this](In in) {
                   return batch([&] { return Reply{ManualAddRecord4(in[0].toString(), in[1].toString())}; });
               }});
    addMethod({23, "ManualAddRecord5", {text("database")}, [this](In in) {
                   return batch([&] { return Reply{ManualAddRecord5(in[0].toString())}; });
               }});
    addMethod({24, "SetDatabase", {text("database")}, [this](In in) {
                   SetDatabase(in[0].toString());
                   return Reply{};
               }});
    addMethod({25, "SetRecordFile", {text("record")}, [this](In in) {
                   SetRecordFile(in[0].toString());
                   return Reply{};
               }});
    addMethod({26, "ManualAddRecord6", {}, [this](In) { return batch([this] { return Reply{ManualAddRecord6()}; }); }});
    addMethod({27,
               "InitQuorraViewDatabase",
               {text("database"), text("version"), text("message"), output("message")},
               [this](In in) {
                   QString message = in[2].toString();
                   const int result = InitQuorraViewDatabase(in[0].toString(), in[1].toString(), message);
                   return unattended("InitQuorraViewDatabase", result, message, *m_callTally);
               }});
    addMethod({28, "InitQuorraServerDatabase", {text("database"), text("version"), output("message")}, [this](In in) {
                   QString message;
                   const int result = InitQuorraServerDatabase(in[0].toString(), in[1].toString(), message);
                   return unattended("InitQuorraServerDatabase", result, message, *m_callTally);
               }});
}

void cLedra::addRecordMethods()
{
    addMethod({29, "SetRecordId", {number("id")}, [this](In in) {
                   SetRecordId(in[0].toInt());
                   return Reply{};
               }});
    addMethod({30, "TransferRecord", {text("source"), text("destination"), {"option", Type::Short}}, [this](In in) {
                   return batch([&] {
                       return Reply{TransferRecord(in[0].toString(), in[1].toString(), std::int16_t(in[2].toInt()))};
                   });
               }});
    addMethod({31, "QuorraServerRegInit", {}, [](In) {
                   seedServerDefaults();
                   return Reply{};
               }});
    addMethod({32, "FileExists", {text("path")}, [](In in) { return Reply{FileExists(in[0].toString())}; }});
    addMethod({33, "DirectoryExists", {text("path")}, [](In in) { return Reply{DirectoryExists(in[0].toString())}; }});
    addMethod({34, "DeleteFile", {text("path")}, [](In in) { return Reply{DeleteFile(in[0].toString())}; }});
    addMethod({35, "DisplaySettings2", {text("record"), text("name"), number("unused")}, [this](In in) {
                   return Reply{DisplaySettings2(in[0].toString(), in[1].toString())};
               }});
    addMethod({36, "FillTableDatabases", {text("name"), text("database"), output("message")}, [this](In in) {
                   QString message;
                   const int result = FillTableDatabases(in[0].toString(), in[1].toString(), message);
                   return unattended("FillTableDatabases", result, message, *m_callTally);
               }});
}

int cLedra::RegSetValueString(std::uint32_t root, const QString& key, const QString& value, const QString& data)
{
    return RegSetValueString1(root, key, value, data, false);
}

int cLedra::RegSetValueString1(std::uint32_t root, const QString& key, const QString& value, const QString& data,
                               bool create)
{
    const auto target = keyOf(root, key);
    if (!target)
        return StatusInvalidHandle;
    if (!target->exists() && !create)
        return StatusNotFound;
    return target->setText(value, data) ? StatusSuccess : StatusAccessDenied;
}

int cLedra::RegGetValueString(std::uint32_t root, const QString& key, const QString& value, QString& data)
{
    const auto source = keyOf(root, key);
    if (!source)
        return StatusInvalidHandle;
    const auto stored = source->exists() ? source->text(value) : std::nullopt;
    if (!stored)
        return StatusNotFound;
    if (toAnsi(*stored).size() + 1 > textReadLimit)
        return StatusMoreData;
    data = *stored;
    return StatusSuccess;
}

int cLedra::RegGetValueNum(std::uint32_t root, const QString& key, const QString& value, std::int32_t& data)
{
    data = 0;
    const auto source = keyOf(root, key);
    const auto stored = source ? source->number(value) : std::nullopt;
    if (!stored)
        return 0;
    data = std::int32_t(*stored);
    return 1;
}

int cLedra::RegSetValueNum(std::uint32_t root, const QString& key, const QString& value, std::int32_t data)
{
    const auto target = keyOf(root, key);
    return target && target->setNumber(value, std::uint32_t(data)) ? 1 : 0;
}

int cLedra::GetAddRecordOptions(std::int32_t& options)
{
    if (const auto stored = viewerProduct().number(optionsValue)) {
        options = std::int32_t(*stored);
        return 1;
    }
    if (!writeAddRecordOptions(defaultAddRecordOptions))
        return 0;
    options = std::int32_t(defaultAddRecordOptions);
    return 1;
}

int cLedra::SetAddRecordOptions(std::int32_t options)
{
    return writeAddRecordOptions(std::uint32_t(options)) ? 1 : 0;
}

int cLedra::SetOptions()
{
    // Without a screen nobody could close the dialog: the options stay as they are, as after Cancel.
    if (!canShowWindows()) {
        prompts::show({.text = "There is no screen to show the options on. They stay as they are.",
                       .caption = "Add Record Options ...",
                       .icon = prompts::Icon::Information});
        return 2;
    }
    cAddRecordOptionsDlg dialog(dialogParent());
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

std::int32_t cLedra::FileExists(const QString& path)
{
    return std::int32_t(std::min<qint64>(FileLength(path), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t cLedra::DirectoryExists(const QString& path)
{
    return IsDirectory(path) ? 1 : 0;
}

std::int32_t cLedra::DeleteFile(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || file.isDir())
        return 0;
    return QFile::remove(path) ? 1 : 0;
}

int cLedra::AddRecord(const QString& database, const QString& record, QString* message)
{
    provideDefaultDatabase(database);
    cDBBase2 engine;
    const auto tally = std::make_shared<LockWait::Tally>();
    engine.setLockWait(unattendedWait(tally));
    const short result = engine.AddRecord(database, record, nullptr, KeepSource);
    if (result == Failure && message)
        *message = engine.GetLastError();
    // A record left out for another program's lock is one that a script must hear of, as after a batch.
    m_leftSomeOut = result != Success && tally->gaveUp;
    return result;
}

std::shared_ptr<LockWait::Tally> cLedra::newCallTally()
{
    m_callTally = std::make_shared<LockWait::Tally>();
    return m_callTally;
}

int cLedra::TransferData(const QString& source, const QString& destination, QString& message)
{
    message.clear();
    return cDBBase2::CopyComments(source, destination, message, unattendedWait(newCallTally()));
}

int cLedra::InitQuorraViewDatabase(const QString& database, const QString& version, QString& message)
{
    m_databaseText = message;
    cDBBase2 engine;
    engine.setLockWait(unattendedWait(newCallTally()));
    return engine.InitViewDatabase(database, version, message);
}

int cLedra::InitQuorraServerDatabase(const QString& database, const QString& version, QString& message)
{
    message.clear();
    cDBBase2 engine;
    engine.setLockWait(unattendedWait(newCallTally()));
    return engine.InitServerDatabase(database, version, message);
}

int cLedra::FillTableDatabases(const QString& name, const QString& database, QString& message)
{
    m_databaseText = database;
    message.clear();
    return cDBBase2::FillTableDatabases(name, database, message, unattendedWait(newCallTally()));
}

bool provideDefaultDatabase(const QString& path)
{
    if (path.isEmpty() || QDir::cleanPath(path) != QDir::cleanPath(defaultViewerDatabase()) || FileLength(path) > 0)
        return true;
    const QString empty = installedEmptyDatabase();
    if (empty.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile::remove(path);
    return bool(copyFile(empty, path));
}

} // namespace zek::ledra
