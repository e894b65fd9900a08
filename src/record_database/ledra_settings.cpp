// Showing and saving the relay settings that a record carries.
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "record_database/dialogs/confirm_dialogs.h"
#include "record_database/ledra.h"
#include "record_database/registry_settings.h"
#include "record_database/relay_settings_files.h"
#include "record_database/utilities.h"
#include "record_file/generic_record.h"

#include <QDir>
#include <QFileInfo>

namespace zek::ledra {
namespace {

using orsel::Product;

constexpr Milliseconds settingsProgramStart = 1s;

struct WrittenSettings {
    QString path;
    Product product = Product::Unknown;
    int settingGroup = 0;
    QString phase;
};

void informNoSettings(const QString& record)
{
    prompts::show({.text = format("The record file '%s' does not contain setting summary.  It could be an event "
                                  "record.",
                                  record),
                   .caption = "Setting Summary not Found ...",
                   .icon = prompts::Icon::Information});
}

/// Writes the settings text of an open record to `path` and seals it; false after telling the user.
bool writeSealed(orsel::cGenericRecord& file, const QString& record, const QString& path)
{
    if (!file.GetSettings(path)) {
        informNoSettings(record);
        return false;
    }
    return sealSettingsFile(path);
}

struct OpenedRecord {
    std::unique_ptr<orsel::cGenericRecord> file;
    Product product = Product::Unknown;
    orsel::sRcdIdent ident;
    orsel::sRcdTime trigger;
};

std::optional<OpenedRecord> openRecord(const QString& record, bool needsIdentity)
{
    if (FileLength(record) == 0)
        return std::nullopt;
    OpenedRecord opened{std::make_unique<orsel::cGenericRecord>("cLedra", record)};
    if (!opened.file->IsValidCRC())
        return std::nullopt;
    opened.product = opened.file->GetProductType();
    if (needsIdentity) {
        const auto ident = opened.file->GetId();
        const auto trigger = opened.file->GetTime();
        if (!ident || !trigger)
            return std::nullopt;
        opened.ident = *ident;
        opened.trigger = *trigger;
    }
    return opened;
}

/// The calls that show a settings file in its program, by model and by what the record says.
void showIn(automation::Object& program, const WrittenSettings& written, const QString& name)
{
    const int version = Profile::load(written.path).value_or(Profile()).integer("ID", "SETTINGS_VERS");
    const bool validGroup = written.settingGroup >= 1 && written.settingGroup <= 8;
    const QString& file = written.path;
    switch (written.product) {
    case Product::Kdrv:
        if (version >= 6 && validGroup)
            program.invoke(3, {file, name, written.settingGroup, 0});
        else
            program.invoke(2, {file, 0});
        break;
    case Product::Gdrv:
        if (version >= 2 && validGroup)
            program.invoke(2, {file, name, written.settingGroup, 0});
        else
            program.invoke(1, {file, 0});
        break;
    case Product::HdrvMx2:
        if (!written.phase.isEmpty() && QString("AaBbCc").contains(written.phase))
            program.invoke(2, {file, written.phase, 0});
        else
            program.invoke(1, {file, 0});
        break;
    default:
        program.invoke(1, {file, 0});
        break;
    }
}

} // namespace

std::unique_ptr<automation::Object>& cLedra::settingsDriver(Product product)
{
    return m_settingsDrivers[product];
}

int cLedra::DisplaySettings(const QString& record, const QString& name)
{
    return displaySettings(record, name, Display::Plain);
}

int cLedra::DisplaySettings2(const QString& record, const QString& name)
{
    return displaySettings(record, name, Display::StartProgram);
}

int cLedra::displaySettings(const QString& record, const QString& name, Display display)
{
    if (record.isEmpty())
        return 0;
    const QString namePart = name.isEmpty() ? QString() : QFileInfo(QString(name).replace('\\', '/')).fileName();
    auto opened = openRecord(record, namePart.isEmpty());
    if (!opened)
        return 0;
    const QString folder = privateTemporaryFolder();
    if (!IsDirectory(folder))
        return 0;
    WrittenSettings written{
        joinPath(folder, settingsFileName(namePart, opened->ident, opened->trigger, opened->product, true)),
        opened->product};
    if (!writeSealed(*opened->file, record, written.path))
        return 0;
    if (const auto header = opened->file->GetRcdHeader())
        written.settingGroup = header->settingGroup;
    written.phase = opened->file->GetPhase().value_or(QString());
    opened->file.reset();

    if (written.product == Product::Voran) {
        prompts::show({.text = "At present, The tool to display the Setting Summary of VORAN record is not yet "
                               "supported",
                       .caption = "Feature not yet available ...",
                       .icon = prompts::Icon::Information});
        return 0;
    }
    const SettingsProgram* program = settingsProgramOf(written.product);
    if (!program)
        return 0;
    if (!RegistryKey::machine(program->installationKey).text("Version")) {
        prompts::show(
            {.text = program->notInstalled, .caption = "Information ...", .icon = prompts::Icon::Information});
        return 0;
    }
    if (display == Display::StartProgram && !LaunchSettingsProgram(written.product))
        return 0;
    auto& driver = settingsDriver(written.product);
    try {
        if (!driver)
            driver = automation::create(program->progId());
        showIn(*driver, written, namePart);
    } catch (const std::exception&) {
        driver.reset();
    }
    return 1;
}

bool cLedra::LaunchSettingsProgram(Product product)
{
    const SettingsProgram* program = settingsProgramOf(product);
    if (!program)
        return false;
    const auto folder = RegistryKey::machine(program->installationKey).text("Path");
    if (!folder) {
        prompts::show({.text = format("Unable to obtain the value of '(Default)' under the key 'HKEY_CLASSES_ROOT\\%s'",
                                      program->installationKey),
                       .caption = "Failure ...",
                       .icon = prompts::Icon::Information});
        return false;
    }
    try {
        if (automation::connectRunning(program->progId()))
            return true;
    } catch (const automation::NoAnswer& error) {
        prompts::error(error.text());
        return false;
    }
    const QString executable = joinPath(joinPath(*folder, "bin"), program->executable);
    if (const QString fault = settingProgramFault(executable); !fault.isEmpty()) {
        prompts::error(format("%s is not started: %s.", executable, fault));
        return false;
    }
    startDetached(executable, {"-D"});
    pause(settingsProgramStart, UserInput::Hold);
    return true;
}

int cLedra::SaveSettingsAs(const QString& record, const QString& name)
{
    auto opened = openRecord(record, name.isEmpty());
    if (!opened)
        return 0;
    const QString folder = rememberedFolder(lastSettingsFolderValue, documentsFolder());
    if (!IsDirectory(folder) && !QDir().mkpath(folder))
        return 0;
    // Without a screen nobody could name the file, and a caller must not take that for a Cancel.
    if (!canShowWindows()) {
        prompts::error("There is no screen to ask where to save the settings on; they were not saved.");
        return 0;
    }
    const QString fileName = settingsFileName(name, opened->ident, opened->trigger, opened->product, false);
    const QString extension = settingsExtension(opened->product);
    const QString chosen = prompts::askPath({.kind = prompts::FileRequest::Kind::Save,
                                             .caption = "Save As...",
                                             .initialPath = joinPath(folder, fileName),
                                             .filter = settingsFilter(opened->product),
                                             .defaultExtension = extension.mid(1)});
    if (chosen.isEmpty())
        return 1;
    libraryClassKey().setText(lastSettingsFolderValue, QFileInfo(chosen).absolutePath());
    return writeSealed(*opened->file, record, chosen) ? 1 : 0;
}

} // namespace zek::ledra
