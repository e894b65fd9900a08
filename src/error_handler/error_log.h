// The error log: a ring of entries of one size behind a small header, shared by all processes.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace zek::mishap {

/// Its text is what the user is told: the error whose entry could not be written, when there is one, and the log's
/// failure beside it.
struct LogFailure : std::runtime_error {
    explicit LogFailure(const QString& path, const QString& report = {})
        : std::runtime_error(compose(path, report).toStdString()), m_path(path)
    {
    }

    const QString& path() const { return m_path; }

    /// What the user is told of the log.
    static QString describe(const QString& path)
    {
        return QStringLiteral("The error log at %1 cannot be written.").arg(path);
    }

private:
    static QString compose(const QString& path, const QString& report)
    {
        return report.isEmpty() ? describe(path) : report + "\n\n" + describe(path);
    }

    QString m_path;
};

/// Each operation holds the log's lock from start to end, and throws `LogFailure` when it fails.
/// A file whose header makes no sense is started again.
class cErrorLog {
public:
    static constexpr int maxCapacity = 100;
    /// The width of an entry's text, with its terminator.
    static constexpr int textSize = 256;

    cErrorLog(QString path, int entrySize) : m_path(std::move(path)), m_entrySize(entrySize) {}

    /// Overwrites the oldest entry once the ring is full.
    void Append(const QByteArray& entry) const;
    /// Rewrites the log with its newest entries.
    void setCapacity(int capacity) const;

private:
    QString m_path;
    int m_entrySize;
};

} // namespace zek::mishap
