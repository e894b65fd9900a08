// The question put before a file that was read only in part is written or sent: what was not read goes out as defaults.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zek::prompts {

/// What a reader left out of a file.
struct ReadInPart {
    /// How the question names the file: "This configuration".
    QString subject;
    /// The section at which the reading stopped.
    std::optional<QString> stoppedAt;
    /// Each value that was not read, named as the reader told it.
    QStringList values;
    /// Each key that the reader does not know, named as it told it.
    QStringList keys;
    /// Each key or section given a second time, of which only one is kept, named as the reader told it.
    QStringList repeated;

    bool isEmpty() const { return !stoppedAt && values.isEmpty() && keys.isEmpty() && repeated.isEmpty(); }
};

/// Asks whether to write or send all the same, with No the default; true for Yes. `consequence` leads the sentence
/// "... default values in place of ...", as "Saving it now writes". Where nobody can answer, the answer is No.
bool confirmReadInPart(const ReadInPart& what, const QString& consequence, const QString& question,
                       const QString& caption);

} // namespace zek::prompts
