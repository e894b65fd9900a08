#include "viewer/shell/frame/splitter_control.h"

namespace zek::sarvex {

CSplitterControl::CSplitterControl(QWidget* tree, QWidget* tabs) : m_tree(tree)
{
    addWidget(tree);
    addWidget(tabs);
    setChildrenCollapsible(false);
    setStretchFactor(1, 1);
    connect(this, &QSplitter::splitterMoved, this, [this] { m_wantedWidth = sizes().first(); });
}

void CSplitterControl::setTreeShown(bool shown)
{
    m_tree->setVisible(shown);
    applyTreeWidth();
}

int CSplitterControl::treeWidth() const
{
    return std::min(m_wantedWidth.value_or(width()), width() / 3);
}

void CSplitterControl::setTreeWidth(int width)
{
    constexpr int widthOfCollapsedTree = 225;
    m_wantedWidth = width > 1 ? width : widthOfCollapsedTree;
    applyTreeWidth();
}

void CSplitterControl::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    m_wantedWidth = m_wantedWidth.value_or(treeWidth());
    m_tree->setMaximumWidth(width() / 3);
    applyTreeWidth();
}

void CSplitterControl::applyTreeWidth()
{
    setSizes({treeWidth(), width() - treeWidth() - handleWidth()});
}

} // namespace zek::sarvex
