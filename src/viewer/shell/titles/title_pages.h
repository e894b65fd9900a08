// The two pages of the title options: the view's title and the graphs' titles.
#pragma once

#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace zek::sarvex {

class FieldChooser;
struct TitleOptions;

/// The choice between a typed title and one made of fields counts at once, all else at `apply`.
class CViewTitleOptions : public QWidget {
    Q_OBJECT

public:
    explicit CViewTitleOptions(TitleOptions& options);

    void load();
    void apply();
    void SetTitleText(const QString& text);

private:
    void showMode();

    TitleOptions& m_options;
    QRadioButton* m_simple;
    QRadioButton* m_special;
    QLineEdit* m_text;
    FieldChooser* m_fields;
};

class CGraphTitleOptions : public QWidget {
    Q_OBJECT

public:
    explicit CGraphTitleOptions(TitleOptions& options);

    void load();
    void apply();

private:
    TitleOptions& m_options;
    FieldChooser* m_fields;
};

} // namespace zek::sarvex
