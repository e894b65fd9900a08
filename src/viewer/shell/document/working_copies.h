// The folder "temprec", in which native records are worked on so that their originals stay whole.
#pragma once

#include "platform/core/locks.h"

#include <QStringList>

#include <optional>

namespace zek::sarvex {

/// The folder is the viewer's own, but it deletes only its working copies there: each copy that it made when it goes,
/// and when it starts alone, those that an earlier viewer left. Every copy is listed in the user's settings from its
/// making to its deletion, so that a record of the user's, whatever its name, is never taken for one. Anything else
/// stays, and is said once.
class WorkingCopies {
public:
    /// For a viewer that runs beside the user's first: it leaves the folder to the first.
    static void shareFolder() { s_shared = true; }

    WorkingCopies();
    WorkingCopies(const WorkingCopies&) = delete;
    ~WorkingCopies();

    /// Copies a record to "<show name>.<serial>.<file name><counter>", counting on past names that are taken. Nothing
    /// when the copy cannot be made.
    std::optional<QString> make(const QString& path, const QString& showName, const QString& serial, int& counter);

private:
    /// Deletes the copies that a viewer which ended without its goodbye left, while no other viewer works here.
    void removeLeftCopies() const;
    /// Tells once that the folder holds files or folders that no viewer made.
    void noteOthers() const;

    static inline bool s_shared = false;

    QString m_folder;
    QStringList m_made;
    /// Held shared by every viewer for as long as it works on copies, so that none deletes another's.
    std::optional<NamedLock> m_working;
};

} // namespace zek::sarvex
