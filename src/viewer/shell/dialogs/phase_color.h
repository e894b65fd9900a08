// Asks for the colours of the three voltages and the three currents.
#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;

namespace zek {
class Document;
}

namespace zek::sarvex {

class CColorPickerCB;

/// OK changes the settings and tells the document's views.
class CPhaseColor : public QDialog {
    Q_OBJECT

public:
    CPhaseColor(Document& document, QWidget* parent);

    void accept() override;

private:
    Document& m_document;
    std::vector<CColorPickerCB*> m_pickers;
    QCheckBox* m_applyToAll;
};

} // namespace zek::sarvex
