#include "toolkit/components/widgets/y_text_area.h"

#include "toolkit/base/values/y_string.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/dialogs/y_component_dialog.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_label.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr int TextMargin = 2;
/// By border style.
constexpr int FrameWidths[] = {0, 1, 1, 2};
constexpr Qt::AlignmentFlag AlignmentFlags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

template <std::size_t Count>
QStringList listOf(const std::array<const char*, Count>& names)
{
    return {names.begin(), names.end()};
}

class TextAreaDialog : public YComponentDialog {
public:
    TextAreaDialog(QWidget* parent, YTextArea& area) : YComponentDialog(parent, area, "Text Properties"), m_area(area)
    {
        addTextEdit(TextId, "Text contained:");
        addComboBox(FontId, "Font SIze", listOf(YTextArea::szFontNames));
        addComboBox(AlignmentId, "Alignment", listOf(YTextArea::szAlignNames));
        addComboBox(StyleId, "Style", listOf(YTextArea::szBorderNames));

        const auto& sizes = YTextArea::FontSizes;
        const auto size = std::ranges::find(sizes, area.getFontSize());
        setItemText(TextId, area.getText());
        ComboSetSelection(FontId, size == sizes.end() ? 0 : static_cast<int>(size - sizes.begin()));
        ComboSetSelection(AlignmentId, area.getAlignment());
        ComboSetSelection(StyleId, area.getBorderStyle());
    }

private:
    enum Control { TextId = 1000, FontId, AlignmentId, StyleId };

    void OnOK() override
    {
        m_area.setText(YString(getItemText(TextId)).toUnix());
        m_area.setFontSize(YTextArea::FontSizes.at(ComboGetSelection(FontId)));
        m_area.setAlignment(ComboGetSelection(AlignmentId));
        m_area.setBorderStyle(ComboGetSelection(StyleId));
        m_area.updateTextArea();
        m_area.layoutAll();
        m_area.invalidate();
        YComponentDialog::OnOK();
    }

    YTextArea& m_area;
};

} // namespace

YTextArea::YTextArea(const QString& text) : m_text(text), m_textBounds(QPoint(), gridSize(6, 2))
{
    setSize(m_textBounds.size());
    setForeground(colors::midGray);
    setStretch(CornerPads);
}

void YTextArea::setBorderStyle(int style)
{
    if (style < Glass || style > Metal)
        return;
    m_borderStyle = style;
    const int width = FrameWidths[style];
    setInsets({width, width, width, width});
}

void YTextArea::setAlignment(int alignment)
{
    if (alignment < AlignLeft || alignment > AlignRight || alignment == m_alignment)
        return;
    m_alignment = alignment;
    setModified(true);
}

void YTextArea::setFontSize(int size)
{
    if (size < FontSizes.front() || size > FontSizes.back() || size == m_fontSize)
        return;
    m_fontSize = size;
    setModified(true);
}

void YTextArea::updateTextArea()
{
    // With the margins, so that the text still fits when the area is given this size.
    const QSize margins = getSize() - getClientRect().shrunk(TextMargin).size();
    m_textBounds = {getClientRect().topLeft(),
                    YGraphics::computeTextBounds(m_text, YLabel::getFont()).size() + margins};
}

void YTextArea::doLayout()
{
    // Some layouts lay their children out in turn, which would lead back here without end.
    static bool layingOutParent = false;
    YContainer* const parent = getParent();
    if (layingOutParent || !parent || parent == getCanvas())
        return;
    const QScopedValueRollback guard(layingOutParent, true);
    parent->doLayout();
}

void YTextArea::paint(YGraphics& g)
{
    const YRect client = getClientRect();
    if (m_borderStyle != Glass)
        g.fillRect(client, m_borderStyle == Paper ? getBackground() : colors::buttonFace);
    g.setColor(getForeground());
    if (m_borderStyle == Paper)
        g.drawRect(client);
    else if (m_borderStyle == Raised)
        g.draw3DRect(client, true);
    else if (m_borderStyle == Metal)
        g.drawMetalRect(client);

    g.setFont(YLabel::getFont());
    g.setColor(colors::black);
    g.drawParagraph(m_text, client.shrunk(TextMargin), AlignmentFlags[m_alignment]);
}

bool YTextArea::properties(QWidget* parent)
{
    return TextAreaDialog(parent, *this).DoModal();
}

void YTextArea::copy(const YObject& other)
{
    YComponent::copy(other);
    if (const auto* area = dynamic_cast<const YTextArea*>(&other)) {
        m_text = area->m_text;
        m_textBounds = area->m_textBounds;
        m_borderStyle = area->m_borderStyle;
        m_fontSize = area->m_fontSize;
        m_alignment = area->m_alignment;
    }
}

void YTextArea::Serialize(Archive& archive)
{
    YComponent::Serialize(archive);
    archive.ioSchema(Schema);
    if (const int size = ioValue(archive, m_fontSize); size >= FontSizes.front() && size <= FontSizes.back())
        m_fontSize = size;
    ioChoice(archive, m_borderStyle, Metal);
    ioChoice(archive, m_alignment, AlignRight);
    ioAsYString(archive, m_text);
    ioRect(archive, m_textBounds);
}

} // namespace zek
