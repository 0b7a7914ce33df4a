#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QLabel;
class QPoint;
class QToolBar;
class QVBoxLayout;
class QTreeWidget;
class QTreeWidgetItem;

// The main window's left pane: the tree of the open site (`GenbaTreeView`),
// built entirely from OpenGenba. One root for the site, a folder per kind that
// has items, a leaf per item.
//
// Nodes carry 1-based indexes in the order they were added since the last
// rebuild (not the display order); removing one renumbers those after it.
// Nodes are therefore added and removed through this class only.
class PicExplorer : public QWidget {
    Q_OBJECT
public:
    explicit PicExplorer(QWidget* parent = nullptr);

    QTreeWidget* GenbaTreeView;

    // The node kept selected across rebuilds; clamped to the nodes there are.
    int16_t SelectedNodeIndex = 1;
    // False only while the tree is rebuilt.
    bool TreeReady = true;

    // Set by the main window: refreshes its menus and toolbars for the selected
    // node, and enables or disables its graph menu.
    std::function<void()> ChangeMainMenu;
    std::function<void(bool enabled)> EnableGraphMenu;

    // Rebuilds the whole tree from OpenGenba.
    void SetGenbaTree();
    // Applies OpenGenba.NodeExpanded to every folder and expands the root.
    void SetTreeFolder();
    // Creates or refreshes the folder of `kind` after one item was appended to
    // its name list; the folder is expanded and selected. The caller adds the
    // leaf (AddLeaf).
    void SetParentNodes(int16_t kind);
    // The folder caption of `kind` for its count in OpenGenba; empty for a code
    // outside the kinds.
    QString GenbaTreeFolderStr(int16_t kind) const;
    // The kind of a folder key; 0 for any other key.
    static int32_t GetKindFromKey(const QString& key);
    // Records a folder's expanded state in OpenGenba.NodeExpanded; while the
    // tree is ready the node also becomes the selected one.
    void StoreNodeExpanded(QTreeWidgetItem* node);
    // Selects the leaf of the item whose window became active.
    void SetTreeActiveNodes(int16_t kind, const QString& name);
    // The index of the item's leaf, or -1.
    int32_t SearthTreeNodes(int16_t kind, const QString& name) const;
    // A child window of `kind` unloads.
    void CloseChildForm(int16_t kind);

    // ---- What the user does with the tree ----

    // Set by the main window: the data-work items for a clicked node's text; a
    // menu item's state as the menu rules left it; runs a menu item's handler as
    // its click would (false when it has none); shows the tree pop-up; closes
    // every data-entry and graph-sheet window.
    std::function<void(const QString& text)> SetDataWorkMenu;
    std::function<bool(const QString& item)> IsMenuOn;
    std::function<bool(const QString& item)> RunMenu;
    std::function<void(const QPoint& globalPos)> ShowTreePopup;
    std::function<void()> UnloadChildren;

    // Opens the window of the item a leaf stands for (or brings it forward).
    void OpenTreeItem(QTreeWidgetItem* leaf);
    // Moves the selected item one place up or down within its kind.
    void MoveSelectedItem(bool up);
    // Folds or unfolds the root and every folder, keeping a sensible selection.
    void ExpandAllNodes(bool expanded);
    // The index of the first leaf under the folder at `folderIndex` whose text
    // is `name`; -1 when there is none.
    int32_t FindLeafNodeIndex(const QString& name, int32_t folderIndex) const;
    // Selects the first node whose text is `name`, without a click's effects.
    void FSubSelectTreeItem(const QString& name);
    // Places the pane's toolbar above the tree.
    void SetToolbar(QToolBar* toolbar);

    // A double-click on the tree, Enter, and the menu commands that open the
    // selected item: the root shows the site information, a folder does
    // nothing, a leaf opens its item.
    void GenbaTreeView_DblClick();

    // ---- The pane ----

    // The title "データ一覧" and the splitter, the strip right of the tree
    // that sizes the pane when the mouse is released on it.
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    bool SplitterDragging = false;
    int16_t SplitterStartX = 0;
    // The splitter's press and release, x in twips from the splitter's left edge.
    void Label1_MouseDown(double xTwips);
    void Label1_MouseUp(double xTwips);

    // The pane's width in twips, which the main window sets when a site opens
    // and the site file keeps. While the main window is in its normal state the
    // width is held to 1000..6000.
    void SetPaneWidthTwips(int32_t width);
    int32_t PaneWidthTwips() const { return widthTwips_; }
    // Applies the width limits; run whenever the pane or its window changes size or state.
    void PicExplorer_Resize();

    // ---- The node collection ----

    int32_t NodeCount() const { return int32_t(nodes_.size()); }
    // nullptr outside 1 to NodeCount().
    QTreeWidgetItem* Node(int32_t index) const;
    // -1 for a node not in the tree.
    int32_t NodeIndex(const QTreeWidgetItem* node) const;
    // The root's "GENBA", a folder's kind key, empty for a leaf.
    static QString NodeKey(const QTreeWidgetItem* node);
    // The node's MainImage index.
    static int NodePicture(const QTreeWidgetItem* node);
    QTreeWidgetItem* FolderNode(int16_t kind) const;
    // Appends the item's leaf to its kind's folder, not selected; its index,
    // or -1 when the folder does not exist.
    int32_t AddLeaf(int16_t kind, const QString& name);
    // The item's leaf, found by its old name, takes the new one; nothing
    // when there is no such leaf.
    void RenameLeaf(int16_t kind, const QString& oldName, const QString& newName) const;
    // Removes the node with everything below it.
    void RemoveNode(int32_t index);
    // After an item of `kind` was removed from its name list: the folder shows
    // the new count, or goes when none are left.
    void RefreshFolder(int16_t kind);
    // After an item was deleted: removes its leaf (the node at `nodeIndex`, or
    // the selected node for 0, when that is the item's leaf; else the leaf
    // found by name), then refreshes the kind's folder.
    void RemoveItemLeaf(int16_t kind, const QString& name, int32_t nodeIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidget* NewTreeView();
    void BuildPane();
    void WatchWindowState();
    bool IsWindowNormal() const;
    double TwipsPerPixel() const;

    void GenbaTreeView_NodeClick(QTreeWidgetItem* node);
    // True when the key was handled and goes no further.
    bool GenbaTreeView_KeyDown(const QKeyEvent& event);
    void GenbaTreeView_MouseUp(const QPoint& globalPos);
    void GenbaTreeView_Collapse(QTreeWidgetItem* node);
    void GenbaTreeView_Expand(QTreeWidgetItem* node);

    // A node not yet in the tree.
    QTreeWidgetItem* MakeNode(const QString& key, const QString& text, int picture) const;
    QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, int position, const QString& key, const QString& text,
                             int picture);
    void AddFolder(int16_t kind);
    void AddLeaves(int16_t kind);
    void SelectNode(QTreeWidgetItem* node);
    void NotifyMenus();

    std::vector<QTreeWidgetItem*> nodes_;
    std::map<int, QIcon> pictures_;
    QVBoxLayout* toolbarSlot_ = nullptr;
    QPointer<QToolBar> toolbar_;
    QPointer<QWidget> watchedWindow_;
    int32_t widthTwips_ = 3350;
};
