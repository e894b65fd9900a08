// The relay settings that a record carries, written as a settings file of the relay's own kind.
#pragma once

#include "record_file/format/record_header.h"

#include <QString>

#include <optional>

namespace zek::ledra {

/// The settings program of one relay model, which the installation of that program describes.
struct SettingsProgram {
    orsel::Product product;
    const char* model;
    /// Under the machine's root; its "Version" says that the program is installed, its "Path" where.
    const char* installationKey;
    const char* notInstalled;
    const char* defaultProgId;
    const char* executable;

    /// The installation's own ProgID ("ProgID" of its key), or the usual one.
    QString progId() const;
};

const SettingsProgram* settingsProgramOf(orsel::Product product);

/// ".kqs" and the like; ".xxx" for a record of no known product.
QString settingsExtension(orsel::Product product);
/// "K-DRV Settings (*.kqs);;All Files (*)".
QString settingsFilter(orsel::Product product);

/// The settings file's name for a record: the name given, with the product's extension; without a name, the unit
/// name and the trigger time. Safe to join to a folder.
QString settingsFileName(const QString& name, const orsel::sRcdIdent& ident, const orsel::sRcdTime& trigger,
                         orsel::Product product, bool addExtension);

/// Replaces the first line of a settings file by its check word: four upper-case hexadecimal digits of the CRC-16
/// of everything after them and the line feed. False when the file cannot be rewritten.
bool sealSettingsFile(const QString& path);

} // namespace zek::ledra
