// One line of text in a cell, with an optional marker glyph before it.
#pragma once

#include "toolkit/components/core/y_component.h"

#include <array>

class QFont;

namespace zek {

class YImage;

/// No setter repaints, and each ignores a value that is not one of its enumeration.
class YLabel : public YComponent {
    Y_OBJECT(YLabel, YComponent)

public:
    enum FillStyle { Transparent, Filled };
    enum HorizontalAlignment { AlignLeft, AlignCenter, AlignRight };
    enum VerticalAlignment { AlignTop, AlignMiddle, AlignBottom };
    enum Glyph {
        NoGlyph = -1,
        Circle,
        Square,
        Triangle,
        SolidCircle,
        SolidSquare,
        SolidTriangle,
        Crossing,
        GlyphCount
    };

    static constexpr std::array<const char*, GlyphCount> szGlyphNames = {
        "Circle", "Square", "Triangle", "Solid Circle", "Solid Square", "Solid Triangle", "Crossing"};

    /// The argument is the component's name; the text starts empty.
    explicit YLabel(const QString& name = {});
    ~YLabel() override;

    /// The font that all labels share.
    static QFont getFont();

    void setText(const QString& text) { m_text = text; }
    const QString& getText() const { return m_text; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor getTextColor() const { return m_textColor; }
    void setHorizontalAlignment(int alignment);
    int getHorizontalAlignment() const { return m_horizontalAlignment; }
    void setVerticalAlignment(int alignment);
    int getVerticalAlignment() const { return m_verticalAlignment; }
    /// Indents a text that begins with a number, so that the decimal points of such labels in one parent line up.
    void setDecimalAligned(bool on) { m_decimalAligned = on; }

    /// A transparent label has no border either.
    void setFillStyle(int style);
    int getFillStyle() const { return m_fillStyle; }
    void setBorder(bool on) { m_border = on; }
    bool isBorder() const { return m_border; }
    /// The fill while the user background is on. It is not the component's background colour.
    void setBackground(const QColor& color) { m_userColor = color; }
    QColor getBackground() const { return m_userColor; }
    void setUserBackground(bool on) { m_userBackground = on; }
    bool isUserBackground() const { return m_userBackground; }

    /// A `Glyph`: none when negative, otherwise counted modulo `GlyphCount`.
    void setImageIndex(int index);
    int getImageIndex() const { return m_imageIndex; }
    void setImageColor(const QColor& color) { m_imageColor = color; }
    QColor getImageColor() const { return m_imageColor; }
    /// Shows a hatched square in place of the glyph's shape.
    void setHatchGlyph(bool on) { m_hatchGlyph = on; }
    bool isHatchGlyph() const { return m_hatchGlyph; }
    /// The image is kept with the label but not drawn by it. A new one selects the first glyph, null none.
    void setImage(std::shared_ptr<YImage> image);
    YImage* getImage() const { return m_image.get(); }

    virtual void drawBackground(YGraphics& g) const;
    virtual void drawForeground(YGraphics& g) const;
    virtual void drawHatchGlyph(YGraphics& g, const YRect& rect, const QColor& color) const;
    virtual void drawGlyph(YGraphics& g, const YRect& rect, const QColor& color) const;

    YRect getClientRect() const override;
    QSize getMinimumSize() const override;
    void paint(YGraphics& g) override;
    void drawFocus(YGraphics& g) override;
    bool properties(QWidget* parent) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;
    QString paramString() const override;

protected:
    void setSunken(bool sunken) { m_sunken = sunken; }
    bool isSunken() const { return m_sunken; }
    /// The client rectangle, shifted where the drawing style shows a press that way.
    YRect getContentRect() const;

private:
    int decimalIndent(const YGraphics& g) const;

    QString m_text;
    std::shared_ptr<YImage> m_image;
    int m_fillStyle = Filled;
    int m_imageIndex = NoGlyph;
    int m_reservedSize = getUnitSize() * 3 / 2;
    int m_horizontalAlignment = AlignCenter;
    int m_verticalAlignment = AlignMiddle;
    QColor m_userColor = colors::white;
    QColor m_textColor = colors::black;
    QColor m_imageColor = colors::black;
    bool m_sunken = false;
    bool m_border = true;
    bool m_userBackground = false;
    bool m_hatchGlyph = false;
    bool m_decimalAligned = false;
};

} // namespace zek
