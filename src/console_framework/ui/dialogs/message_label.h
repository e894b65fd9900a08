// The label that carries the message of a box.
#pragma once

#include <QLabel>

namespace zek::keelson {

/// Plain text, because messages quote file names and what a recorder answered.
inline QLabel* makeMessageLabel(const QString& text, QWidget* parent)
{
    constexpr int minimumWidth = 300;
    auto* label = new QLabel(text, parent);
    label->setObjectName("message");
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(minimumWidth);
    return label;
}

} // namespace zek::keelson
