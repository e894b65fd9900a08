// Edit boxes that show numbers rounded and yet give back the exact value while they are left alone.
#pragma once

#include <QString>

#include <map>

namespace zek {

class YDialog;

class NumberFields {
public:
    explicit NumberFields(YDialog& dialog) : m_dialog(dialog) {}

    /// Fills the control, printf-style; it stays blank for a NaN.
    void show(int id, double value, const char* pattern = "%.3f");
    bool isEdited(int id) const;
    /// The value shown, or else the number that the edited text starts with (0 when there is none).
    double read(int id) const;
    /// Whether an edited field holds a text that is no number, which its dialog then says, keeping the typing.
    bool refusesTyping() const;

private:
    struct Shown {
        double value;
        QString text;
    };

    YDialog& m_dialog;
    std::map<int, Shown> m_shown;
};

} // namespace zek
