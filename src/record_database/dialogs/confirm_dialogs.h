// The questions of filing and transfer: replace a record that is there, and delete a source file that was filed.
#pragma once

#include "record_database/engine/questions.h"

#include <QDialog>

class QLabel;

namespace zek::ledra {

/// Five answers for the overwrite question, four (without Cancel) for the delete question. Closing the window
/// without one answers Cancel or No.
class cConfirmDlg : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Overwrite, DeleteOriginal };

    cConfirmDlg(Kind kind, const QString& caption, const QString& text, QWidget* parent = nullptr);

    /// Shows the dialog and gives the answer.
    Answer ask();

    void reject() override;

private:
    void answer(Answer given);

    Kind m_kind;
    Answer m_answer = Answer::None;
};

/// False for a program without a screen that tells its user only in text, such as the script host run without a
/// display: its questions are asked through the prompts, and its progress is reported at the end.
bool canShowWindows();

/// cOverwriteDlg and cDeleteOriginalDlg as the engine knows them.
Answer askOverwrite(const QString& caption, const QString& text);
Answer askDeleteOriginal(const QString& caption, const QString& text);

} // namespace zek::ledra
