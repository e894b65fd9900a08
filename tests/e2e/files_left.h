// What a walk through the suite leaves behind: every file read back by the reader of its kind, and nothing left of
// the programs' work in progress.
#pragma once

#include "config_model/voran_cfg.h"

#include <QStringList>

#include <memory>

namespace zek::test {

/// The configuration, read with its check word checked.
std::unique_ptr<voran::CVoranCfg> readConfiguration(const QString& path);

/// Reads every file under these folders as the programs read its kind. A file of a kind that none of them reads
/// fails the test, so that a new kind of file is not passed over unread.
void expectEveryFileReads(const QStringList& folders);

/// Fails for anything left of the programs' work in progress: entries of the temporary folder (other than those of
/// `spared`), files of the runtime folder other than locks, the viewer's working copies, and hidden or partial files
/// anywhere under `folders`.
void expectNoWorkLeftOver(const QStringList& folders, const QStringList& spared = {});

} // namespace zek::test
