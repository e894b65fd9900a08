#include "console_framework/ui/controls/label.h"

#include "platform/core/desktop.h"

#include <QComboBox>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace zek::keelson {

namespace {

constexpr int flashIntervalMs = 500;

CLabel* embolden(CLabel* label)
{
    return label ? &label->SetFontBold(true) : nullptr;
}

} // namespace

CLabel::CLabel(QWidget* parent) : CLabel({}, parent) {}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    m_flashTimer.setInterval(flashIntervalMs);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_flashedOff = !m_flashedOff;
        update();
    });
}

template <typename Argument, typename Value>
CLabel& CLabel::changeFont(void (QFont::*setter)(Argument), const Value& value)
{
    QFont changed = font();
    (changed.*setter)(value);
    setFont(changed);
    repaint();
    return *this;
}

CLabel& CLabel::SetText(const QString& text)
{
    setText(text);
    repaint();
    return *this;
}

CLabel& CLabel::SetTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Active, foregroundRole(), color);
    colors.setColor(QPalette::Inactive, foregroundRole(), color);
    setPalette(colors);
    repaint();
    return *this;
}

CLabel& CLabel::SetBkColor(const QColor& color)
{
    m_background = color;
    update();
    return *this;
}

CLabel& CLabel::SetFontBold(bool bold)
{
    return changeFont(&QFont::setBold, bold);
}

CLabel& CLabel::SetFontUnderline(bool underline)
{
    return changeFont(&QFont::setUnderline, underline);
}

CLabel& CLabel::SetFontItalic(bool italic)
{
    return changeFont(&QFont::setItalic, italic);
}

CLabel& CLabel::SetFontSize(int height)
{
    return changeFont(&QFont::setPixelSize, height);
}

CLabel& CLabel::SetFontName(const QString& family)
{
    return changeFont(&QFont::setFamily, family);
}

CLabel& CLabel::SetSunken(bool sunken)
{
    m_sunken = sunken;
    return updateFrame();
}

CLabel& CLabel::SetBorder(bool border)
{
    m_border = border;
    return updateFrame();
}

CLabel& CLabel::FlashText(bool on)
{
    return setFlash(on ? Flash::Text : Flash::None);
}

CLabel& CLabel::FlashBackground(bool on)
{
    return setFlash(on ? Flash::Background : Flash::None);
}

CLabel& CLabel::SetLink(bool link)
{
    m_link = link;
    return *this;
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

CLabel* CLabel::SubclassFromCWnd(QWidget& parent, const QString& name, int dx, int dy)
{
    auto* control = parent.findChild<QWidget*>(name);
    if (!control)
        return nullptr;

    const auto* list = qobject_cast<QComboBox*>(control);
    QWidget* holder = control->parentWidget();
    auto* label = new CLabel(list ? list->currentText() : control->property("text").toString(), holder);
    label->setObjectName(name);
    if (const auto* oldLabel = qobject_cast<QLabel*>(control)) {
        label->setAlignment(oldLabel->alignment());
        label->setWordWrap(oldLabel->wordWrap());
        label->setFrameStyle(oldLabel->frameStyle());
    }

    const std::unique_ptr<QLayoutItem> oldPlace(holder->layout() ? holder->layout()->replaceWidget(control, label)
                                                                 : nullptr);
    if (oldPlace)
        label->setContentsMargins(dx, dy, dx, dy);
    else
        label->setGeometry(control->geometry().adjusted(dx, dy, -dx, -dy));
    label->setVisible(control->isVisibleTo(holder));
    delete control;
    return label;
}

CLabel* CLabel::BoldFromStatic(QWidget& parent, const QString& name, int dx, int dy)
{
    return embolden(SubclassFromCWnd(parent, name, dx, dy));
}

CLabel* CLabel::UnderlineFromStatic(QWidget& parent, const QString& name, int dx, int dy)
{
    CLabel* label = SubclassFromCWnd(parent, name, dx, dy);
    return label ? &label->SetFontUnderline(true) : nullptr;
}

CLabel* CLabel::BoldFromEdit(QWidget& parent, const QString& name)
{
    constexpr QSize inset(8, 5);
    return embolden(SubclassFromCWnd(parent, name, inset.width(), inset.height()));
}

CLabel* CLabel::BoldFromCombo(QWidget& parent, const QString& name)
{
    constexpr QSize inset(0, 4);
    return embolden(SubclassFromCWnd(parent, name, inset.width(), inset.height()));
}

void CLabel::paintEvent(QPaintEvent* event)
{
    if (m_background && !(m_flash == Flash::Background && m_flashedOff))
        QPainter(this).fillRect(rect(), *m_background);
    // The text is only left unpainted, so that the layout stays still and text() stays right.
    if (m_flash == Flash::Text && m_flashedOff)
        QFrame::paintEvent(event);
    else
        QLabel::paintEvent(event);
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_link && event->button() == Qt::LeftButton)
        openWithDesktop(text());
    else
        QLabel::mousePressEvent(event);
}

CLabel& CLabel::setFlash(Flash flash)
{
    m_flash = flash;
    m_flashedOff = false;
    if (flash == Flash::None)
        m_flashTimer.stop();
    else
        m_flashTimer.start();
    update();
    return *this;
}

CLabel& CLabel::updateFrame()
{
    if (m_sunken)
        setFrameStyle(int(m_border ? Box : Panel) | Sunken);
    else
        setFrameStyle(int(m_border ? Box : NoFrame) | Plain);
    return *this;
}

} // namespace zek::keelson
