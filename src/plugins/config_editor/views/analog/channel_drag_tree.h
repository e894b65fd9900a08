// The tree of a configuration's functions from which channels and meter quantities are dragged into a grid.
#pragma once

#include <QTreeWidget>

namespace zek::cfgedit {

/// Items carry an image number: 0 group, 1 element, 4 class, 2 meter quantity, 3 channel. Only items whose image is
/// the tree's draggable one start a drag, carrying their drag text as plain text.
class ChannelDragTree : public QTreeWidget {
    Q_OBJECT

public:
    enum Image { GroupImage = 0, ElementImage = 1, QuantityImage = 2, ChannelImage = 3, ClassImage = 4 };
    static constexpr int imageRole = Qt::UserRole + 1;
    static constexpr int dragTextRole = Qt::UserRole + 2;

    explicit ChannelDragTree(Image draggable, QWidget* parent = nullptr);

    static QIcon iconOf(Image image);
    /// A new item under `parent` (or at the top), with its image and the text that a drag carries.
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& label, Image image, const QString& dragText = {});
    /// The child of `parent` (or top-level item) with that label, made when missing.
    QTreeWidgetItem* findOrAdd(QTreeWidgetItem* parent, const QString& label, Image image);
    /// The drag text of an item that may be dragged; empty otherwise.
    QString dragTextOf(const QTreeWidgetItem& item) const;
    QModelIndex indexOf(const QTreeWidgetItem* item) const { return indexFromItem(item); }

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }

private:
    Image m_draggable;
};

} // namespace zek::cfgedit
