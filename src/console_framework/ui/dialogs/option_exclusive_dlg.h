// A choice of one among up to four options.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"

class QButtonGroup;
class QLabel;

namespace zek::keelson {

/// The message and each option appear only once they have a text.
class cOptionExclusiveDlg : public ModalDialog {
    Q_OBJECT

public:
    explicit cOptionExclusiveDlg(QWidget* parent = nullptr);

    void SetDlgTitle(const QString& title) { setWindowTitle(title); }
    void SetMessage(const QString& message);
    void SetOption1Text(const QString& text) { setOptionText(0, text); }
    void SetOption2Text(const QString& text) { setOptionText(1, text); }
    void SetOption3Text(const QString& text) { setOptionText(2, text); }
    void SetOption4Text(const QString& text) { setOptionText(3, text); }

    /// False, and no change, for an index outside 0 to 3.
    bool SetDefaultOption(int index);
    /// The option confirmed with OK; 0 until then.
    int GetSelectedOption() const { return m_selected; }

    void accept() override;

private:
    void setOptionText(int index, const QString& text);

    QLabel* m_message;
    QButtonGroup* m_options;
    int m_selected = 0;
};

} // namespace zek::keelson
