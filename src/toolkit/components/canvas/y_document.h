// A list of worksheets that are stored and loaded together.
#pragma once

#include "toolkit/components/canvas/y_canvas.h"

namespace zek {

/// Owns its canvases.
class YDocument : public YObject {
    Y_OBJECT(YDocument, YObject)

public:
    ~YDocument() override { removeAll(); }

    /// Takes a live canvas over; anything else is ignored.
    void add(YCanvas* canvas);
    /// Hands the canvas to the caller; null when it is not in the list.
    [[nodiscard]] std::unique_ptr<YCanvas> remove(YCanvas* canvas);
    void removeAll();

    int getCanvasCount() const { return m_canvases.size(); }
    /// Null when out of range.
    YCanvas* getCanvas(int index) const { return m_canvases[index]; }
    /// -1 when absent.
    int findIndex(const YCanvas* canvas) const { return m_canvases.indexOf(canvas); }
    void setActiveCanvas(YCanvas* canvas) { m_active = canvas; }
    /// Null unless it is in the list.
    YCanvas* getActiveCanvas() const { return getCanvas(findIndex(m_active)); }

    void setModified(bool modified);
    bool isModified() const;
    void populateAll(QTreeWidget& tree, QTreeWidgetItem* parent);
    /// Binds loaded curves and their like to the producer of their data again.
    void resolveAll(YObject* producer);

    /// Loading replaces the list. Which canvas is active is not stored.
    void Serialize(Archive& archive) override;

private:
    YVector<YCanvas> m_canvases;
    YPointer<YCanvas> m_active;
};

} // namespace zek
