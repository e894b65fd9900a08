// Pictures of a component, for the clipboard and for files.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zek {

class YComponent;

/// On white; null for a component without area.
QImage renderImage(YComponent& component, double pixelsPerUnit = 1);
/// An SVG document; empty for a component without area.
QByteArray renderSvg(YComponent& component);

} // namespace zek
