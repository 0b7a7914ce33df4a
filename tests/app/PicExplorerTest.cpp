/*
 * Checks the site tree pane by filling the name lists of the shared OpenGenba site, calling
 * PicExplorer and comparing nodes, indexes, captions and selection with traced values. The fixture
 * names the site and hooks the pane's two menu callbacks, so tests can also check when the menus
 * are touched. Most tests change OpenGenba first and then call the pane, because captions, folders
 * and expanded states are taken from the site. Expanding or collapsing a folder runs the other way
 * and writes back to OpenGenba.NodeExpanded. The last tests show the pane and check row widths,
 * how many rows get measured, and the toolbar's layout and pixels.
 */
#include "app/mainframe/PicExplorer.h"
#include "app/mainframe/MainImage.h"
#include "app/mainframe/SizeCachingDelegate.h"

#include "EmptySiteTest.h"
#include "files/GenbaRecord.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Each test gets its own pane with no tree in it; a test that needs nodes sets the lists and calls
// SetGenbaTree itself.
class PicExplorerTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before the site is named, and the name given here becomes the
        // caption of the root node.
        EmptySiteTest::SetUp();
        OpenGenba.Name = QStringLiteral("由比ヶ浜地区");
        // Both hooks only record: one counts the calls, the other keeps each value in order, so a
        // switch off followed by a switch on stays visible as two entries.
        pane.ChangeMainMenu = [this] { ++menuRefreshes; };
        pane.EnableGraphMenu = [this](bool enabled) { graphMenu.push_back(enabled); };
    }

    // Gives the site a few items of some kinds, listed out of the folders' order.
    void FillSmallSite()
    {
        // The site built here gives 24 nodes: the root, 9 folders and 14 leaves. Tests below rely
        // on indexes that follow from it, such as 8 for W-2 and 15 for the rain folder, so adding
        // or dropping an item shifts them.
        OpenGenba.NameList[KindCross] = {QStringLiteral("A-A'断面")};
        OpenGenba.NameList[KindGraph] = {QStringLiteral("経時変化図"), QStringLiteral("変位図")};
        OpenGenba.NameList[KindTemperat] = {QStringLiteral("気象観測所")};
        OpenGenba.NameList[KindRain] = {QStringLiteral("雨量計1"), QStringLiteral("雨量計2")};
        OpenGenba.NameList[KindOther] = {QStringLiteral("地下水流量")};
        OpenGenba.NameList[KindFlowMeter] = {QStringLiteral("F-1"), QStringLiteral("F-2")};
        OpenGenba.NameList[KindGps] = {QStringLiteral("GPS-1")};
        OpenGenba.NameList[KindInclino] = {QStringLiteral("B-1")};
        OpenGenba.NameList[KindWater] = {QStringLiteral("W-1"), QStringLiteral("W-2"), QStringLiteral("W-3")};
    }

    // Every node in index order: "parent key/own key|text|picture".
    QStringList NodesByIndex() const
    {
        QStringList rows;
        // Node indexes start at 1 and run up to and including NodeCount().
        for (int32_t i = 1; i <= pane.NodeCount(); ++i) {
            const QTreeWidgetItem* node = pane.Node(i);
            // The root has no parent, so its row starts with an empty key ("/GENBA|..."); leaves
            // have an empty key of their own, as in "WATER/|W-1|5".
            rows << PicExplorer::NodeKey(node->parent()) + QLatin1Char('/') + PicExplorer::NodeKey(node) +
                        QLatin1Char('|') + node->text(0) + QLatin1Char('|') +
                        QString::number(PicExplorer::NodePicture(node));
        }
        return rows;
    }

    // The texts the user sees, top to bottom, indented by depth.
    QStringList DisplayOrder() const
    {
        QStringList rows;
        // The lambda calls itself through the captured name, which is why it is a std::function
        // and not auto. A node is listed before its children, so the rows come out as the tree
        // shows them when fully expanded.
        std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* node, int depth) {
            rows << QString(depth, QLatin1Char('>')) + node->text(0);
            for (int c = 0; c < node->childCount(); ++c)
                walk(node->child(c), depth + 1);
        };
        for (int i = 0; i < pane.GenbaTreeView->topLevelItemCount(); ++i)
            walk(pane.GenbaTreeView->topLevelItem(i), 0);
        return rows;
    }

    // The item the tree widget holds as current. It can differ from pane.SelectedNodeIndex, as
    // after SetTreeActiveNodes, so tests check the two separately.
    QTreeWidgetItem* Selected() const { return pane.GenbaTreeView->currentItem(); }

    PicExplorer pane;
    int menuRefreshes = 0;
    std::vector<bool> graphMenu;
};

// Index order and display order differ, so both are compared in full, along with pictures,
// selection and the single menu refresh of a rebuild.
TEST_F(PicExplorerTest, RebuildNumbersNodesByGroupAndShowsFoldersInTheirFixedOrder)
{
    FillSmallSite();
    pane.SetGenbaTree();

    // Numbering goes group by group, with a group's folders before its leaves: folders 2 to 6,
    // their leaves 7 to 14, then rain and temperature folders 15 and 16 with leaves 17 to 19,
    // graphs 20 to 22 and cross sections 23 and 24. The runs of spaces are part of the captions.
    const QStringList expected = {
        "/GENBA|由比ヶ浜地区|1",
        "GENBA/WATER|孔内水位     (3孔)|2",
        "GENBA/INCLINO|孔内傾斜計   (1孔)|2",
        "GENBA/GPS|ＧＰＳ       (1個)|2",
        "GENBA/FLOWMETER|流量計 (2個)|2",
        "GENBA/OTHER|その他時系列 (1個)|2",
        "WATER/|W-1|5",
        "WATER/|W-2|5",
        "WATER/|W-3|5",
        "INCLINO/|B-1|6",
        "GPS/|GPS-1|37",
        "FLOWMETER/|F-1|45",
        "FLOWMETER/|F-2|45",
        "OTHER/|地下水流量|11",
        "GENBA/RAIN|降水量       (2箇所)|3",
        "GENBA/TEMPERAT|気温         (1箇所)|3",
        "RAIN/|雨量計1|12",
        "RAIN/|雨量計2|12",
        "TEMPERAT/|気象観測所|15",
        "GENBA/DRAW|グラフ       (2枚)|4",
        "DRAW/|経時変化図|16",
        "DRAW/|変位図|16",
        "GENBA/CROSS|断面図       (1枚)|4",
        "CROSS/|A-A'断面|35",
    };
    EXPECT_EQ(NodesByIndex(), expected);

    // Here each leaf follows its own folder, so W-1 is the third row although its index is 7.
    const QStringList shown = {
        "由比ヶ浜地区", ">孔内水位     (3孔)", ">>W-1", ">>W-2", ">>W-3", ">孔内傾斜計   (1孔)", ">>B-1",
        ">ＧＰＳ       (1個)", ">>GPS-1", ">流量計 (2個)", ">>F-1", ">>F-2", ">その他時系列 (1個)", ">>地下水流量",
        ">降水量       (2箇所)", ">>雨量計1", ">>雨量計2", ">気温         (1箇所)", ">>気象観測所",
        ">グラフ       (2枚)", ">>経時変化図", ">>変位図", ">断面図       (1枚)", ">>A-A'断面",
    };
    EXPECT_EQ(DisplayOrder(), shown);
    // Each node shows its picture.
    for (int32_t i = 1; i <= pane.NodeCount(); ++i) {
        const QTreeWidgetItem* node = pane.Node(i);
        // Copies of a QIcon share one cache key, so equality means the node carries the very icon
        // MainImage hands out, not just one that looks like it.
        EXPECT_EQ(node->icon(0).cacheKey(), MainImage::Picture(PicExplorer::NodePicture(node)).cacheKey()) << i;
    }

    // Expanding the folders raises notifications, which must not move the
    // selection while the tree is being built.
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
    EXPECT_EQ(Selected(), pane.Node(1));
    EXPECT_TRUE(pane.Node(1)->isExpanded());
    EXPECT_TRUE(pane.Node(2)->isExpanded());
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_TRUE(pane.TreeReady);
}

// A rebuild keeps SelectedNodeIndex where it can and otherwise pulls it into the range 1 to
// NodeCount().
TEST_F(PicExplorerTest, SelectedIndexIsClampedToTheNodesThereAre)
{
    // With no items there is only the root, so 40 drops to 1.
    pane.SelectedNodeIndex = 40;
    pane.SetGenbaTree();
    EXPECT_EQ(pane.NodeCount(), 1);
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
    EXPECT_EQ(Selected(), pane.Node(1));
    EXPECT_TRUE(pane.Node(1)->isExpanded());

    OpenGenba.NameList[KindWater] = {QStringLiteral("W-1"), QStringLiteral("W-2")};
    OpenGenba.NameList[KindRain] = {QStringLiteral("R-1")};
    OpenGenba.NameList[KindGraph] = {QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3"),
                                     QStringLiteral("S-4"), QStringLiteral("S-5")};
    pane.SelectedNodeIndex = 40;
    pane.SetGenbaTree();
    // Root 1, water folder 2 with leaves 3 and 4, rain folder 5 with leaf 6, graph folder 7 with
    // leaves 8 to 12. An index of 40 therefore lands on 12, the last graph.
    ASSERT_EQ(pane.NodeCount(), 12);
    EXPECT_EQ(pane.SelectedNodeIndex, 12);
    EXPECT_EQ(Selected()->text(0), QStringLiteral("S-5"));

    // A damaged index below the first node selects the root.
    pane.SelectedNodeIndex = -3;
    pane.SetGenbaTree();
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
    EXPECT_EQ(Selected(), pane.Node(1));
}

// Building the tree expands folders in code, which raises the same notifications as a user's
// click; these must not overwrite the stored states.
TEST_F(PicExplorerTest, StoredExpandedStatesSurviveRebuilds)
{
    FillSmallSite();
    OpenGenba.NodeExpanded[KindInclino] = false;
    OpenGenba.NodeExpanded[KindStratum] = false; // no folder: left as it is
    const auto stored = OpenGenba.NodeExpanded;
    // The second round rebuilds from whatever the first one left in the site, so a state spoiled
    // by the first rebuild would show up here.
    for (int round = 0; round < 2; ++round) {
        pane.SetGenbaTree();
        EXPECT_TRUE(pane.Node(1)->isExpanded());
        EXPECT_FALSE(pane.FolderNode(KindInclino)->isExpanded());
        EXPECT_TRUE(pane.FolderNode(KindWater)->isExpanded());
        EXPECT_TRUE(pane.FolderNode(KindCross)->isExpanded());
        EXPECT_EQ(OpenGenba.NodeExpanded, stored);
    }
}

// Works through the keyboard, the mouse and a direct call, since each must end in the same
// write-back and selection.
TEST_F(PicExplorerTest, ExpandingOrCollapsingAFolderIsWrittenBackAndSelectsIt)
{
    FillSmallSite();
    // The pane has to be on screen with the tree focused for the key presses and the row
    // rectangles used below.
    pane.show();
    pane.SetGenbaTree();
    QTreeWidget* tree = pane.GenbaTreeView;
    tree->setFocus();

    QTreeWidgetItem* rain = pane.FolderNode(KindRain);
    tree->setCurrentItem(rain);
    // In a tree view, Left collapses the current item if it is expanded, and Right further down
    // expands it again.
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_FALSE(rain->isExpanded());
    EXPECT_FALSE(OpenGenba.NodeExpanded[KindRain]);
    EXPECT_EQ(pane.SelectedNodeIndex, 15);

    // A collapse with the mouse on another folder's expander.
    QTreeWidgetItem* water = pane.FolderNode(KindWater);
    tree->scrollToItem(water);
    const QRect row = tree->visualItemRect(water);
    // The row's rectangle begins at its picture and text; half an indentation to the left of that
    // is the middle of the expander. The selection is still on the rain folder, so the click has
    // to move it from 15 to 2.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    EXPECT_FALSE(water->isExpanded());
    EXPECT_FALSE(OpenGenba.NodeExpanded[KindWater]);
    EXPECT_EQ(pane.SelectedNodeIndex, 2);
    EXPECT_EQ(Selected(), water);

    // The states come back after a rebuild, with the same node selected.
    pane.SetGenbaTree();
    // Folders are looked up again after the rebuild instead of using the earlier pointers, because
    // the items may have been replaced.
    EXPECT_FALSE(pane.FolderNode(KindRain)->isExpanded());
    EXPECT_FALSE(pane.FolderNode(KindWater)->isExpanded());
    EXPECT_EQ(Selected(), pane.FolderNode(KindWater));

    tree->setCurrentItem(pane.FolderNode(KindRain));
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_TRUE(OpenGenba.NodeExpanded[KindRain]);

    // The root and leaves store nothing.
    const auto before = OpenGenba.NodeExpanded;
    // The root has no entry in NodeExpanded, yet collapsing it still moves the selection from the
    // rain folder to index 1.
    pane.Node(1)->setExpanded(false);
    EXPECT_EQ(OpenGenba.NodeExpanded, before);
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
}

// Adding an item takes three steps: append the name to the site's list, call SetParentNodes to
// create or refresh the folder, then AddLeaf for the leaf itself.
TEST_F(PicExplorerTest, FirstItemOfAKindCreatesItsFolderInPlace)
{
    OpenGenba.NameList[KindWater] = {QStringLiteral("W-1")};
    OpenGenba.NameList[KindExpand] = {QStringLiteral("E-1")};
    OpenGenba.NameList[KindClinoPole] = {QStringLiteral("C-1")};
    OpenGenba.NameList[KindOther] = {QStringLiteral("O-1")};
    OpenGenba.NameList[KindRain] = {QStringLiteral("R-1")};
    // Stored as collapsed while the folder does not exist yet, to check that creating the folder
    // turns the state to expanded.
    OpenGenba.NodeExpanded[KindGps] = false;
    pane.SetGenbaTree();
    const int32_t before = pane.NodeCount();

    OpenGenba.NameList[KindGps].append(QStringLiteral("GPS-1"));
    pane.SetParentNodes(KindGps);
    QTreeWidgetItem* gps = pane.FolderNode(KindGps);
    ASSERT_NE(gps, nullptr);
    EXPECT_EQ(gps->text(0), QStringLiteral("ＧＰＳ       (1個)"));
    EXPECT_EQ(PicExplorer::NodePicture(gps), 2);
    // A node added later is numbered after all the others, whatever its place on screen: 11 nodes
    // before, so the folder gets 12 and its leaf 13. Only a full rebuild numbers by group.
    EXPECT_EQ(pane.NodeIndex(gps), before + 1);
    EXPECT_EQ(pane.SelectedNodeIndex, before + 1);
    EXPECT_EQ(Selected(), gps);
    EXPECT_TRUE(OpenGenba.NodeExpanded[KindGps]);

    const int32_t leaf = pane.AddLeaf(KindGps, QStringLiteral("GPS-1"));
    EXPECT_EQ(leaf, before + 2);
    EXPECT_EQ(pane.SearthTreeNodes(KindGps, QStringLiteral("GPS-1")), leaf);
    EXPECT_EQ(PicExplorer::NodePicture(pane.Node(leaf)), 37);
    // Adding the leaf leaves the selection on the folder.
    EXPECT_EQ(Selected(), gps);
    EXPECT_TRUE(gps->isExpanded());

    // A kind placed after every folder there is goes last.
    OpenGenba.NameList[KindCross].append(QStringLiteral("X-1"));
    pane.SetParentNodes(KindCross);
    pane.AddLeaf(KindCross, QStringLiteral("X-1"));

    // The new GPS folder sits between the two kinds around it in the fixed order, not at the end
    // where its index would put it.
    const QStringList shown = {"由比ヶ浜地区",       ">孔内水位     (1孔)", ">>W-1",  ">地盤伸縮計   (1基)", ">>E-1",
                               ">ＧＰＳ       (1個)", ">>GPS-1",            ">クリノポール (1個)", ">>C-1",
                               ">その他時系列 (1個)", ">>O-1",              ">降水量       (1箇所)", ">>R-1",
                               ">断面図       (1枚)", ">>X-1"};
    EXPECT_EQ(DisplayOrder(), shown);
}

// When the folder already exists, SetParentNodes adds no node; it rewrites the caption, expands
// the folder and selects it.
TEST_F(PicExplorerTest, FurtherItemChangesOnlyTheCountExpandsAndSelectsTheFolder)
{
    FillSmallSite();
    OpenGenba.NodeExpanded[KindFlowMeter] = false;
    pane.SetGenbaTree();
    const int32_t nodes = pane.NodeCount();
    QTreeWidgetItem* folder = pane.FolderNode(KindFlowMeter);
    ASSERT_FALSE(folder->isExpanded());

    OpenGenba.NameList[KindFlowMeter].append(QStringLiteral("F-3"));
    pane.SetParentNodes(KindFlowMeter);
    EXPECT_EQ(pane.NodeCount(), nodes);
    // The count comes from the site's list, not from the leaves: it already reads 3 while the
    // folder still has two children.
    EXPECT_EQ(folder->text(0), QStringLiteral("流量計 (3個)"));
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_TRUE(OpenGenba.NodeExpanded[KindFlowMeter]);
    EXPECT_EQ(Selected(), folder);
    EXPECT_EQ(pane.SelectedNodeIndex, pane.NodeIndex(folder));

    EXPECT_EQ(pane.AddLeaf(KindFlowMeter, QStringLiteral("F-3")), nodes + 1);
    EXPECT_EQ(folder->child(folder->childCount() - 1)->text(0), QStringLiteral("F-3"));

    // Codes outside the kinds change nothing.
    const QStringList shown = DisplayOrder();
    pane.SetParentNodes(18);
    pane.SetParentNodes(-1);
    EXPECT_EQ(DisplayOrder(), shown);
    // AddLeaf does not create a folder, so a kind without one gives -1 and SetParentNodes has to
    // come first.
    EXPECT_EQ(pane.AddLeaf(KindSnow, QStringLiteral("no folder")), -1);
}

// Indexes stay without gaps: removing a node moves every later one down, so an index kept from
// before a removal is stale afterwards.
TEST_F(PicExplorerTest, RemovingLeavesRenumbersAndRefreshesOrRemovesTheFolder)
{
    FillSmallSite();
    pane.SetGenbaTree();
    const int32_t nodes = pane.NodeCount();
    ASSERT_EQ(pane.SearthTreeNodes(KindWater, QStringLiteral("W-2")), 8);
    const int32_t rainLeaf = pane.SearthTreeNodes(KindRain, QStringLiteral("雨量計2"));

    // The name leaves the site's list before RefreshFolder, which brings the caption in line with
    // what remains.
    OpenGenba.NameList[KindWater].removeOne(QStringLiteral("W-2"));
    pane.RemoveNode(8);
    pane.RefreshFolder(KindWater);
    EXPECT_EQ(pane.NodeCount(), nodes - 1);
    EXPECT_EQ(pane.FolderNode(KindWater)->text(0), QStringLiteral("孔内水位     (2孔)"));
    EXPECT_EQ(pane.SearthTreeNodes(KindWater, QStringLiteral("W-2")), -1);
    // W-3 moves from 9 to 8, the index W-2 had, and the second rain gauge goes from 18 to 17.
    EXPECT_EQ(pane.SearthTreeNodes(KindWater, QStringLiteral("W-3")), 8);
    EXPECT_EQ(pane.SearthTreeNodes(KindRain, QStringLiteral("雨量計2")), rainLeaf - 1);

    // The last item of a kind takes its folder with it.
    OpenGenba.NameList[KindInclino].clear();
    pane.RemoveNode(pane.SearthTreeNodes(KindInclino, QStringLiteral("B-1")));
    pane.RefreshFolder(KindInclino);
    EXPECT_EQ(pane.FolderNode(KindInclino), nullptr);
    // Three nodes are gone by now: W-2, B-1 and the folder of B-1, leaving 21 of 24.
    EXPECT_EQ(pane.NodeCount(), nodes - 3);
    for (int32_t i = 1; i <= pane.NodeCount(); ++i)
        EXPECT_EQ(pane.NodeIndex(pane.Node(i)), i);

    // A folder removed with its leaves takes them all out of the numbering.
    pane.RemoveNode(pane.NodeIndex(pane.FolderNode(KindRain)));
    // The rain folder and its two leaves go together, 21 to 18, and the last index still belongs
    // to the last cross section.
    EXPECT_EQ(pane.NodeCount(), nodes - 6);
    EXPECT_EQ(pane.SearthTreeNodes(KindRain, QStringLiteral("雨量計1")), -1);
    EXPECT_EQ(pane.Node(pane.NodeCount())->text(0), QStringLiteral("A-A'断面"));
}

// The same text may occur under several folders, so a search needs both the kind and the name.
TEST_F(PicExplorerTest, SearchTellsLeavesApartByFolderAndExactText)
{
    OpenGenba.NameList[KindWater] = {QStringLiteral("No.1")};
    OpenGenba.NameList[KindInclino] = {QStringLiteral("No.1")};
    pane.SetGenbaTree();
    const QTreeWidgetItem* water = pane.FolderNode(KindWater);
    const QTreeWidgetItem* inclino = pane.FolderNode(KindInclino);

    EXPECT_EQ(pane.Node(pane.SearthTreeNodes(KindWater, QStringLiteral("No.1")))->parent(), water);
    EXPECT_EQ(pane.Node(pane.SearthTreeNodes(KindInclino, QStringLiteral("No.1")))->parent(), inclino);
    // Near misses that must all give -1: other case, full-width letters, a kind with no folder,
    // codes outside the kinds, and the captions of the folder itself and of the root, which are
    // not leaves.
    const std::pair<int16_t, QString> misses[] = {
        {KindWater, QStringLiteral("no.1")},     {KindWater, QStringLiteral("Ｎｏ.1")},
        {KindDist, QStringLiteral("No.1")},      {18, QStringLiteral("No.1")},
        {-1, QStringLiteral("No.1")},            {KindWater, QStringLiteral("孔内水位     (1孔)")},
        {KindWater, OpenGenba.Name},
    };
    for (const auto& [kind, name] : misses)
        EXPECT_EQ(pane.SearthTreeNodes(kind, name), -1) << kind << " " << name.toStdString();
}

// SetTreeActiveNodes refreshes the main menu on each call, found or not, and switches the graph
// menu off before switching it on for a graph that has a leaf.
TEST_F(PicExplorerTest, ActiveWindowSelectsItsLeafAndSetsTheGraphMenu)
{
    FillSmallSite();
    pane.SetGenbaTree();
    // The rebuild has already counted one refresh.
    menuRefreshes = 0;

    pane.SetTreeActiveNodes(KindGraph, QStringLiteral("名前のないグラフ"));
    // Nothing cleared graphMenu beforehand, so a single entry also shows that the rebuild itself
    // leaves the graph menu alone.
    EXPECT_EQ(graphMenu, std::vector<bool>({false}));
    EXPECT_EQ(Selected(), pane.Node(1));
    EXPECT_EQ(menuRefreshes, 1);

    pane.SetTreeActiveNodes(KindGraph, QStringLiteral("変位図"));
    EXPECT_EQ(graphMenu, std::vector<bool>({false, false, true}));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("変位図"));
    // Only the tree's current item moves; the stored index stays at 1, so the next rebuild would
    // select the root again.
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
    EXPECT_EQ(menuRefreshes, 2);

    graphMenu.clear();
    pane.SetTreeActiveNodes(KindRain, QStringLiteral("雨量計2"));
    EXPECT_EQ(graphMenu, std::vector<bool>({false}));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("雨量計2"));

    graphMenu.clear();
    pane.SetTreeActiveNodes(18, QStringLiteral("雨量計2"));
    EXPECT_EQ(graphMenu, std::vector<bool>({false}));
    // An unknown kind leaves the selection where it was, even though a leaf with that name exists.
    EXPECT_EQ(Selected()->text(0), QStringLiteral("雨量計2"));
    EXPECT_EQ(menuRefreshes, 4);

    graphMenu.clear();
    pane.CloseChildForm(KindWater);
    // Only closing a graph window touches the graph menu.
    EXPECT_TRUE(graphMenu.empty());
    pane.CloseChildForm(KindGraph);
    EXPECT_EQ(graphMenu, std::vector<bool>({false}));
}

TEST_F(PicExplorerTest, SmallSiteShowsWholeCaptions)
{
    FillSmallSite();
    // One folder is collapsed so that the site also has rows that are not shown; the tree gives
    // those an empty rectangle and the loop skips them.
    OpenGenba.NodeExpanded[KindFlowMeter] = false;
    pane.resize(260, 420);
    pane.show();
    pane.SetGenbaTree();
    QTreeWidget* tree = pane.GenbaTreeView;
    // Nothing is cut short: every shown row is wide enough for its picture and text.
    const QFontMetrics metrics(tree->font());
    for (int32_t i = 1; i <= pane.NodeCount(); ++i) {
        const QRect row = tree->visualItemRect(pane.Node(i));
        if (!row.isEmpty()) {
            EXPECT_GE(row.width(), tree->iconSize().width() + metrics.horizontalAdvance(pane.Node(i)->text(0))) << i;
        }
    }
    // The picture is written to the working directory and is not compared with anything.
    pane.grab().save(QDir::currentPath() + QStringLiteral("/PicExplorer.png"));
}

// A site of hundreds of items opens with only the rows on screen laid out; a
// long name further down widens the column when it comes into view, the
// column keeps that width while the user scrolls back, and a renamed row is
// measured as it now is.
TEST_F(PicExplorerTest, ColumnFitsTheRowsShownAndGrowsAsRowsComeIntoView)
{
    // With the root at 1 and the folder at 2, this leaf has index 553, far below what a pane 420
    // pixels high can show.
    const int longAt = 550;
    const QString longName = QStringLiteral("とても長い名前の孔内水位計W-550");
    for (int i = 0; i < 600; ++i)
        OpenGenba.NameList[KindWater].append(i == longAt ? longName : QStringLiteral("W-%1").arg(i));
    pane.resize(260, 420);
    pane.show();
    pane.SetGenbaTree();
    // Layout may be delayed until events are handled, so widths and counts are read only after
    // this call, here and after each scroll or rename.
    QApplication::processEvents();
    QTreeWidget* tree = pane.GenbaTreeView;
    const auto* delegate = dynamic_cast<const SizeCachingDelegate*>(tree->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const int rowHeight = tree->visualItemRect(pane.Node(1)).height();
    // Guards the division in the next check.
    ASSERT_GT(rowHeight, 0);
    // The two extra rows allow for partly visible ones at the top and bottom. A viewport of 400
    // pixels with rows of 20 would allow 22 measured rows out of 602 nodes.
    EXPECT_LE(delegate->Measured(), tree->viewport()->height() / rowHeight + 2);

    QTreeWidgetItem* longLeaf = pane.Node(pane.SearthTreeNodes(KindWater, longName));
    ASSERT_NE(longLeaf, nullptr);
    const QFontMetrics metrics(tree->font());
    const int longNeeds = tree->iconSize().width() + metrics.horizontalAdvance(longName);
    const int opened = tree->columnWidth(0);
    tree->scrollToItem(longLeaf);
    QApplication::processEvents();
    EXPECT_GE(tree->visualItemRect(longLeaf).width(), longNeeds);
    const int scrolled = tree->columnWidth(0);
    EXPECT_GT(scrolled, opened);

    tree->scrollToTop();
    QApplication::processEvents();
    EXPECT_EQ(tree->columnWidth(0), scrolled);

    longLeaf->setText(0, QStringLiteral("W"));
    QApplication::processEvents();
    // The long name was the only reason for the extra width, so once it is renamed the column
    // returns to exactly its opening width, even though the row is off screen.
    EXPECT_EQ(tree->columnWidth(0), opened);
}

// The pane's toolbar takes its style sheet once it is placed; it looks and
// lays its buttons out as one styled before it was placed.
TEST_F(PicExplorerTest, ToolbarStyledInPlaceLooksAsOneStyledBefore)
{
    const auto makeToolbar = [] {
        auto* toolbar = new QToolBar;
        // Gives nine buttons in different colours, with separators at 3, 7 and 11, so a button out
        // of place changes the grabbed image.
        for (int i = 0; i < 12; ++i) {
            QPixmap picture(16, 16);
            picture.fill(QColor(i * 20, 100, 200));
            if (i % 4 == 3)
                toolbar->addSeparator();
            else
                toolbar->addAction(QIcon(picture), QString::number(i));
        }
        return toolbar;
    };
    QToolBar* placed = makeToolbar();
    pane.SetToolbar(placed);
    pane.resize(260, 420);
    pane.show();
    PicExplorer other;
    QToolBar* styledBefore = makeToolbar();
    // The style sheet is read back from the first toolbar, so this has to come after
    // pane.SetToolbar(placed), which applies it.
    styledBefore->setStyleSheet(placed->styleSheet());
    other.SetToolbar(styledBefore);
    // Both panes get the same size, as the toolbars' geometry and pixels are compared directly.
    other.resize(260, 420);
    other.show();
    QApplication::processEvents();

    const auto buttons = [](const QToolBar& toolbar) {
        std::vector<QRect> places;
        // Separators are actions with widgets of their own, so their places are compared too.
        for (QAction* action : toolbar.actions())
            places.push_back(toolbar.widgetForAction(action)->geometry());
        return places;
    };
    EXPECT_EQ(buttons(*placed), buttons(*styledBefore));
    EXPECT_EQ(placed->grab().toImage(), styledBefore->grab().toImage());
}

} // namespace
