// A block of word-wrapped text in a frame.
#pragma once

#include "toolkit/components/core/y_component.h"

#include <array>

namespace zek {

/// No setter repaints, and each ignores a value outside its range.
class YTextArea : public YComponent {
    Y_OBJECT(YTextArea, YComponent)

public:
    enum BorderStyle { Glass, Paper, Raised, Metal };
    enum Alignment { AlignLeft, AlignCenter, AlignRight };

    static constexpr std::array szFontNames = {"Tiny", "Small", "Medium", "Large"};
    static constexpr std::array szAlignNames = {"Left", "Center", "Right"};
    static constexpr std::array szBorderNames = {"Glass", "Paper", "3D", "Metal"};
    /// What the font names stand for.
    static constexpr std::array FontSizes = {10, 12, 15, 23};

    explicit YTextArea(const QString& text = {});

    void setText(const QString& text) { m_text = text; }
    const QString& getText() const { return m_text; }
    /// Adds a line feed and the text.
    void appendText(const QString& text) { m_text += '\n' + text; }
    void removeAll() { m_text.clear(); }

    /// Also sets the insets that the frame needs.
    void setBorderStyle(int style);
    int getBorderStyle() const { return m_borderStyle; }
    void setAlignment(int alignment);
    int getAlignment() const { return m_alignment; }
    /// 10 to 23. The size is kept and edited, but the text is always drawn in the label font.
    void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }

    /// The room that the text needs, which is the preferred size.
    void setTextAreaBounds(const YRect& bounds) { m_textBounds = bounds; }
    YRect getTextAreaBounds() const { return m_textBounds; }
    /// Measures the text anew.
    void updateTextArea();

    QSize getPreferredSize() const override { return m_textBounds.size(); }
    void doLayout() override;
    void paint(YGraphics& g) override;
    bool properties(QWidget* parent) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    QString m_text;
    YRect m_textBounds;
    int m_borderStyle = Paper;
    int m_fontSize = 15;
    int m_alignment = AlignLeft;
};

} // namespace zek
