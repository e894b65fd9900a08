// A paint device that records what is painted on it as an SVG document.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace zek {

/// Unlike `QSvgGenerator` it keeps the clip, without which zoomed curves and scrolled lists would run over their
/// neighbours. A clip counts as its bounding rectangle, and every brush as a solid one.
class SvgPicture : public QPaintDevice {
public:
    SvgPicture(const QString& title, QSize size, int unitsPerInch);
    ~SvgPicture() override;

    /// Complete once the painter has ended.
    QByteArray document() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric which) const override;

private:
    class Engine;

    QSize m_size;
    int m_unitsPerInch;
    std::unique_ptr<Engine> m_engine;
};

} // namespace zek
