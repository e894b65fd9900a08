// A number edit of the scaling dialogs that gives back exactly the value it was shown with until the user types.
#pragma once

#include <QString>

class QLineEdit;

namespace zek::cfgedit {

class ScaleField {
public:
    ScaleField(QLineEdit* edit, int shortDigits) : m_edit(edit), m_shortDigits(shortDigits) {}

    /// Shows the value in the field's short form, or with seven digits where the short form would change it.
    void show(float value);
    /// The value shown, or the number typed since.
    float value() const;
    bool isEmpty() const;
    bool isTyped() const;
    QLineEdit* edit() const { return m_edit; }

private:
    QLineEdit* m_edit;
    int m_shortDigits;
    float m_value = 0;
    QString m_shown;
};

} // namespace zek::cfgedit
