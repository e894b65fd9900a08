// What the right pane shows while there is no view: how to get one.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zek::sarvex {

class EmptyPane : public QWidget {
    Q_OBJECT

public:
    enum class Situation { NoRecord, NoView, NoGraphs, AutoMode };

    explicit EmptyPane(QWidget* parent = nullptr);

    void setSituation(Situation situation);

signals:
    void importRequested();
    void graphsRequested();

private:
    QLabel* m_heading;
    QLabel* m_advice;
    QPushButton* m_import;
    QPushButton* m_showGraphs;
};

} // namespace zek::sarvex
