// A patch in a dialog that shows a colour.
#pragma once

#include <QWidget>

namespace zek {

class YColorSwatch : public QWidget {
    Q_OBJECT

public:
    explicit YColorSwatch(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor getColor() const { return m_color; }
    /// Lets the user pick another colour.
    void choose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
};

} // namespace zek
