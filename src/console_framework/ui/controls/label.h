// A label with colours and a font of its own, which can flash and act as a link.
#pragma once

#include <QLabel>
#include <QTimer>

#include <optional>

namespace zek::keelson {

/// The setters return the label, so that calls can be chained.
class CLabel : public QLabel {
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

    CLabel& SetText(const QString& text);
    CLabel& SetTextColor(const QColor& color);
    CLabel& SetBkColor(const QColor& color);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontUnderline(bool underline);
    CLabel& SetFontItalic(bool italic);
    /// The height of the characters in pixels.
    CLabel& SetFontSize(int height);
    CLabel& SetFontName(const QString& family);
    CLabel& SetSunken(bool sunken);
    CLabel& SetBorder(bool border);

    /// Each of the two first stops any flashing that is running.
    CLabel& FlashText(bool on);
    CLabel& FlashBackground(bool on);

    /// A click on a link hands the label's text to the desktop to open.
    CLabel& SetLink(bool link);
    CLabel& SetLinkCursor(const QCursor& cursor);

    /// Puts a new label, owned by `parent`, in the place of its child `name`, with that control's name
    /// and text and inset by `dx` and `dy`, and destroys the control. Null when there is no such child.
    static CLabel* SubclassFromCWnd(QWidget& parent, const QString& name, int dx = 0, int dy = 0);
    static CLabel* BoldFromStatic(QWidget& parent, const QString& name, int dx = 0, int dy = 0);
    static CLabel* UnderlineFromStatic(QWidget& parent, const QString& name, int dx = 0, int dy = 0);
    static CLabel* BoldFromEdit(QWidget& parent, const QString& name);
    static CLabel* BoldFromCombo(QWidget& parent, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Flash { None, Text, Background };

    template <typename Argument, typename Value>
    CLabel& changeFont(void (QFont::*setter)(Argument), const Value& value);
    CLabel& setFlash(Flash flash);
    CLabel& updateFrame();

    std::optional<QColor> m_background;
    QTimer m_flashTimer;
    Flash m_flash = Flash::None;
    bool m_flashedOff = false;
    bool m_sunken = false;
    bool m_border = false;
    bool m_link = false;
};

} // namespace zek::keelson
