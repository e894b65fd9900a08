// The nodes of the channel tree that stand for something: records and channels.
#pragma once

#include "viewer/shell/traces/channel_rec_info.h"

#include <QTreeWidgetItem>

namespace zek::sarvex {

inline constexpr int nodeIconSize = 20;

enum class LeafImage { HighSpeed, SteadyDigital, LowSpeed, ChangingDigital };

class ChannelLeaf : public QTreeWidgetItem {
public:
    ChannelLeaf(const QString& name, CChannelRecInfo info, LeafImage leafImage);

    const CChannelRecInfo channel;
    const LeafImage image;
};

/// It is greyed when the record's channels could not be listed.
class RecordNode : public QTreeWidgetItem {
public:
    explicit RecordNode(CBrevet& record);

    CBrevet& record() const { return *m_record; }
    /// Also replaces what is below the node by a placeholder, until it is next expanded.
    void setRecord(CBrevet& record);
    void showOpen(bool open);
    void removeChildren();

private:
    CBrevet* m_record = nullptr;
};

} // namespace zek::sarvex
