// The dialog that edits the options word of adding records.
#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QRadioButton;

namespace zek::ledra {

/// Opens on the stored word (2 when there is none, which is then written); OK stores one of the three delete
/// choices and the viewer bit, and drops every other bit.
class cAddRecordOptionsDlg : public QDialog {
    Q_OBJECT

public:
    explicit cAddRecordOptionsDlg(QWidget* parent = nullptr);

    std::uint32_t options() const { return m_options; }
    void accept() override;

private:
    void saveControls();

    QCheckBox* m_launchViewer;
    QRadioButton* m_alwaysDelete;
    QRadioButton* m_neverDelete;
    QRadioButton* m_promptDelete;
    std::uint32_t m_options = 0;
};

} // namespace zek::ledra
