// The base of everything that lives on a canvas.
#pragma once

#include "toolkit/base/values/y_bit_set.h"
#include "toolkit/base/y_object.h"
#include "toolkit/base/y_vector.h"
#include "toolkit/components/core/y_commands.h"
#include "toolkit/components/core/y_event.h"
#include "toolkit/components/core/y_pointer.h"
#include "toolkit/drawing/y_graphics.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace zek {

class YCanvas;
class YContainer;

/// Ownership: a container owns its children; every other pointer to a component borrows. A component may be deleted
/// at any time, also inside its own handler: it leaves its parent, all listener lists and all class-wide pointers.
///
/// A subclass opens with `Y_OBJECT(Class, Base)`. Its `copy` and `Serialize` call the base's first. Clones and loaded
/// components get their children from the original, so `create` is not run on them: find children by name instead of
/// keeping pointers to them.
///
/// Coordinates are logical units. The extents are in the component's own coordinates, whose origin lies at the
/// location in the parent's. Everything here runs on the user-interface thread.
class YComponent : public YObject, public YStreamable {
    Y_OBJECT(YComponent, YObject)

public:
    /// Values of `iStyle`.
    enum Style { PlainStyle, RaisedStyle, MetalStyle };
    /// Which resize pads show while the component has the focus.
    enum Stretch { NoPads, DiagonalPads, CornerPads, AllPads };
    /// Answers of `hitTest`.
    enum Hit {
        HitNothing = -1,
        HitBody,
        HitTopLeft,
        HitTop,
        HitTopRight,
        HitRight,
        HitBottomRight,
        HitBottom,
        HitBottomLeft,
        HitLeft,
    };
    enum class Redraw { Later, Now };

    explicit YComponent(const QString& name = {});
    ~YComponent() override;

    /// Builds the parts of a new component; its owner calls this after construction.
    virtual void create() {}

    /// Leaves out parent, listeners and tool-tip text.
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;
    QString paramString() const override;
    bool read(YFileReader&) override { return false; }
    void write(YFileWriter&) override {}

    // Identity and place in the tree

    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }
    /// The name, or else the class name.
    virtual QString getLabel() const;
    /// The command number of this component's action events.
    void setId(int id) { m_id = id; }
    int getId() const { return m_id; }

    virtual YContainer* getParent() const { return m_parent; }
    virtual YCanvas* getCanvas() const;
    /// The highest ancestor that is not a canvas, or this component.
    YComponent* getTopMost();
    /// Both tell whether `ancestor` is on this component's parent chain.
    bool isDescendentOf(const YComponent* ancestor) const;
    bool isAncestor(const YComponent* ancestor) const { return isDescendentOf(ancestor); }
    YContainer* findAncestor(const QString& name) const;
    virtual bool canContain(const YComponent& /*component*/) const { return false; }

    // Geometry. The setters neither lay out nor repaint.

    void setLocation(QPoint location) { m_location = location; }
    void setLocation(int x, int y) { m_location = {x, y}; }
    QPoint getLocation() const { return m_location; }
    virtual QPoint getLocationOnCanvas() const;
    virtual QPoint getLocationOnScreen() const;
    void setSize(QSize size) { m_extents = {m_extents.topLeft(), size}; }
    void setSize(int width, int height) { setSize({width, height}); }
    QSize getSize() const { return m_extents.size(); }
    /// Moves the origin within the extents; the bounds stay.
    void setOrigin(QPoint origin);
    QPoint getOrigin() const { return -m_extents.topLeft(); }
    virtual void setExtents(const YRect& extents) { m_extents = extents; }
    virtual YRect getExtents() const { return m_extents; }
    /// In the parent's coordinates.
    virtual void setBounds(const YRect& bounds);
    virtual YRect getBounds() const { return m_extents.translated(m_location); }
    void setInsets(const YRect& insets) { m_insets = insets; }
    YRect getInsets() const { return m_insets; }
    /// The extents less the insets.
    virtual YRect getClientRect() const { return m_extents.shrunk(m_insets); }
    virtual QSize getMinimumSize() const;
    virtual QSize getMaximumSize() const;
    virtual QSize getPreferredSize() const { return getSize(); }
    /// Lays out this component and all inside it.
    virtual void layoutAll() { doLayout(); }
    virtual void doLayout() {}

    // State

    /// On a change calls `componentShown` or `componentHidden`; it does not repaint.
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    /// Visible, and all its ancestors too.
    virtual bool isShowing() const;
    /// A disabled component hands its events to its parent.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setPrintable(bool printable);
    bool isPrintable() const;
    /// Whether painting is clipped to the extents.
    void setClipping(bool clipping) { m_clipping = clipping; }
    bool isClipping() const { return m_clipping; }
    /// Takes a `Stretch`; other values are ignored.
    void setStretch(int mode);
    int getStretch() const { return m_stretch; }
    void setBackground(const QColor& color) { m_background = color; }
    QColor getBackground() const { return m_background; }
    void setForeground(const QColor& color) { m_foreground = color; }
    QColor getForeground() const { return m_foreground; }
    /// True also marks all ancestors.
    virtual void setModified(bool modified);
    virtual bool isModified() const { return m_modified; }
    virtual bool isFocusTraversable() const { return true; }
    /// Whether a drag with Ctrl or Shift carries the component to another container.
    virtual bool isDraggable() const { return false; }

    /// The name under which the context menu is defined in `YMenus`; empty for none.
    void setMenu(const QString& name) { m_menuName = name; }
    void setMenu(int id) { m_menuName = QString::number(id); }
    const QString& getMenu() const { return m_menuName; }
    void setTooltipText(const QString& text) { m_toolTipText = text; }
    virtual QString getTooltipText(QPoint /*point*/) const { return m_toolTipText; }
    virtual bool isEnhancedTooltip() const { return false; }

    // Painting

    /// Has the extents drawn again, by default when the events at hand are done.
    virtual void invalidate(bool now = false);
    virtual void invalidateRect(const YRect& rect, Redraw when = Redraw::Later);
    /// Draws the extents again at once, with whatever lies above and below.
    void repaint();
    virtual void repaintRect(const YRect& rect);
    /// Paints this component and all inside it; `g` is in the parent's coordinates.
    virtual void paintAll(YGraphics& g);
    /// `g` is in own coordinates and is a copy: nothing set on it needs restoring.
    virtual void paint(YGraphics& /*g*/) {}
    /// The outline shown while dragging; `g` inverts.
    virtual void paintXOR(YGraphics& g);
    virtual void drawFocus(YGraphics& /*g*/) {}
    virtual void drawEnhancedToolTip(YGraphics& /*g*/, const YRect& /*area*/) {}
    virtual void drawPads(YGraphics& g, const YRect& rect);
    void setXORDraw(bool on) { m_xorDraw = on; }
    /// True also when an ancestor has the flag.
    bool isXORDraw() const;
    /// A context in own coordinates for drawing on a view outside a paint; null when there is no such view.
    virtual std::unique_ptr<YGraphics> getGraphics(QWidget* window) const;
    virtual std::unique_ptr<YGraphics> getGraphics(int view) const;
    /// Writes a picture of the component as an SVG file, or throws.
    void createMetaFile(const QString& path);

    // Events. Each routing operation answers whether the event was handled.

    bool sendEvent(YEvent& event) { return dispatchEvent(event); }
    bool sendEvent(YEvent&& event) { return dispatchEvent(event); }
    /// Takes the point in the parent's coordinates; all that follow take it in the component's own.
    virtual bool deliverEvent(YEvent& event);
    virtual bool dispatchEvent(YEvent& event);
    virtual bool processEvent(YEvent& event);
    /// Unhandled keys climb to the canvas.
    virtual bool processKeyEvent(YEvent& event);
    virtual bool processMenuEvent(YEvent& event);
    virtual bool processTimerEvent(YEvent& /*event*/) { return false; }
    virtual bool processMouseEvent(YEvent& event);
    virtual bool processMouseMotionEvent(YEvent& event);
    /// Answers the `YCommand`s; other commands, and so all actions, climb to the canvas.
    virtual bool onCommand(YEvent& event);
    /// A double click.
    virtual bool open(YEvent& event) { return properties(event.window); }
    /// Runs the properties dialog; true when it was accepted.
    virtual bool properties(QWidget* /*parent*/) { return false; }
    virtual bool idle(int /*count*/) { return true; }

    /// Sends a named command to the listeners or, when there are none, to the parent.
    void actionEvent(const QString& name = {});
    void actionEvent(YEvent& event);
    void addListener(YComponent* listener);
    void removeListener(YComponent* listener);
    YVector<YComponent> getListeners() const;

    /// `point` is in the parent's coordinates, for `getProximity` too.
    virtual bool contains(QPoint point) const;
    /// Of overlapping components the one with the lowest proximity is hit.
    virtual unsigned getProximity(QPoint /*point*/) const { return 0; }
    /// A `Hit` for a point in own coordinates.
    virtual int hitTest(QPoint point) const;

    /// Pressing, dragging and releasing focus, move, resize and carry the component, as the parent's layout allows.
    virtual void mousePressed(YEvent& event);
    virtual void mouseDragged(YEvent& event);
    virtual void mouseReleased(YEvent& event);
    virtual void mouseMoved(YEvent& /*event*/) {}
    virtual void mouseWheel(YEvent& /*event*/) {}

    virtual void componentHidden() {}
    virtual void componentShown() {}
    virtual void componentMoved() {}
    virtual void componentResized() {}
    virtual void componentDragging() {}
    virtual void focusGained() {}
    virtual void focusLost() {}

    /// Which popup of the context menu shows at the point.
    virtual int getPopupContext(QPoint /*point*/) const { return 0; }
    /// Runs before the menu opens; `YMenus::find` gives the entry of a command.
    virtual void updatePopupMenu(QMenu& /*menu*/) {}

    // Walks over the tree

    /// Appends an item with the name, and with the component's address under `Qt::UserRole`.
    virtual QTreeWidgetItem* populate(QTreeWidget& tree, QTreeWidgetItem* parent);
    virtual QTreeWidgetItem* populateAll(QTreeWidget& tree, QTreeWidgetItem* parent) { return populate(tree, parent); }
    /// Collects the components of exactly that class.
    virtual void enumComponents(YVector<YComponent>& found, const QString& className);
    /// Binds a loaded component to its source of data again.
    virtual void resolve(YObject* /*source*/) {}
    virtual void resolveAll(YObject* source) { resolve(source); }
    /// The steps by which a canvas carries listener links through an archive.
    virtual void enumListeners(YVector<YComponent>& listeners);
    virtual void enumHashTable(YVector<YComponent>& keyed);
    virtual void applyHashTable(const YVector<YComponent>& keyed);

    /// Throws a `YException` titled with the class name.
    [[noreturn]] void throwError(const QString& message, std::exception_ptr cause = nullptr) const;

    // Class-wide

    /// An eighth of an inch: the measure of all margins and default sizes.
    static int getUnitSize() { return iLUPI / 8; }
    /// Takes a `Style`; other values are ignored.
    static void setStyle(int style);
    static int getInstanceCount();

    /// Refused for a component that is disabled or not focus-traversable.
    static void setFocus(YComponent* component);
    static YComponent* getFocus() { return pFocus; }
    static bool inFocus(const YComponent* component) { return component && component == pFocus; }
    /// The capturing component gets all mouse events until the left button is released.
    static void setCapture(YComponent* component) { pCapture = component; }
    static YComponent* getCapture() { return pCapture; }
    static bool isCaptured(const YComponent* component) { return component && component == pCapture; }
    /// Clears the capture, whoever holds it.
    static bool releaseCapture(const YComponent* component = nullptr);
    static void setMenuTarget(YComponent* component) { pMenuTarget = component; }
    static YComponent* getMenuTarget() { return pMenuTarget; }

    /// The toolkit's clipboard takes the component over, out of its parent if it has one.
    static void cutClip(YComponent* component);
    static void cutClip(std::unique_ptr<YComponent> component) { cutClip(component.release()); }
    /// Adds the clip to the container that `container` chooses and returns it; null when nothing was pasted.
    static YComponent* pasteClip(YContainer* container, bool keepCopy);
    static YComponent* getClip();
    static bool isClip() { return getClip() != nullptr; }
    static void clearClip();
    /// Takes the component over in the same way, to drop it where the button is released.
    static void setDrag(YComponent* component);
    static void setDrag(std::unique_ptr<YComponent> component) { setDrag(component.release()); }
    static YComponent* getDrag();
    static void clearDrag();

    /// Logical units to an inch.
    static inline int iLUPI = 144;
    static inline int iStyle = MetalStyle;
    static inline bool bDoubleBuffered = true;
    /// Invalidations are ignored while this is set.
    static inline bool bPainting = false;
    static inline YComponent* pFocus = nullptr;
    static inline YComponent* pCapture = nullptr;
    static inline YComponent* pMenuTarget = nullptr;
    /// The answer to the last tool-tip query; the target is set for an enhanced tip only.
    static inline YComponent* pToolTipTarget = nullptr;
    static inline QString sToolTip;

    /// Expires with the component; see `YPointer`.
    std::weak_ptr<const void> life() const { return m_life; }

protected:
    /// Moves or resizes by the pointer's offset, as the press under way says.
    void translate(int dx, int dy);
    /// Whether a press is moving or resizing a component.
    static bool isPressActive();

private:
    friend class YCanvas;
    friend class YContainer;

    void serializeLinks(Archive& archive);
    YRect getRedrawRect() const;
    /// Hands the event to the parent's handler, in the parent's coordinates.
    bool climb(YEvent& event, bool (YComponent::*handler)(YEvent&));
    bool answerToolTip(const QString& text);
    bool isRelatedTo(const YComponent& other) const;
    bool runAsCommand(const YEvent& key, int command);
    bool runStandardCommand(YEvent& event);
    void exportPicture();
    void drawDragOutline(QWidget* window);
    void finishDrag(bool moved);

    std::shared_ptr<const void> m_life;
    YContainer* m_parent = nullptr;
    std::vector<YPointer<YComponent>> m_listeners;
    std::vector<std::uint32_t> m_loadedListenerKeys; ///< Until `applyHashTable` turns them into listeners.
    std::uint32_t m_linkKey = 0;                     ///< Names a listener in an archive; 0 for none.

    QString m_name;
    QString m_menuName;
    QString m_toolTipText;
    int m_id = 0;
    QPoint m_location;
    YRect m_extents;
    YRect m_insets;
    QColor m_background = colors::white;
    QColor m_foreground = colors::black;
    YBitSet m_styleFlags;
    int m_stretch = NoPads;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_clipping = false;
    bool m_xorDraw = false;
    bool m_modified = false;
};

} // namespace zek
