// The base of the edit fields that take only certain characters from the keyboard.
#pragma once

#include <QLineEdit>

namespace zek::keelson {

class FilteredEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class Exchange { Load, Save };

    /// Marks the field as ready for use.
    void Init() { m_initialised = true; }
    bool isInitialised() const { return m_initialised; }

    void SetLimitText(int length) { setMaxLength(length); }
    /// Load shows `value`; Save stores the field's text in it.
    void DDX_Text(Exchange direction, QString& value);

protected:
    FilteredEdit(int maximumLength, QWidget* parent);

    /// `before` is the text to the left of the place where the character would go.
    virtual bool accepts(QChar character, QStringView before) const = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_initialised = false;
};

} // namespace zek::keelson
