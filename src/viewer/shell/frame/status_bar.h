// The main window's status bar: a message pane and an indicator pane.
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace zek::sarvex {

class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int messagePane = 0;
    /// Tells whether values are primary or secondary.
    static constexpr int indicatorPane = 1;

    explicit StatusBar(QWidget* parent = nullptr);

    void SetPaneText(int pane, const QString& text);
    QString GetPaneText(int pane) const;
    /// Null when there is no such pane.
    QLabel* paneLabel(int pane) const;

private:
    std::array<QLabel*, 2> m_panes;
};

} // namespace zek::sarvex
