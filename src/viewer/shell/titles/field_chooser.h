// Two lists, between which the user moves the fields of a title.
#pragma once

#include "viewer/shell/titles/title_options.h"

#include <QWidget>

#include <span>

class QListWidget;
class QPushButton;

namespace zek::sarvex {

class FieldChooser : public QWidget {
    Q_OBJECT

public:
    /// A field without a bit is always chosen, comes first and counts towards the limit.
    struct Field {
        const char* text;
        std::uint32_t bit;
    };

    /// The table of fields is borrowed.
    FieldChooser(std::span<const Field> fields, int limit, const QString& note);

    void setChoice(std::uint32_t bits, const TitleOrder& order);
    std::uint32_t bits() const;
    TitleOrder order() const;

private:
    void add();
    void remove();
    void append(std::uint32_t bit);
    std::uint32_t bitAt(int row) const;
    bool canAdd() const;
    bool canRemove() const;
    void updateButtons();

    std::span<const Field> m_fields;
    int m_limit;
    QListWidget* m_options;
    QListWidget* m_chosen;
    QPushButton* m_add;
    QPushButton* m_remove;
};

} // namespace zek::sarvex
