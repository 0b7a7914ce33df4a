#include "app/mainframe/PicExplorer.h"

// Placeholder until the tree's interaction is built.
void PicExplorer::OpenTreeItem(QTreeWidgetItem*) {}
void PicExplorer::MoveSelectedItem(bool) {}
void PicExplorer::ExpandAllNodes(bool) {}
int32_t PicExplorer::FindLeafNodeIndex(const QString&, int32_t) const { return -1; }
void PicExplorer::FSubSelectTreeItem(const QString&) {}
void PicExplorer::SetToolbar(QToolBar*) {}
