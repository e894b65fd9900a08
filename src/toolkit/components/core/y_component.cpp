// A component's state, painting and persistence. Events, mouse editing and the clipboard have files of their own.
#include "toolkit/components/core/y_component.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/core/y_container.h"
#include "toolkit/drawing/archive_io.h"
#include "toolkit/drawing/picture.h"
#include "toolkit/drawing/y_graphics.h"

#include <QTreeWidget>

namespace zek {
namespace {

constexpr int maximumUnits = 128;
constexpr int defaultStyleFlags = 0b11;
constexpr unsigned printableBit = 1;
enum StoredFlag : unsigned { VisibleBit, EnabledBit };

int instanceCount = 0;

std::unique_ptr<YGraphics> shifted(std::unique_ptr<YGraphics> g, QPoint offset)
{
    if (g)
        *g += offset;
    return g;
}

} // namespace

YComponent::YComponent(const QString& name)
    : m_life(std::make_shared<bool>()), m_name(name), m_menuName(QStringLiteral("YComponent")),
      m_extents(0, 0, getUnitSize(), getUnitSize()), m_styleFlags(defaultStyleFlags)
{
    ++instanceCount;
}

YComponent::~YComponent()
{
    m_life.reset();
    for (YComponent** pointer : {&pFocus, &pCapture, &pMenuTarget, &pToolTipTarget}) {
        if (*pointer == this)
            *pointer = nullptr;
    }
    if (YContainer* parent = m_parent) {
        parent->takeOut(*this).release();
        reportExceptions([&] { parent->announceRemoval(*this); });
    }
    --instanceCount;
}

void YComponent::copy(const YObject& other)
{
    if (&other == this)
        throwError("Cannot copy component to itself!");
    const auto* component = dynamic_cast<const YComponent*>(&other);
    if (!component)
        return;
    m_name = component->m_name;
    m_menuName = component->m_menuName;
    m_id = component->m_id;
    m_location = component->m_location;
    m_extents = component->m_extents;
    m_insets = component->m_insets;
    m_background = component->m_background;
    m_foreground = component->m_foreground;
    m_styleFlags = component->m_styleFlags;
    m_stretch = component->m_stretch;
    m_visible = component->m_visible;
    m_enabled = component->m_enabled;
    m_clipping = component->m_clipping;
}

void YComponent::Serialize(Archive& archive)
{
    const int schema = archive.ioSchema(2);
    if (schema < 1)
        return;

    archive.io(m_name);
    ioPoint(archive, m_location);
    ioRect(archive, m_extents);
    YBitSet flags;
    flags.set(VisibleBit, m_visible);
    flags.set(EnabledBit, m_enabled);
    flags.serialize(archive);
    m_visible = flags[VisibleBit];
    m_enabled = flags[EnabledBit];
    ioColor(archive, m_foreground);
    ioColor(archive, m_background);
    archive.io(m_id);
    ioChoice(archive, m_stretch, AllPads);
    ioRect(archive, m_insets);
    m_styleFlags.serialize(archive);
    serializeLinks(archive);
    if (schema >= 2)
        archive.io(m_menuName);
}

void YComponent::serializeLinks(Archive& archive)
{
    archive.io(m_linkKey);
    if (archive.isLoading()) {
        m_listeners.clear();
        m_loadedListenerKeys.resize(archive.checkedCount(archive.read<std::int32_t>(), sizeof(std::uint32_t)));
        for (std::uint32_t& key : m_loadedListenerKeys)
            archive.io(key);
        return;
    }

    std::vector<std::uint32_t> keys;
    for (const YComponent* listener : getListeners()) {
        if (listener->m_linkKey != 0 && listener->getCanvas() == getCanvas())
            keys.push_back(listener->m_linkKey);
    }
    archive.write(static_cast<std::int32_t>(keys.size()));
    for (const std::uint32_t key : keys)
        archive.write(key);
}

void YComponent::enumListeners(YVector<YComponent>& listeners)
{
    m_linkKey = 0;
    for (YComponent* listener : getListeners())
        listeners.mergeElement(listener);
}

void YComponent::enumHashTable(YVector<YComponent>& keyed)
{
    if (m_linkKey != 0)
        keyed.addElement(this);
}

void YComponent::applyHashTable(const YVector<YComponent>& keyed)
{
    for (const std::uint32_t key : std::exchange(m_loadedListenerKeys, {})) {
        const auto listener = std::ranges::find(keyed, key, &YComponent::m_linkKey);
        if (listener != keyed.end())
            addListener(*listener);
    }
}

QString YComponent::paramString() const
{
    return format("Name=\"%s\", Origin(%d,%d)", m_name, m_location.x(), m_location.y());
}

QString YComponent::getLabel() const
{
    return m_name.isEmpty() ? getClassName() : m_name;
}

YCanvas* YComponent::getCanvas() const
{
    return m_parent ? m_parent->getCanvas() : nullptr;
}

YComponent* YComponent::getTopMost()
{
    YComponent* top = this;
    while (top->m_parent && !top->m_parent->isCanvas())
        top = top->m_parent;
    return top;
}

bool YComponent::isDescendentOf(const YComponent* ancestor) const
{
    return m_parent && (m_parent == ancestor || m_parent->isDescendentOf(ancestor));
}

YContainer* YComponent::findAncestor(const QString& name) const
{
    if (name.isEmpty() || !m_parent)
        return nullptr;
    return m_parent->getName() == name ? m_parent : m_parent->findAncestor(name);
}

QPoint YComponent::getLocationOnCanvas() const
{
    return m_parent ? m_location + m_parent->getLocationOnCanvas() : m_location;
}

QPoint YComponent::getLocationOnScreen() const
{
    return m_parent ? m_location + m_parent->getLocationOnScreen() : m_location;
}

void YComponent::setOrigin(QPoint origin)
{
    const QPoint change = origin - getOrigin();
    m_location += change;
    m_extents = m_extents.translated(-change);
}

void YComponent::setBounds(const YRect& bounds)
{
    setLocation(bounds.topLeft());
    setSize(bounds.size());
}

QSize YComponent::getMinimumSize() const
{
    return {getUnitSize() / 2, getUnitSize() / 2};
}

QSize YComponent::getMaximumSize() const
{
    return QSize(maximumUnits, maximumUnits) * getUnitSize();
}

void YComponent::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (visible)
        componentShown();
    else
        componentHidden();
}

bool YComponent::isShowing() const
{
    return m_visible && (!m_parent || m_parent->isShowing());
}

void YComponent::setPrintable(bool printable)
{
    m_styleFlags.set(printableBit, printable);
}

bool YComponent::isPrintable() const
{
    return m_styleFlags[printableBit];
}

void YComponent::setStretch(int mode)
{
    if (mode >= NoPads && mode <= AllPads)
        m_stretch = mode;
}

void YComponent::setModified(bool modified)
{
    m_modified = modified;
    if (modified && m_parent)
        m_parent->setModified(true);
}

YRect YComponent::getRedrawRect() const
{
    const bool showsPads = inFocus(this) && m_stretch != NoPads;
    return getExtents().normalized().grown(showsPads ? getUnitSize() / 2 : 0);
}

void YComponent::invalidate(bool now)
{
    invalidateRect(getRedrawRect(), now ? Redraw::Now : Redraw::Later);
}

void YComponent::invalidateRect(const YRect& rect, Redraw when)
{
    if (!bPainting && m_parent)
        m_parent->invalidateRect(rect.translated(m_location), when);
}

void YComponent::repaint()
{
    repaintRect(getRedrawRect());
}

void YComponent::repaintRect(const YRect& rect)
{
    invalidateRect(rect, Redraw::Now);
}

void YComponent::paintAll(YGraphics& g)
{
    const bool outlineOnly = isXORDraw();
    if (!outlineOnly && !isShowing())
        return;

    YGraphics own(g);
    own += m_location;
    if (outlineOnly) {
        own.setColor(colors::black);
        own.setMode(YGraphics::Mode::Invert);
        paintXOR(own);
        return;
    }
    if (m_clipping)
        own.clipRect(getExtents());
    paint(own);
}

void YComponent::paintXOR(YGraphics& g)
{
    g.drawRect(getExtents());
}

bool YComponent::isXORDraw() const
{
    return m_xorDraw || (m_parent && m_parent->isXORDraw());
}

std::unique_ptr<YGraphics> YComponent::getGraphics(QWidget* window) const
{
    return m_parent ? shifted(m_parent->getGraphics(window), m_location) : nullptr;
}

std::unique_ptr<YGraphics> YComponent::getGraphics(int view) const
{
    return m_parent ? shifted(m_parent->getGraphics(view), m_location) : nullptr;
}

void YComponent::createMetaFile(const QString& path)
{
    const bool hasView = getGraphics(0) != nullptr;
    const QByteArray picture = hasView ? renderSvg(*this) : QByteArray();
    if (picture.isEmpty())
        throwError("Unable to create metafile.");
    // The system's reason, such as a full disk, is what the user can act on.
    if (const Status written = replaceFile(path, picture); !written)
        throwError(QStringLiteral("Unable to create metafile %1: %2.").arg(path, written.error));
}

QTreeWidgetItem* YComponent::populate(QTreeWidget& tree, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(parent ? parent : tree.invisibleRootItem(), QStringList(m_name));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(this)));
    return item;
}

void YComponent::enumComponents(YVector<YComponent>& found, const QString& className)
{
    if (getClassName() == className)
        found.addElement(this);
}

void YComponent::throwError(const QString& message, std::exception_ptr cause) const
{
    throw YException(getClassName(), message, std::move(cause));
}

void YComponent::setStyle(int style)
{
    if (style >= PlainStyle && style <= MetalStyle)
        iStyle = style;
}

int YComponent::getInstanceCount()
{
    return instanceCount;
}

} // namespace zek
