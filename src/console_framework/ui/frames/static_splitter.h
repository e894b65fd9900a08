// A splitter whose bars cannot be dragged.
#pragma once

#include <QSplitter>

namespace zek::keelson {

/// Stacks its panes from top to bottom; their owner decides the heights.
class cStaticSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit cStaticSplitter(QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace zek::keelson
