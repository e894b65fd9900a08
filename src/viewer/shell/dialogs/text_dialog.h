// A modal dialog that asks for one line of text.
#pragma once

#include <QDialog>

class QLineEdit;

namespace zek::sarvex {

class TextDialog : public QDialog {
    Q_OBJECT

public:
    TextDialog(const QString& caption, const QString& label, const QString& text, int maxLength, QWidget* parent);

    QString text() const;

private:
    QLineEdit* m_edit;
};

} // namespace zek::sarvex
