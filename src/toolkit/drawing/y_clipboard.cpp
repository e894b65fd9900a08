#include "toolkit/drawing/y_clipboard.h"

#include "platform/core/prompts.h"
#include "toolkit/drawing/picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zek {
namespace {

/// By `YClipboard::Format`.
constexpr std::array textTypes{"text/rtf", "text/csv", "text/plain"};
constexpr const char* svgType = "image/svg+xml";

std::optional<QByteArray> bytesOf(YClipboard::Format format)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const char* type = textTypes[static_cast<std::size_t>(format)];
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return data->data(type);
}

bool publish(std::unique_ptr<QMimeData> data)
{
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

/// Null for a component without area.
std::unique_ptr<QMimeData> withImageOf(YComponent& component)
{
    const QImage image = renderImage(component, qGuiApp->devicePixelRatio());
    if (image.isNull())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    return data;
}

} // namespace

bool YClipboard::setData(const QString& text)
{
    const prompts::WaitCursor waiting;
    const QByteArray bytes = text.toUtf8();
    auto data = std::make_unique<QMimeData>();
    for (const char* type : textTypes)
        data->setData(type, bytes);
    return publish(std::move(data));
}

std::optional<QString> YClipboard::getData(Format format)
{
    const prompts::WaitCursor waiting;
    const auto bytes = bytesOf(format);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

std::optional<qsizetype> YClipboard::getDataLength(Format format)
{
    const auto bytes = bytesOf(format);
    return bytes ? std::optional(bytes->size()) : std::nullopt;
}

bool YClipboard::setBitmap(YComponent& component)
{
    auto data = withImageOf(component);
    return data && publish(std::move(data));
}

bool YClipboard::setMetaFile(YComponent& component)
{
    auto data = withImageOf(component);
    if (!data)
        return false;
    data->setData(svgType, renderSvg(component));
    return publish(std::move(data));
}

} // namespace zek
