// Divides the main window between the channel tree and the tabs.
#pragma once

#include <QSplitter>

namespace zek::sarvex {

/// The tree never takes more than a third of the width, which is what it starts with.
class CSplitterControl : public QSplitter {
    Q_OBJECT

public:
    CSplitterControl(QWidget* tree, QWidget* tabs);

    bool isTreeShown() const { return !m_tree->isHidden(); }
    void setTreeShown(bool shown);
    /// The width that the tree has, or would have if it were shown.
    int treeWidth() const;
    void setTreeWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTreeWidth();

    QWidget* m_tree;
    std::optional<int> m_wantedWidth;
};

} // namespace zek::sarvex
