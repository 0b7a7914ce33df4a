/*
 * Builds the site tree from OpenGenba and keeps it in step as items are added, renamed or removed.
 * SetGenbaTree rebuilds everything, the other methods change single nodes, and both record nodes
 * in nodes_, whose order gives the 1-based indexes. An item is found by its folder's key and its
 * own text. OpenGenba has to change first and the tree second, because captions and the choice to
 * show or drop a folder read its counts. Expanding a node raises signals that end in
 * StoreNodeExpanded, where TreeReady keeps a rebuild from moving the selection.
 */
#include "app/mainframe/PicExplorer.h"

#include "common/forms/FixedPitchFont.h"
#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainImage.h"
#include "app/mainframe/SizeCachingDelegate.h"
#include "files/GenbaRecord.h"

#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int PictureRole = Qt::UserRole + 1;

// A node's picture is fixed when the node is made: the node answers it itself
// rather than keeping it among its data, which costs two entries per row.
class PictureNode final : public QTreeWidgetItem {
public:
    PictureNode(int picture, const QIcon& icon) : QTreeWidgetItem(UserType), picture_(picture), icon_(icon) {}

    // Qt asks here for everything it paints, so the icon shows without setIcon. A null icon falls
    // through to the base class, as do the text and the key.
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == PictureRole)
            return picture_;
        if (column == 0 && role == Qt::DecorationRole && !icon_.isNull())
            return icon_;
        return QTreeWidgetItem::data(column, role);
    }

private:
    const int picture_;
    const QIcon icon_;
};

} // namespace

// GenbaTreeView is the first member declared, so NewTreeView runs before the others are
// initialised: it may store callbacks that use them but must not read them itself.
PicExplorer::PicExplorer(QWidget* parent) : QWidget(parent), GenbaTreeView(NewTreeView())
{
    GenbaTreeView->setObjectName(QStringLiteral("GenbaTreeView"));
    GenbaTreeView->setColumnCount(1);
    GenbaTreeView->setHeaderHidden(true);
    // Long captions and names scroll sideways rather than being cut short: the
    // tree's column fits the rows on screen (ShownRowsTreeWidget).
    GenbaTreeView->setTextElideMode(Qt::ElideNone);
    GenbaTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    GenbaTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GenbaTreeView->setUniformRowHeights(true);
    GenbaTreeView->setIconSize(QSize(16, 16));
    GenbaTreeView->setFont(FormModule::FixedPitchFont());
    // The column is measured again at every layout; each row is laid out once.
    new SizeCachingDelegate(GenbaTreeView);

    BuildPane();

    // Picture numbers start at 1. One without an icon gets no entry, and MakeNode then gives its
    // nodes an empty icon.
    for (int picture = 1; picture <= MainImage::PictureCount; ++picture) {
        const QIcon icon = MainImage::Picture(picture);
        if (!icon.isNull())
            pictures_[picture] = icon;
    }
}

// The node is not yet in nodes_; the caller has to add it there, or index lookups will miss it.
QTreeWidgetItem* PicExplorer::MakeNode(const QString& key, const QString& text, int picture) const
{
    const auto icon = pictures_.find(picture);
    auto* node = new PictureNode(picture, icon != pictures_.end() ? icon->second : QIcon());
    node->setText(0, text);
    // A leaf has no key: its data is the text alone.
    if (!key.isEmpty())
        node->setData(0, KeyRole, key);
    return node;
}

// A null parent makes a top-level node and a negative position appends. The index ignores the
// position: with 10 nodes present, a folder inserted as the root's first child still becomes node
// 11.
QTreeWidgetItem* PicExplorer::NewNode(QTreeWidgetItem* parent, int position, const QString& key, const QString& text,
                                      int picture)
{
    QTreeWidgetItem* node = MakeNode(key, text, picture);
    if (!parent)
        GenbaTreeView->addTopLevelItem(node);
    else if (position < 0)
        parent->addChild(node);
    else
        parent->insertChild(position, node);
    nodes_.push_back(node);
    return node;
}

void PicExplorer::AddFolder(int16_t kind)
{
    // The root must already be node 1. A kind without items gets no folder.
    if (OpenGenba.Count(kind) > 0)
        NewNode(Node(1), -1, GenbaTreeKey::Key(kind), GenbaTreeFolderStr(kind), GenbaTreeKey::FolderPicture(kind));
}

void PicExplorer::AddLeaves(int16_t kind)
{
    const QStringList& names = OpenGenba.NameList[size_t(kind)];
    if (names.isEmpty())
        return;
    // Nothing is merged: a name listed twice gives two leaves, in list order.
    QList<QTreeWidgetItem*> leaves;
    leaves.reserve(names.size());
    for (const QString& name : names)
        leaves.append(MakeNode(QString(), name, GenbaTreeKey::LeafPicture(kind)));
    // The tree takes a folder's leaves in one insertion rather than one per leaf.
    if (QTreeWidgetItem* folder = FolderNode(kind))
        folder->addChildren(leaves);
    else
        GenbaTreeView->addTopLevelItems(leaves);
    // Same order as in the folder, so a kind's leaves get consecutive indexes here.
    nodes_.insert(nodes_.end(), leaves.begin(), leaves.end());
}

void PicExplorer::SetGenbaTree()
{
    using GenbaTreeKey::FolderOrder;
    TreeReady = false;
    // Drawn once at the end rather than once per node; the tree keeps its focus.
    GenbaTreeView->setUpdatesEnabled(false);

    // Emptied before clear() deletes the items, so no lookup meets a dangling pointer.
    nodes_.clear();
    GenbaTreeView->clear();
    // The whole tree is built before it joins the view: one insertion for the
    // view to follow rather than one per folder.
    QTreeWidgetItem* root = MakeNode(GenbaTreeKey::RootKey, OpenGenba.Name, GenbaTreeKey::RootPicture);
    nodes_.push_back(root);

    // The node indexes run: root, instrument folders, instrument leaves,
    // weather folders, weather leaves, then each drawing folder with its leaves.
    const auto instruments = FolderOrder.begin() + GenbaTreeKey::InstrumentFolderEnd;
    const auto weather = FolderOrder.begin() + GenbaTreeKey::WeatherFolderEnd;
    // Two passes per range put all its folders ahead of its leaves. With two instrument folders of
    // 2 and 3 items, the root is 1, the folders are 2 and 3, the leaves 4 to 5 and 6 to 8, and the
    // first weather folder is 9.
    for (auto [begin, end] : {std::pair(FolderOrder.begin(), instruments), std::pair(instruments, weather)}) {
        std::for_each(begin, end, [this](int16_t kind) { AddFolder(kind); });
        std::for_each(begin, end, [this](int16_t kind) { AddLeaves(kind); });
    }
    std::for_each(weather, FolderOrder.end(), [this](int16_t kind) {
        AddFolder(kind);
        AddLeaves(kind);
    });

    // Must come before any setExpanded, which has no effect on an item outside a view.
    GenbaTreeView->addTopLevelItem(root);
    root->setExpanded(true);
    // The root guarantees an upper bound of at least 1, as std::clamp requires. A remembered index
    // of 40 becomes 12 when only 12 nodes remain.
    SelectedNodeIndex = int16_t(
        std::clamp<int32_t>(SelectedNodeIndex, 1, std::min<int32_t>(NodeCount(), std::numeric_limits<int16_t>::max())));
    SetTreeFolder();
    QTreeWidgetItem* selected = Node(SelectedNodeIndex);
    SelectNode(selected);
    GenbaTreeView->scrollToItem(selected);

    GenbaTreeView->setUpdatesEnabled(true);
    NotifyMenus();
    // Set last: until here, expansion signals store folder states but leave SelectedNodeIndex
    // alone.
    TreeReady = true;
}

void PicExplorer::SetTreeFolder()
{
    // Walks a copy because setExpanded raises signals whose handlers run callbacks, and a change
    // to nodes_ there would invalidate the iteration.
    for (QTreeWidgetItem* node : std::vector<QTreeWidgetItem*>(nodes_)) {
        if (node->childCount() == 0)
            continue;
        const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(NodeKey(node));
        // The root's key names no kind, so the root is expanded in every case.
        node->setExpanded(kind ? OpenGenba.NodeExpanded[size_t(*kind)] : true);
    }
}

void PicExplorer::SetParentNodes(int16_t kind)
{
    // The new name must already be counted; with a count of 0 no folder is made.
    if (!IsValidKind(kind) || OpenGenba.Count(kind) < 1 || !Node(1))
        return;
    QTreeWidgetItem* root = Node(1);
    QTreeWidgetItem* folder = FolderNode(kind);
    // Chosen by whether the folder exists rather than by the count alone, so a
    // caller that miscounted neither duplicates nor loses the folder.
    if (!folder) {
        // Finds the first folder that belongs after this one. With folders at positions 2, 5 and
        // 7, a kind at position 4 goes in before the 5; if none is later, before stays -1 and the
        // folder is appended.
        const int position = GenbaTreeKey::Position(kind);
        int before = -1;
        for (int i = 0; i < root->childCount(); ++i) {
            const std::optional<int> other = GenbaTreeKey::KindOfFolderKey(NodeKey(root->child(i)));
            if (other && GenbaTreeKey::Position(*other) > position) {
                before = i;
                break;
            }
        }
        folder = NewNode(root, before, GenbaTreeKey::Key(kind), GenbaTreeFolderStr(kind),
                         GenbaTreeKey::FolderPicture(kind));
    } else {
        folder->setText(0, GenbaTreeFolderStr(kind));
    }
    folder->setExpanded(true);
    // Called directly because setExpanded raises no signal for a folder that is already open, and
    // the folder must still be selected.
    StoreNodeExpanded(folder);
}

QString PicExplorer::GenbaTreeFolderStr(int16_t kind) const
{
    return GenbaTreeKey::FolderCaption(kind, OpenGenba.Count(kind));
}

int32_t PicExplorer::GetKindFromKey(const QString& key)
{
    return GenbaTreeKey::KindOfFolderKey(key).value_or(0);
}

void PicExplorer::StoreNodeExpanded(QTreeWidgetItem* node)
{
    const int32_t index = NodeIndex(node);
    if (index < 0)
        return;
    if (TreeReady) {
        SelectNode(node);
        SelectedNodeIndex = int16_t(std::min<int32_t>(index, std::numeric_limits<int16_t>::max()));
    }
    // The root and the leaves have no kind, so nothing is stored for them.
    if (const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(NodeKey(node)))
        OpenGenba.NodeExpanded[size_t(*kind)] = node->isExpanded();
}

void PicExplorer::SetTreeActiveNodes(int16_t kind, const QString& name)
{
    // Switched off first, so the graph menu ends up on only if a graph sheet's leaf is found.
    if (EnableGraphMenu)
        EnableGraphMenu(false);
    if (QTreeWidgetItem* leaf = Node(SearthTreeNodes(kind, name))) {
        SelectNode(leaf);
        if (kind == KindGraph && EnableGraphMenu)
            EnableGraphMenu(true);
    }
    NotifyMenus();
}

int32_t PicExplorer::SearthTreeNodes(int16_t kind, const QString& name) const
{
    const QString key = GenbaTreeKey::Key(kind);
    // Leaves have empty keys too, so an empty key must not take part in the comparison below.
    if (key.isEmpty())
        return -1;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const QTreeWidgetItem* node = nodes_[i];
        // The first match in index order wins when a folder holds equal names.
        if (node->parent() && node->childCount() == 0 && NodeKey(node->parent()) == key && node->text(0) == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void PicExplorer::CloseChildForm(int16_t kind)
{
    if (kind == KindGraph && EnableGraphMenu)
        EnableGraphMenu(false);
}

QTreeWidgetItem* PicExplorer::Node(int32_t index) const
{
    return index >= 1 && index <= NodeCount() ? nodes_[size_t(index) - 1] : nullptr;
}

int32_t PicExplorer::NodeIndex(const QTreeWidgetItem* node) const
{
    // Compares addresses only, without touching the node, so a null pointer simply gives -1.
    const auto found = std::find(nodes_.begin(), nodes_.end(), node);
    return found == nodes_.end() ? -1 : int32_t(found - nodes_.begin()) + 1;
}

QString PicExplorer::NodeKey(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

int PicExplorer::NodePicture(const QTreeWidgetItem* node)
{
    return node ? node->data(0, PictureRole).toInt() : 0;
}

QTreeWidgetItem* PicExplorer::FolderNode(int16_t kind) const
{
    const QString key = GenbaTreeKey::Key(kind);
    QTreeWidgetItem* root = Node(1);
    if (key.isEmpty() || !root)
        return nullptr;
    // Walks the root's children rather than the view, so it also works during a rebuild, before
    // the root joins the tree.
    for (int i = 0; i < root->childCount(); ++i) {
        if (NodeKey(root->child(i)) == key)
            return root->child(i);
    }
    return nullptr;
}

int32_t PicExplorer::AddLeaf(int16_t kind, const QString& name)
{
    QTreeWidgetItem* folder = FolderNode(kind);
    if (!folder)
        return -1;
    NewNode(folder, -1, QString(), name, GenbaTreeKey::LeafPicture(kind));
    // NewNode appends to nodes_, so the new leaf has the last index. The folder's caption is not
    // updated here.
    return NodeCount();
}

void PicExplorer::RenameLeaf(int16_t kind, const QString& oldName, const QString& newName) const
{
    // A search result of -1 makes Node return nullptr, so an unknown name changes nothing.
    if (QTreeWidgetItem* leaf = Node(SearthTreeNodes(kind, oldName)))
        leaf->setText(0, newName);
}

void PicExplorer::RemoveNode(int32_t index)
{
    QTreeWidgetItem* node = Node(index);
    if (!node)
        return;
    std::vector<const QTreeWidgetItem*> below = {node};
    // The list grows while it is walked, until the whole subtree is in it; indexing stays valid
    // when push_back reallocates.
    for (size_t i = 0; i < below.size(); ++i) {
        for (int c = 0; c < below[i]->childCount(); ++c)
            below.push_back(below[i]->child(c));
    }
    const std::unordered_set<const QTreeWidgetItem*> going(below.begin(), below.end());
    // Done before the delete, so that handlers run by the deletion find no pointer to a removed
    // node. Removing a folder at 3 with leaves at 6 and 7 turns the former node 8 into node 5.
    std::erase_if(nodes_, [&going](const QTreeWidgetItem* n) { return going.contains(n); });
    delete node; // takes its children and leaves the tree
}

void PicExplorer::RefreshFolder(int16_t kind)
{
    QTreeWidgetItem* folder = FolderNode(kind);
    if (!folder)
        return;
    // Reads the count afresh, so the name must have left the list before this call.
    if (OpenGenba.Count(kind) > 0)
        folder->setText(0, GenbaTreeFolderStr(kind));
    else
        RemoveNode(NodeIndex(folder));
}

void PicExplorer::RemoveItemLeaf(int16_t kind, const QString& name, int32_t nodeIndex)
{
    const QString key = GenbaTreeKey::Key(kind);
    const auto isItemLeaf = [&](const QTreeWidgetItem* node) {
        return node && node->parent() && node->childCount() == 0 && NodeKey(node->parent()) == key &&
               node->text(0) == name;
    };
    // An index outside the tree selects nothing, and the current item is then judged as it stands.
    if (nodeIndex != 0)
        SelectNode(Node(nodeIndex));
    // Only the item's own leaf goes, whatever the caller had selected.
    int32_t leaf = NodeIndex(GenbaTreeView->currentItem());
    if (!isItemLeaf(Node(leaf)))
        leaf = SearthTreeNodes(kind, name);
    // Does nothing for -1. The folder is looked up again afterwards because the removal may have
    // shifted its index.
    RemoveNode(leaf);
    RefreshFolder(kind);
}

void PicExplorer::SelectNode(QTreeWidgetItem* node)
{
    // Moves only the tree's current item; SelectedNodeIndex is left to the caller.
    if (node)
        GenbaTreeView->setCurrentItem(node);
}

void PicExplorer::NotifyMenus()
{
    if (ChangeMainMenu)
        ChangeMainMenu();
}
