#include "toolkit/graph/curves/y_curve.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/core/y_container.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/dialogs/curve_dialog.h"
#include "toolkit/graph/graph_constants.h"

namespace zek {
namespace {

constexpr int schema = 7;

[[maybe_unused]] const bool menuDefined =
    YMenus::define("YCurve", {
                                 {"Curve &Properties...", YCommand::Properties},
                                 {},
                                 {"C&ut Curve", YCommand::Cut},
                                 {"&Copy Curve", YCommand::Copy},
                                 {},
                                 {"Copy Visible Data to Clipboard", YCommand::ClipRange},
                                 {"Copy All Data to Clipboard", YCommand::ClipAll},
                             });

} // namespace

YCurve::YCurve() : YLabel("YCurve")
{
    setMenu(getName());
    setInsets({1, 1, 1, 1});
}

YCurve::~YCurve()
{
    attachTo(nullptr);
    // Now, while the parent can still tell that it is a curve that leaves.
    if (YContainer* parent = getParent())
        reportExceptions([&] { parent->remove(this).release(); });
}

void YCurve::attachTo(YRecordProducer* producer)
{
    if (m_producer)
        m_producer->removeObserver(this);
    m_producer = producer;
    if (m_producer)
        m_producer->addObserver(this);
}

void YCurve::setProducer(YRecordProducer* producer)
{
    if (producer == m_producer)
        return;
    attachTo(producer);
    if (producer) {
        m_channel = producer->getTraceIndex();
        recordUpdate();
    }
}

void YCurve::recordUpdate()
{
    if (m_producer) {
        m_producer->selectTrace(m_channel);
        setText(m_producer->getTraceName());
        setTooltipText(format("Format: %s\nRecord: %s\nCurve : %s\nMin: %g\nMax: %g", m_producer->getDevice(),
                              m_producer->getName(), getText(), m_producer->getMinValue(0, -1),
                              m_producer->getMaxValue(0, -1)));
        loadSamples();
    }
    actionEvent(YGraphAction::Update);
}

void YCurve::recordReset()
{
    m_previousIndex = 0;
    recordUpdate();
}

void YCurve::loadSamples()
{
    const SampleArray x = m_producer ? m_producer->getXData() : SampleArray();
    const SampleArray y = m_producer ? m_producer->getYData() : SampleArray();
    if (x.isEmpty() || y.isEmpty()) {
        m_scaledRecord.destroy();
        return;
    }
    // Views, which apply the scale and the offsets to each value as it is read or drawn: nothing is copied.
    m_scaledRecord.setData(x.scaled(1.0, m_xOffset), {y.scaled(m_scale, m_yOffset)});
    m_scaledRecord.selectTrace(0);
    m_scaledRecord.setTraceName(0, m_producer->getTraceName());
}

void YCurve::setOwnSamples(const QString& name, SampleArray x, SampleArray y)
{
    setName(name);
    setProducer(nullptr);
    m_ownRecord.setData(std::move(x), {std::move(y)});
    m_ownRecord.selectTrace(0);
    m_ownRecord.setTraceName(0, name);
    setProducer(&m_ownRecord);
}

YRecordProducer* YCurve::getRecord() const
{
    return m_scaledRecord.isEmpty() ? m_producer : &m_scaledRecord;
}

QString YCurve::getDevice() const
{
    return m_producer ? m_producer->getDevice() : "(unknown)";
}

int YCurve::getSampleCount() const
{
    return getRecord() ? getRecord()->getSampleCount() : 0;
}

SampleArray YCurve::getXData() const
{
    return getRecord() ? getRecord()->getXData() : SampleArray();
}

SampleArray YCurve::getYData() const
{
    return getRecord() ? getRecord()->getYData() : SampleArray();
}

int YCurve::findIndex(double x) const
{
    return getRecord() ? getRecord()->findIndex(x) : -1;
}

Interval YCurve::getXExtents() const
{
    return getRecord() ? getRecord()->getLimits() : Interval{};
}

double YCurve::getValueAt(double x) const
{
    return getXExtents().contains(x) ? getRecord()->getValueAt(x, m_analog) : noValue;
}

bool YCurve::copyData(double x1, double x2) const
{
    const YRecordProducer* record = getRecord();
    if (!record)
        return false;

    const prompts::WaitCursor waiting;
    QString text = format("Domain,%s\n", record->getTraceName());
    if (x1 <= x2)
        text += record->copyData(record->findIndex(x1), record->findIndex(x2) + 1).value_or(QString());
    YClipboard::setData(text);
    return true;
}

void YCurve::changeScaling(double& field, double value, const char* action)
{
    if (!std::isfinite(value))
        return;
    field = value;
    const YPointer self(this);
    recordUpdate();
    if (self)
        actionEvent(action);
}

void YCurve::setScale(double scale)
{
    changeScaling(m_scale, scale, YGraphAction::UpdateScale);
}

void YCurve::setXOffset(double offset)
{
    changeScaling(m_xOffset, offset, YGraphAction::UpdateOffset);
}

void YCurve::setYOffset(double offset)
{
    changeScaling(m_yOffset, offset, YGraphAction::UpdateOffset);
}

void YCurve::setOperator(int index)
{
    if (index >= 0 && index < std::ssize(szOperators))
        m_operator = index;
}

void YCurve::setLineColor(const QColor& color, bool notify)
{
    m_lineColor = color;
    if (notify)
        actionEvent(YGraphAction::ColorChange);
}

void YCurve::setLineColorIndex(int index)
{
    if (index < 0)
        return;
    m_colorIndex = index % static_cast<int>(cColors1.size());
    m_lineColor = cColors1[m_colorIndex];
}

void YCurve::setLineWidth(int width)
{
    m_lineWidth = std::clamp(width, 0, maxLineWidth);
}

void YCurve::setRenderStyle(int style)
{
    if (style >= Waveform::Line && style <= Waveform::LinePoint)
        m_renderStyle = style;
}

void YCurve::drawWaveform(YGraphics& g, const YRect& rect, int first, int end) const
{
    const YRecordProducer* record = getRecord();
    if (!record)
        return;
    const QColor color = m_lineColor == colors::white ? colors::black : m_lineColor;
    const Waveform miniature{record->getLimits(), record->getValueExtents(), color, m_lineWidth, m_renderStyle};
    miniature.draw(g, rect.shrunk(1), *record, first, end);
}

void YCurve::drawForeground(YGraphics& g) const
{
    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const YRect textArea = client.shrunk(YRect(m_iconVisible ? unit * 2 / 3 : 0, 0, 0, 0));
    g.setColor(colors::black);
    g.drawString(getText(), textArea, Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_iconVisible)
        return;

    if (m_checked) {
        const YRect text = g.computeTextBounds(getText());
        const int underline = std::min(client.center().y() + text.height() / 2, client.bottom);
        g.drawLine(textArea.left, underline, std::min(textArea.left + text.width(), textArea.right), underline);
    }

    const int side = unit / 2;
    const YRect icon({client.left, client.top + (client.height() - side) / 2}, QSize(side, side));
    if (!m_glyphVisible)
        g.fillRect(icon.shrunk(1, 2), m_lineColor);
    else if (isHatchGlyph())
        drawHatchGlyph(g, icon, m_lineColor);
    else
        drawGlyph(g, icon, m_lineColor);
}

void YCurve::focusGained()
{
    actionEvent(YGraphAction::Activate);
}

bool YCurve::properties(QWidget* parent)
{
    const YPointer self(this);
    if (!CurveDialog(*this, parent).DoModal())
        return false;
    if (self)
        actionEvent(YGraphAction::Modified);
    return true;
}

void YCurve::resolve(YObject* source)
{
    auto* producer = dynamic_cast<YRecordProducer*>(source);
    if (!producer || getName().isEmpty() || getName() != producer->getSource())
        return;
    attachTo(producer);
    recordUpdate();
}

void YCurve::copy(const YObject& other)
{
    YLabel::copy(other);
    const auto* curve = dynamic_cast<const YCurve*>(&other);
    if (!curve)
        return;

    const auto settingsOf = [](auto& of) {
        return std::tie(of.m_channel, of.m_scale, of.m_xOffset, of.m_yOffset, of.m_units, of.m_operator,
                        of.m_previousIndex, of.m_lineColor, of.m_colorIndex, of.m_lineWidth, of.m_renderStyle,
                        of.m_checked, of.m_iconVisible, of.m_glyphVisible, of.m_analog, of.m_threshold, of.m_aboveText,
                        of.m_belowText);
    };
    settingsOf(*this) = settingsOf(*curve);
    setTooltipText(curve->getTooltipText({}));
    m_scaledRecord.copy(curve->m_scaledRecord);
    m_ownRecord.copy(curve->m_ownRecord);
    // The other's own record goes with the other, so the copy watches its own.
    attachTo(curve->m_producer == &curve->m_ownRecord ? &m_ownRecord : curve->m_producer);
    actionEvent(YGraphAction::Update);
}

void YCurve::Serialize(Archive& archive)
{
    YLabel::Serialize(archive);
    const int stored = archive.ioSchema(schema);
    if (stored >= 1) {
        archive.io(m_channel, m_scale);
        ioAsYString(archive, m_units);
        ioColor(archive, m_lineColor);
        ioFlags(archive, {&m_checked, &m_iconVisible, &m_glyphVisible, &m_analog});
        archive.io(m_aboveText, m_belowText);
    }
    if (stored >= 2)
        archive.io(m_threshold);
    if (stored >= 4)
        archive.io(m_xOffset, m_yOffset);
    if (stored >= 5)
        ioAsYString(archive, m_units);
    if (stored >= 6)
        ioChoice(archive, m_renderStyle, Waveform::LinePoint);
    if (stored >= 7)
        ioChoice(archive, m_lineWidth, maxLineWidth);
}

} // namespace zek
