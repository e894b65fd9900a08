// The questions that filing and transfer ask the user, with their five answers.
#pragma once

#include <QString>

namespace zek::ledra {

/// Stored in the engine, a "to all" answer settles the later questions of its kind in the same batch.
enum class Answer { None = 0, Yes = 1, YesToAll = 2, No = 3, NoToAll = 4, Cancel = 5 };

class Questions {
public:
    virtual ~Questions() = default;
    /// Any of the five answers.
    virtual Answer askOverwrite(const QString& caption, const QString& text) = 0;
    /// Any answer but Cancel.
    virtual Answer askDeleteOriginal(const QString& caption, const QString& text) = 0;
};

/// The confirmation dialogs, shown on the GUI thread from whichever thread asks.
Questions& dialogQuestions();

} // namespace zek::ledra
