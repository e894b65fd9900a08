#include "viewer/shell/tree/tree_nodes.h"

#include "platform/ui/commands.h"
#include "record_info/brevet.h"

namespace zek::sarvex {
namespace {

/// The tree's selection is pale, so an icon looks the same on it.
QIcon nodeIcon(const QString& name)
{
    QIcon icon;
    for (const int size : {nodeIconSize, 2 * nodeIconSize}) {
        const QPixmap picture = suiteIcon(name).pixmap(QSize(size, size), 1.0);
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(picture, QIcon::Selected);
    }
    return icon;
}

} // namespace

ChannelLeaf::ChannelLeaf(const QString& name, CChannelRecInfo info, LeafImage leafImage)
    : QTreeWidgetItem(QStringList(name)), channel(std::move(info)), image(leafImage)
{
    constexpr const char* iconNames[] = {"channel-analog", "channel-digital", "channel-slow", "channel-changing"};
    setIcon(0, nodeIcon(iconNames[int(image)]));
}

RecordNode::RecordNode(CBrevet& record)
{
    setRecord(record);
    showOpen(false);
}

void RecordNode::setRecord(CBrevet& record)
{
    m_record = &record;
    setText(0, record.GetRecordShowName());
    removeChildren();
    addChild(new QTreeWidgetItem(QStringList("Record Channels")));
}

void RecordNode::showOpen(bool open)
{
    setIcon(0, nodeIcon(open ? "record-open" : "record"));
}

void RecordNode::removeChildren()
{
    qDeleteAll(takeChildren());
}

} // namespace zek::sarvex
