/*
 * Checks that a tree view whose delegate keeps its row sizes still measures like one with the
 * standard delegate. Two trees built and filled alike take the same run of edits, and after each
 * one the row sizes and column widths of both are compared. A second test reads the delegate's own
 * count of measurements to show that selecting and resizing cost none and that a rename costs one.
 * Events are processed before measuring, because the view puts off its layout until then.
 */
#include "app/mainframe/SizeCachingDelegate.h"

#include "common/forms/FixedPitchFont.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A tree set up as the site tree pane is: one column sized to its rows.
std::unique_ptr<QTreeWidget> SizedTree()
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The only column is also the last one; stretched, it would follow the viewport's width and no
    // longer show what the rows ask for.
    tree->header()->setStretchLastSection(false);
    tree->setTextElideMode(Qt::ElideNone);
    tree->setUniformRowHeights(true);
    tree->setIconSize(QSize(16, 16));
    tree->setFont(FormModule::FixedPitchFont());
    tree->resize(200, 300);
    return tree;
}

// Builds 124 rows: one root, three folders and 40 leaves in each. Leaf names run from "W-" to
// "W-xxxxxx" and repeat every seven leaves, so different rows share a text; only the folders carry
// a picture.
void Fill(QTreeWidget& tree)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    auto* root = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("由比ヶ浜地区")});
    for (int folder = 0; folder < 3; ++folder) {
        auto* node = new QTreeWidgetItem(root, QStringList{QStringLiteral("孔内水位計(%1)").arg(folder)});
        node->setIcon(0, QIcon(picture));
        for (int leaf = 0; leaf < 40; ++leaf)
            new QTreeWidgetItem(node, QStringList{QStringLiteral("W-%1").arg(QString(leaf % 7, QLatin1Char('x')))});
    }
    // Has to come after the rows exist, since it opens just the items present at the call.
    tree.expandAll();
}

// Every row's size and the column's width, as the view has them.
std::vector<QSize> Sizes(QTreeWidget& tree)
{
    std::vector<QSize> sizes;
    QStyleOptionViewItem option;
    option.initFrom(tree.viewport());
    option.font = tree.font();
    option.decorationSize = tree.iconSize();
    option.widget = &tree;
    // The iterator also visits rows inside collapsed folders, so their sizes are compared even
    // while the view does not show them.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        sizes.push_back(tree.itemDelegate()->sizeHint(option, tree.indexFromItem(*it)));
    // A width is stored as a QSize of height 0 to fit the same list. This first one is what the
    // view reached by itself after the change; the second follows a forced resize.
    sizes.emplace_back(tree.header()->sectionSize(0), 0);
    // And as every row measured afresh gives it.
    tree.header()->resizeSections(QHeaderView::ResizeToContents);
    sizes.emplace_back(tree.header()->sectionSize(0), 0);
    return sizes;
}

// Each change is made to a tree with the standard delegate and to one that
// keeps its sizes: every row and the column measure the same after each.
TEST(SizeCachingDelegate, MeasuresAsTheStandardDelegateThroughChanges)
{
    std::unique_ptr<QTreeWidget> plain = SizedTree();
    std::unique_ptr<QTreeWidget> kept = SizedTree();
    auto* delegate = new SizeCachingDelegate(kept.get());
    // Constructing the delegate with the tree is enough to install it.
    ASSERT_EQ(kept->itemDelegate(), delegate);
    for (QTreeWidget* tree : {plain.get(), kept.get()}) {
        Fill(*tree);
        tree->show();
    }
    QApplication::processEvents();

    // Looks the leaf up on every call, so no item pointer is held across the changes that delete
    // rows.
    const auto longest = [](QTreeWidget& tree) { return tree.topLevelItem(0)->child(1)->child(3); };
    // The changes add up: each starts from the tree the one before left. The first does nothing,
    // so the freshly opened trees are compared too.
    const std::vector<std::pair<const char*, std::function<void(QTreeWidget&)>>> changes = {
        {"opened", [](QTreeWidget&) {}},
        {"a leaf renamed longer",
         [&](QTreeWidget& tree) { longest(tree)->setText(0, QStringLiteral("とても長い名前の孔内水位計W-99")); }},
        {"the same leaf shorter", [&](QTreeWidget& tree) { longest(tree)->setText(0, QStringLiteral("W")); }},
        {"a folder collapsed", [](QTreeWidget& tree) { tree.topLevelItem(0)->child(0)->setExpanded(false); }},
        {"a leaf taken out", [](QTreeWidget& tree) { delete tree.topLevelItem(0)->child(2)->takeChild(0); }},
        {"a leaf put first",
         [](QTreeWidget& tree) {
             tree.topLevelItem(0)->child(2)->insertChild(0, new QTreeWidgetItem(QStringList{QStringLiteral("先頭の長い名前")}));
         }},
        {"a picture on a leaf",
         [](QTreeWidget& tree) {
             QPixmap picture(16, 16);
             picture.fill(Qt::blue);
             tree.topLevelItem(0)->child(1)->child(0)->setIcon(0, QIcon(picture));
         }},
        {"a larger font",
         [](QTreeWidget& tree) {
             QFont font = tree.font();
             font.setPointSize(font.pointSize() + 6);
             tree.setFont(font);
         }},
        {"larger pictures", [](QTreeWidget& tree) { tree.setIconSize(QSize(32, 32)); }},
        {"all cleared and filled again",
         [](QTreeWidget& tree) {
             // Clearing deletes the items but leaves the larger font and icon size on the tree, so
             // the new rows are measured with those.
             tree.clear();
             Fill(tree);
         }},
    };
    for (const auto& [what, change] : changes) {
        change(*plain);
        change(*kept);
        QApplication::processEvents();
        EXPECT_EQ(Sizes(*kept), Sizes(*plain)) << what;
    }
}

// The view asks for the sizes of its rows at every layout; a row is laid
// out again only after it changed.
TEST(SizeCachingDelegate, LaysEachRowOutOnce)
{
    std::unique_ptr<QTreeWidget> tree = SizedTree();
    auto* delegate = new SizeCachingDelegate(tree.get());
    Fill(*tree);
    tree->show();
    QApplication::processEvents();
    const int rows = 1 + 3 * 41;
    // An upper bound, 1 + 3 * 41 = 124: a row measured twice during the first layout could push
    // the count past it.
    EXPECT_LE(delegate->Measured(), rows);
    const int measured = delegate->Measured();
    const int width = tree->header()->sectionSize(0);
    for (int i = 0; i < 5; ++i) {
        tree->setCurrentItem(tree->topLevelItem(0)->child(i % 3)->child(i));
        tree->resize(200 + i, 300);
        QApplication::processEvents();
        tree->header()->resizeSections(QHeaderView::ResizeToContents);
        EXPECT_EQ(tree->header()->sectionSize(0), width);
    }
    EXPECT_EQ(delegate->Measured(), measured);
    // The new name is wider than any other row, so the column grows only if the leaf's earlier
    // size is dropped.
    tree->topLevelItem(0)->child(0)->child(0)->setText(0, QStringLiteral("とても長い新しい名前の水位計"));
    QApplication::processEvents();
    tree->header()->resizeSections(QHeaderView::ResizeToContents);
    EXPECT_GT(tree->header()->sectionSize(0), width);
    // Exactly one more: the other 123 rows keep their sizes when a single leaf changes.
    EXPECT_EQ(delegate->Measured(), measured + 1);
}

} // namespace
