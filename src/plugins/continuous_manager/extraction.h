// Cutting a period out of the recorder's continuous recording into local files, and erasing what it holds.
#pragma once

#include "plugins/continuous_manager/retention.h"

namespace zek::longtape {

/// What became of a request for a period; each failure has been told to the user.
struct Extraction {
    /// The local files that this request stored, each of which arrived whole.
    QStringList stored;
    /// The request reached the fetch, so the folder may have changed.
    bool fetched = false;
};

/// Reads the status again, checks the fields against it, has the recorder make the files and fetches them into the
/// records folder. A local recording is replaced only by a file that arrived whole in this fetch.
Extraction extractPeriod(linkwell::cCDR& service, const RequestFields& fields, const QString& recordsFolder);

/// The fetch alone, for an answer with files. Its names must be bare file names.
Extraction storeRecordings(linkwell::cCDR& service, const linkwell::sICCdrData& answer, int minutes,
                           const QString& recordsFolder);

/// Asks first; true when the recorder has erased its data.
bool eraseRecording(linkwell::cCDR& service);

} // namespace zek::longtape
