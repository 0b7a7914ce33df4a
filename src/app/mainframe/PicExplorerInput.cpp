#include "app/mainframe/PicExplorer.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/ShownRowsTreeWidget.h"
#include "common/forms/WaitCursor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

namespace {

// The site tree as the user meets it: a click on a node's row or a keyboard
// move of the selection is a node click, a selection made in code is not; the
// right button leaves the selection alone and asks for the pop-up.
class GenbaTreeWidget final : public ShownRowsTreeWidget {
public:
    using ShownRowsTreeWidget::ShownRowsTreeWidget;

    std::function<void(QTreeWidgetItem* node)> nodeClick;
    std::function<void()> dblClick;
    std::function<bool(const QKeyEvent& event)> keyDown;
    std::function<void(const QPoint& globalPos)> rightButtonUp;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        ShownRowsTreeWidget::mousePressEvent(event);
        QTreeWidgetItem* hit = NodeOnRowAt(event->position().toPoint());
        if (hit && hit == currentItem())
            nodeClick(hit);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            rightButtonUp(event->globalPosition().toPoint());
            return;
        }
        ShownRowsTreeWidget::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        const bool onNode = NodeOnRowAt(event->position().toPoint()) != nullptr;
        // The tree's own handling first: a folder folds or unfolds.
        ShownRowsTreeWidget::mouseDoubleClickEvent(event);
        if (onNode)
            dblClick();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (keyDown(*event)) {
            event->accept();
            return;
        }
        QTreeWidgetItem* before = currentItem();
        ShownRowsTreeWidget::keyPressEvent(event);
        if (currentItem() && currentItem() != before)
            nodeClick(currentItem());
    }

private:
    // The node whose picture or text is at `pos`; none on the fold buttons,
    // the indentation or below the last row.
    QTreeWidgetItem* NodeOnRowAt(const QPoint& pos) const
    {
        QTreeWidgetItem* node = itemAt(pos);
        return node && pos.x() >= visualItemRect(node).left() ? node : nullptr;
    }
};

int16_t ToIndex16(int32_t index)
{
    return int16_t(std::clamp<int32_t>(index, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Spaces only, as the item names are compared.
bool IsBlankName(const QString& name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

QTreeWidget* PicExplorer::NewTreeView()
{
    auto* tree = new GenbaTreeWidget(this);
    tree->nodeClick = [this](QTreeWidgetItem* node) { GenbaTreeView_NodeClick(node); };
    tree->dblClick = [this] { GenbaTreeView_DblClick(); };
    tree->keyDown = [this](const QKeyEvent& event) { return GenbaTreeView_KeyDown(event); };
    tree->rightButtonUp = [this](const QPoint& globalPos) { GenbaTreeView_MouseUp(globalPos); };
    // Right-button events reach the tree alone; no window behind it offers a menu of its own.
    tree->setContextMenuPolicy(Qt::PreventContextMenu);
    // Expanding a folder by hand or in code is recorded at once, so that the
    // state saved with the site is the state on screen.
    connect(tree, &QTreeWidget::itemExpanded, this, &PicExplorer::GenbaTreeView_Expand);
    connect(tree, &QTreeWidget::itemCollapsed, this, &PicExplorer::GenbaTreeView_Collapse);
    return tree;
}

void PicExplorer::GenbaTreeView_NodeClick(QTreeWidgetItem* node)
{
    const int32_t index = NodeIndex(node);
    if (index < 0)
        return;
    SelectedNodeIndex = ToIndex16(index);
    NotifyMenus();
    if (SetDataWorkMenu)
        SetDataWorkMenu(node->text(0));
}

void PicExplorer::GenbaTreeView_DblClick()
{
    QTreeWidgetItem* node = GenbaTreeView->currentItem();
    if (!node)
        return;
    if (NodeKey(node) == GenbaTreeKey::RootKey) {
        if (RunMenu)
            RunMenu(QStringLiteral("mnuGenbaInfo"));
        return;
    }
    // A folder folds or unfolds by the tree's own handling.
    if (node->childCount() > 0)
        return;
    const WaitCursor wait;
    OpenTreeItem(node);
}

bool PicExplorer::GenbaTreeView_KeyDown(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        GenbaTreeView_DblClick();
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;

    // The tree itself answers Ctrl+Home and Ctrl+Left/Right by scrolling, never
    // by moving the selection.
    switch (key) {
    case Qt::Key_Home:
        if (UnloadChildren)
            UnloadChildren();
        GenbaTreeView->scrollToTop();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool unfold = key == Qt::Key_Right;
        ExpandAllNodes(unfold);
        GenbaTreeView->setFocus();
        GenbaTreeView->horizontalScrollBar()->triggerAction(unfold ? QAbstractSlider::SliderSingleStepAdd
                                                                   : QAbstractSlider::SliderSingleStepSub);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QString item = key == Qt::Key_Up ? QStringLiteral("mnuPopupTreeUp") : QStringLiteral("mnuPopupTreeDown");
        if (IsMenuOn && RunMenu && IsMenuOn(item))
            RunMenu(item);
        return true;
    }
    default:
        return false;
    }
}

void PicExplorer::GenbaTreeView_MouseUp(const QPoint& globalPos)
{
    if (ShowTreePopup)
        ShowTreePopup(globalPos);
}

void PicExplorer::GenbaTreeView_Collapse(QTreeWidgetItem* node)
{
    // The root cannot be folded.
    if (NodeKey(node) == GenbaTreeKey::RootKey)
        node->setExpanded(true);
    StoreNodeExpanded(node);
    NotifyMenus();
}

void PicExplorer::GenbaTreeView_Expand(QTreeWidgetItem* node)
{
    StoreNodeExpanded(node);
}

void PicExplorer::ExpandAllNodes(bool expanded)
{
    GenbaTreeView->setUpdatesEnabled(false);
    QTreeWidgetItem* remembered = GenbaTreeView->currentItem();
    for (int32_t i = 1; i <= NodeCount(); ++i) {
        QTreeWidgetItem* node = Node(i);
        if (node->childCount() > 0 && !NodeKey(node).isEmpty())
            node->setExpanded(expanded);
    }
    QTreeWidgetItem* selected = remembered;
    if (!expanded && remembered && remembered->childCount() == 0 && remembered->parent())
        selected = remembered->parent();
    SelectNode(selected);
    GenbaTreeView->setUpdatesEnabled(true);
    // Each fold above selected its folder on the way; the remembered selection
    // and the menus follow the node that stays selected.
    if (const int32_t index = NodeIndex(selected); index > 0)
        SelectedNodeIndex = ToIndex16(index);
    NotifyMenus();
}

int32_t PicExplorer::FindLeafNodeIndex(const QString& name, int32_t folderIndex) const
{
    const QTreeWidgetItem* folder = Node(folderIndex);
    if (!folder)
        return -1;
    for (int32_t i = 1; i <= NodeCount(); ++i) {
        const QTreeWidgetItem* node = Node(i);
        if (node->parent() == folder && node->text(0) == name)
            return i;
    }
    return -1;
}

void PicExplorer::FSubSelectTreeItem(const QString& name)
{
    if (IsBlankName(name))
        return;
    for (int32_t i = 1; i <= NodeCount(); ++i) {
        if (Node(i)->text(0) == name) {
            SelectNode(Node(i));
            return;
        }
    }
}
