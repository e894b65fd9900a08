// The folder "temprec", in which native records are worked on so that their originals stay whole.
#pragma once

#include "platform/core/locks.h"

#include <QStringList>

#include <optional>

namespace zek::sarvex {

/// Empties the folder when it is made and when it goes, unless another viewer of the user's uses it too.
class WorkingCopies {
public:
    /// For a viewer that runs beside the user's first: it removes only the copies that it made, and the first leaves
    /// the folder to it while it runs.
    static void shareFolder() { s_shared = true; }

    WorkingCopies();
    WorkingCopies(const WorkingCopies&) = delete;
    ~WorkingCopies();

    /// Copies a record to "<show name>.<serial>.<file name><counter>", counting on past names that are taken. Nothing
    /// when the copy cannot be made.
    std::optional<QString> make(const QString& path, const QString& showName, const QString& serial, int& counter);

private:
    void DeleteContents() const;

    static inline bool s_shared = false;

    QString m_folder;
    QStringList m_made;
    /// Held by a viewer beside the first, for as long as it works on copies.
    std::optional<NamedLock> m_sharing;
};

} // namespace zek::sarvex
