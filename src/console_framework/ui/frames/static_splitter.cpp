#include "console_framework/ui/frames/static_splitter.h"

#include <QPainter>

namespace zek::keelson {

namespace {

class FixedBar : public QSplitterHandle {
public:
    explicit FixedBar(QSplitter& splitter) : QSplitterHandle(splitter.orientation(), &splitter)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setEnabled(false);
        unsetCursor();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(contentsRect(), palette().mid()); }
};

} // namespace

cStaticSplitter::cStaticSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setHandleWidth(1);
}

QSplitterHandle* cStaticSplitter::createHandle()
{
    return new FixedBar(*this);
}

} // namespace zek::keelson
