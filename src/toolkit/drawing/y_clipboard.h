// Puts text and pictures of components on the desktop's clipboard, and reads text back.
#pragma once

#include <QString>

#include <optional>

namespace zek {

class YComponent;

class YClipboard {
public:
    /// Text goes out under all three, so that each program picks the richest one it knows.
    enum class Format { RichText, Csv, Text };

    static bool setData(const QString& text);
    /// Nothing when the clipboard holds no data of that format.
    static std::optional<QString> getData(Format format = Format::Text);
    /// In bytes.
    static std::optional<qsizetype> getDataLength(Format format);

    /// A pixel picture of the component. False when nothing reached the clipboard.
    static bool setBitmap(YComponent& component);
    /// An SVG picture of the component, with a pixel picture for programs that take no SVG.
    static bool setMetaFile(YComponent& component);
};

} // namespace zek
