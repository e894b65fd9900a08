// The small list that drops from a gate or inverter button, each choice drawn as its symbol.
#pragma once

#include <QDialog>

#include <functional>

class QListWidget;

namespace zek::cfgedit {

/// The lines of a choice text: each ends with CR LF, and a last line without one counts when it is not empty.
QStringList choiceLines(const QString& choiceText);

class cChoicePopupDlg : public QDialog {
    Q_OBJECT

public:
    using SymbolPainter = std::function<void(QPainter&, const QRect&, const QString& choice)>;

    /// `anchor` is the button's rectangle on the screen; the popup opens at its top left, one button high a choice,
    /// at most four, with a scroll bar beyond.
    cChoicePopupDlg(QWidget* parent, const QStringList& choices, const QRect& anchor, const QString& current,
                    SymbolPainter painter);

    const QString& selectedText() const { return m_selected; }
    QListWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
    QString m_selected;
};

} // namespace zek::cfgedit
