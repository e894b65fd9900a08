#include "record_database/relay_settings_files.h"

#include "platform/core/crc.h"
#include "platform/core/files.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "record_database/utilities.h"

#include <QFileInfo>

#include <array>

namespace zek::ledra {
namespace {

using orsel::Product;

const std::array programs = {
    SettingsProgram{Product::Kdrv, "K-DRV", "Software\\ZEK\\K-DRV Draftwell Settings",
                    "To view Setting Summary, you will have to install ZEK K-DRV Draftwell Setting",
                    "ZEK.Draftwell.KDRV", "kdrv-settings"},
    SettingsProgram{Product::Sdrv, "S-DRV", "Software\\ZEK\\S-DRV Draftwell Settings",
                    "To view Setting Summary, you will have to install ZEK S-DRV Draftwell Setting v3.1 or newer",
                    "ZEK.Draftwell.SDRV", "sdrv-settings"},
    SettingsProgram{Product::Gdrv, "G-DRV", "Software\\ZEK\\G-DRV Draftwell Settings",
                    "To view Setting Summary, you will have to install ZEK G-DRV Draftwell Setting",
                    "ZEK.Draftwell.GDRV", "gdrv-settings"},
    SettingsProgram{Product::Hdrv, "H-DRV", "Software\\ZEK\\H-DRV Draftwell Settings",
                    "To view Setting Summary, you will have to install ZEK H-DRV Draftwell Setting",
                    "ZEK.Draftwell.HDRV", "hdrv-settings"},
    SettingsProgram{Product::HdrvMx2, "H-DRV MX2", "Software\\ZEK\\H-DRV MX2 Draftwell Settings",
                    "To view Setting Summary, you will have to install ZEK H-DRV MX2 Draftwell Setting",
                    "ZEK.Draftwell.HDRVMX2", "hdrv-mx2-settings"},
};

struct Extension {
    Product product;
    const char* extension;
    const char* filter;
};

const std::array extensions = {
    Extension{Product::Unknown, ".xxx", nullptr},
    Extension{Product::Voran, ".vrs", "VORAN Settings (*.vrs)"},
    Extension{Product::Kdrv, ".kqs", "K-DRV Settings (*.kqs)"},
    Extension{Product::Sdrv, ".sqs", "S-DRV Settings (*.sqs)"},
    Extension{Product::Gdrv, ".gqs", "G-DRV Settings (*.gqs)"},
    Extension{Product::Hdrv, ".hqs", "H-DRV Settings (*.hqs)"},
    Extension{Product(6), ".mqs", nullptr},
    Extension{Product::HdrvMx2, ".hq1", "H-DRV MX2 Settings (*.hq1)"},
};

const Extension* extensionOf(Product product)
{
    const auto found = std::ranges::find(extensions, product, &Extension::product);
    return found == extensions.end() ? nullptr : &*found;
}

} // namespace

QString SettingsProgram::progId() const
{
    return RegistryKey::machine(installationKey).text("ProgID").value_or(defaultProgId);
}

const SettingsProgram* settingsProgramOf(Product product)
{
    const auto found = std::ranges::find(programs, product, &SettingsProgram::product);
    return found == programs.end() ? nullptr : &*found;
}

QString settingsExtension(Product product)
{
    const Extension* found = extensionOf(product);
    return found ? found->extension : QString();
}

QString settingsFilter(Product product)
{
    const Extension* found = extensionOf(product);
    return found && found->filter ? QString(found->filter) + ";;All Files (*)" : QString("All Files (*)");
}

QString settingsFileName(const QString& name, const orsel::sRcdIdent& ident, const orsel::sRcdTime& trigger,
                         Product product, bool addExtension)
{
    const QString extension = settingsExtension(product);
    if (name.isEmpty()) {
        const QString stem = FormatRecordTime(ident.unitId, TimeStamp::of(trigger));
        return storeComponent(addExtension ? stem + extension : stem);
    }
    const QString bare = storeComponent(QFileInfo(QString(name).replace('\\', '/')).fileName());
    if (extension.isEmpty() || hasExtension(bare, extension))
        return bare;
    return withExtension(bare, extension);
}

bool sealSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray contents = file.readAll();
    if (contents.size() < 5)
        contents.resize(5, ' ');
    const QByteArray body = contents.mid(5);
    const QByteArray word = format("%4.4X\n", crc16(body)).toLatin1();
    return file.seek(0) && file.write(word) == word.size() && file.seek(5) && file.write(body) == body.size() &&
           file.flush();
}

} // namespace zek::ledra
