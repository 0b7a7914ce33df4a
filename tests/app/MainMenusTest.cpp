/*
 * Drives the main window's menus, two toolbars and tree pop-up through simulated clicks, and
 * checks which commands are shown, enabled, captioned and run for a given selection. The fixture
 * fills a fake site, puts the menus and the tree pane into one window and lets hooks and commands
 * leave their names in `ran`. Typically a test connects recorders, clicks a node, which refreshes
 * the menus, and reads the states back. Two conditions are kept apart: what the selection rules
 * allow and whether a handler is connected; an item is enabled when both hold. The last tests work
 * without the fixture and pass one set of menus between windows, releasing it before its window
 * goes.
 */
#include "app/mainframe/MainMenus.h"

#include "EmptySiteTest.h"
#include "FakeKinds.h"
#include "ItemTargetStandIns.h"
#include "MenuStates.h"
#include "app/mainframe/MainImage.h"
#include "app/mainframe/MainMenuTable.h"
#include "app/mainframe/PicExplorer.h"
#include "common/ProgramSettings.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A main window with the menus and the tree pane over a small site: two water
// levels, one of most other kinds, three rain items before two snow items,
// two graph sheets, two plan views and a cross section.
class MainMenusTest : public EmptySiteTest {
protected:
    // Order matters here: the fake kinds must be installed before items are created through the
    // registry, and names, sheets and field access must be in place before the tree is filled at
    // the end, since the tree and the menu rules read them.
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        FakeKinds::Install();
        ProgramSheets::Replace();
        // The check mark of mnuXMLmoji mirrors this global, so it is set before the menus are
        // built; a test that switches it to 0 relies on starting from 1.
        XmlCautionCheck = 1;
        OpenGenba.Name = QStringLiteral("北斜面地区");
        for (auto [kind, names] : std::initializer_list<std::pair<int, QStringList>>{
                 {KindWater, {"W-1", "W-2"}},
                 {KindInclino, {"B-1"}},
                 {KindDist, {"D-1"}},
                 {KindStratum, {"M-1"}},
                 {KindTilt, {"T-1"}},
                 {KindGps, {"G-1"}},
                 {KindOther, {"O-1"}},
                 {KindFlowMeter, {"F-1"}},
                 {KindRain, {"R-1", "R-2", "R-3"}},
                 {KindSnow, {"S-1", "S-2"}},
                 {KindTemperat, {"K-1"}},
             }) {
            // Creation order fixes the slots used further down. Rain, snow and temperature share
            // one weather table, so R-1 to R-3 take slots 0 to 2, S-1 and S-2 take 3 and 4, and
            // K-1 takes 5. Water has its own table, with W-1 in slot 0 and W-2 in slot 1.
            for (const QString& name : names)
                KindRegistry::Find(kind)->New(name);
        }
        // A graph needs two entries under the same caption: the sheet object among the program's
        // sheets and the name in the site's list. Plan views and cross sections below are given by
        // name alone.
        for (const QString& caption : {QStringLiteral("経時変化図"), QStringLiteral("変位図")}) {
            auto sheet = std::make_shared<CDrawInfo>();
            sheet->Caption = caption;
            sheet->bLoad = true;
            ProgramSheets::Current().Add(sheet);
            OpenGenba.NameList[KindGraph].append(caption);
        }
        OpenGenba.NameList[KindPlane] = QStringList{"平面図A", "平面図B"};
        OpenGenba.NameList[KindCross] = QStringList{"A-A'断面"};

        // Lets the menu rules read a series' interval and decimals from the two maps of the
        // fixture instead of from real records. An interval that no test has set reads as 0,
        // because operator[] inserts a zero, while missing decimals read as 3. The two remaining
        // accessors stay empty.
        for (int kind = 0; kind < InstrumentKindCount; ++kind) {
            GenbaModule::SetItemFieldAccess(
                kind, {[this, kind](int32_t slot) { return intervals[{kind, slot}]; },
                       [this, kind](int32_t slot) { return digits.contains({kind, slot}) ? digits[{kind, slot}] : 3; },
                       {}, {}});
        }

        // The clicks aim at item rectangles in the tree's viewport, so the window gets a definite
        // size here and is shown before the tree is filled.
        window.resize(900, 700);
        menus = new MainMenus(&window);
        pane = new PicExplorer;
        window.setCentralWidget(pane);
        // The hooks are set before SetGenbaTree runs, so a refresh requested during the fill
        // already reaches the menus. The three hooks below only note their call in `ran`, which
        // lets tests check their order relative to the commands.
        pane->ChangeMainMenu = [this] { menus->ChangeMainMenu(*pane); };
        menus->PresetNewItemKind = [this] { ran << QStringLiteral("preset"); };
        menus->FocusTree = [this] { ran << QStringLiteral("focus"); };
        menus->ExpandAllNodes = [this](bool expanded) { ran << (expanded ? QStringLiteral("expand 1") : QStringLiteral("expand 0")); };
        window.show();
        pane->SetGenbaTree();
    }

    // The field accessors are emptied because their lambdas hold `this`; left in place they would
    // point to a destroyed fixture when the next test reads an interval. The sheets and the
    // caution switch are global too and go back to their starting values, and the base class is
    // torn down last, in reverse of SetUp.
    void TearDown() override
    {
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            GenbaModule::SetItemFieldAccess(kind, {});
        ProgramSheets::Replace();
        FakeKinds::Uninstall();
        XmlCautionCheck = 1;
        EmptySiteTest::TearDown();
    }

    // Every command item runs a recorder, as when all their windows are built;
    // the pop-up entries that repeat a main-menu command keep running that one.
    void ConnectAll()
    {
        // mnuXMLmoji has its command without being connected, so it is left out of the recorders.
        // The pop-up entries from PopupCommands are left out as well: running one must record the
        // name of the main-menu command behind it, as in mnuPopupTreeSet recording what mnuDataSet
        // records.
        QStringList repeating = {QStringLiteral("mnuXMLmoji")};
        for (const MainMenuTable::PopupCommand& command : MainMenuTable::PopupCommands())
            repeating << QString::fromLatin1(command.popupItem);
        for (const MainMenuTable::Entry& entry : MainMenuTable::Entries()) {
            const QString name = QString::fromUtf8(entry.name);
            // The type filter skips submenus and separators, which have no command to run. The
            // name is captured by value because the loop variable is gone by the time the recorder
            // runs.
            if (entry.type == MainMenuTable::EntryType::Item && !repeating.contains(name))
                menus->Connect(name, [this, name] { ran << name; });
        }
    }

    // Clicks the node as the user would and refreshes the menus as a node click does.
    void Click(QTreeWidgetItem* node)
    {
        // A failed ASSERT returns from Click alone, not from the calling test, so the caller goes
        // on with the old selection and its own expectations then fail too.
        ASSERT_NE(node, nullptr);
        QTreeWidget* tree = pane->GenbaTreeView;
        // The item has to be scrolled into view first: visualItemRect gives viewport coordinates,
        // and for a row outside the visible part the click would land on nothing.
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(tree->currentItem(), node);
        // Both refreshes are called by hand. ChangeMainMenu sets the general items, buttons and
        // pop-up entries; SetDataWorkMenu then sets the data-work submenu from the text of the
        // clicked node.
        menus->ChangeMainMenu(*pane);
        menus->SetDataWorkMenu(*pane, node->text(0));
    }
    // Node 1 is the root of the tree. Folders are found by kind, and leaves by kind together with
    // name, since the name alone does not say which folder to search.
    void ClickRoot() { Click(pane->Node(1)); }
    void ClickFolder(int kind) { Click(pane->FolderNode(int16_t(kind))); }
    void ClickLeaf(int kind, const QString& name) { Click(pane->Node(pane->SearthTreeNodes(int16_t(kind), name))); }

    // The named entries of a menu that are shown, top to bottom.
    static QStringList Shown(const QMenu* menu)
    {
        // QAction::isVisible is the action's own flag and does not depend on the menu being open,
        // so a pop-up can be examined without showing it. A submenu counts as one entry, its
        // contents are not listed, and unnamed separators are left out.
        QStringList names;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && !action->objectName().isEmpty())
                names << action->objectName();
        }
        return names;
    }
    QStringList ShownPopup() const { return Shown(menus->PopupTree()); }
    QStringList ShownDataWork() const { return Shown(menus->Item(QStringLiteral("mnuPopupDataWork"))->menu()); }

    // These report the effective state, which needs a handler as well as a rule that allows the
    // command. MainMenus::IsOn reports the rule alone. The button indexes start at 1 and count
    // separators.
    bool Enabled(const char* item) const { return menus->Item(QString::fromLatin1(item))->isEnabled(); }
    bool Button1(int index) const { return menus->Toolbar1Button(index)->isEnabled(); }
    bool Button2(int index) const { return menus->Toolbar2Button(index)->isEnabled(); }

    // As when every window the items reach is built; a test takes one out to see its commands go off.
    ItemTargetStandIns targets;
    QMainWindow window;
    // The window owns both objects, the menus as a child and the pane as its central widget, so
    // TearDown deletes neither.
    MainMenus* menus = nullptr;
    PicExplorer* pane = nullptr;
    // Names of commands and hooks in the order they ran. Tests clear it between steps or look at
    // the part after a known length.
    QStringList ran;
    // Interval and decimals by kind and slot. The slot is the row in the kind's table, so a value
    // for S-1 belongs under slot 3, behind the three rain items.
    std::map<std::pair<int, int32_t>, int32_t> intervals;
    std::map<std::pair<int, int32_t>, int32_t> digits;
};

// Expected caption and shortcut of one item; an empty shortcut string means that the item has
// none.
struct CaptionRow {
    const char* item;
    const char* caption;
    const char* shortcut;
};

TEST_F(MainMenusTest, EveryItemHasItsCaptionAndShortcut)
{
    // This caption is put together from a program setting, so it is compared by itself after the
    // loop and not from the table of fixed texts.
    const QString infoService =
        QStringLiteral("土木情報サービス「") + ProgramSettings.InfoServiceName + QStringLiteral("」(&I)");
    // Captions are compared character by character, including the full-width brackets and digits
    // in some of them. The arrow keys in the captions of mnuPopupTreeUp and mnuPopupTreeDown are
    // plain text: their shortcut column is empty, so the action itself carries no key.
    const CaptionRow rows[] = {
        {"mnuGenba", "現場(&F)", ""},
        {"mnuGenbaBack", "「現場の選択」画面に戻る(&B)", ""},
        {"mnuGenbaSave", "現場の上書き保存(&S)", "Ctrl+S"},
        {"mnuGenbaSaveAs", "現場の名前を付けて保存(&A)...", ""},
        {"mnuGenbaInfo", "現場情報（&N)...", ""},
        {"mnuSelectJpCoordNo", "平面直角座標系番号の選択(&J)...", ""},
        {"mnuEditPlaneMark", "平面図のマーク設定(&M)...", ""},
        {"mnuGenbaOLDTX", "Tervix 旧バージョンで保存(&L)", ""},
        {"mnuGenbaTX110Save", "Version1 形式 (&1)", ""},
        {"mnuGenbaTX201Save", "Version2 形式 (&2)", ""},
        {"mnuGenbaTX3Save", "Version3 形式 (&3)", ""},
        {"mnuGenbaTX4Save", "Version4 形式 (&4)", ""},
        {"mnuGenbaTX5Save", "Version5 形式 (&5)", ""},
        {"mnuGenbaTX6Save", "Version6 形式 (&6)", ""},
        {"mnuGenbaExplorer", "データ一覧の表示(&E)", "Ctrl+E"},
        {"mnuGenbaEnd", "Tervix の終了(&X)", ""},
        {"mnuData", "データ(&D)", ""},
        {"mnuDataNew", "新規登録(&N)", ""},
        {"mnuDataNewInst", "計器(&I)...", ""},
        {"mnuDataNewWet", "気象(&W)...", ""},
        {"mnuDataNewGraph", "グラフ(&G)...", ""},
        {"mnuDataNewPlane", "平面図(&P)...", ""},
        {"mnuDataNewCross", "断面図(&D)...", ""},
        {"mnuNewGraphCorrelation", "回帰分析(&C)...", ""},
        {"mnuCollapseEstimate", "崩壊予測(&Y)...", ""},
        {"mnuThresholdEffectRain", "しきい実効雨量(&E)...", ""},
        {"mnuScatterSpan", "排水ボーリング機能低下(&B)...", ""},
        {"mnuDataSet", "設定(&S)...", ""},
        {"mnuDataReference", "他現場から参照(&R)...", ""},
        {"mnuDataCopy", "コピー(&P)", ""},
        {"mnuDataCopyMenu", "コピー(&P)", ""},
        {"mnuDataCopyByDay", "コピー（日単位）(&N)", ""},
        {"mnuDataCopyByHour", "コピー（時間単位）(&H)", ""},
        {"mnuDataCopyByMinute", "コピー（分単位）(&H)", ""},
        {"mnuDataCopyBySecond", "コピー（秒単位）(&C)", ""},
        {"mnuDataDelete", "削除(&D)", ""},
        {"mnuDataEdit", "観測値の入力(&E)", ""},
        {"mnuDataView", "グラフを表示(&V)", ""},
        {"mnuTimeLine", "タイムライン(&T)...", ""},
        {"mnuDataPrintWaterList", "孔内水位一覧の印刷(&L)...", ""},
        {"mnuDataImport", "データ取込(&I)", ""},
        {"mnuDataNewFromFile", "ファイルから取込(&F)", ""},
        {"mnuDataNewFromXML", "XMLファイルから取込(&X)", ""},
        {"mnuDataNewFromXMLsub(0)", "孔内水位(&W)", ""},
        {"mnuDataNewFromXMLsub(1)", "パイプ式歪計(1方向2ゲージ) (&D)", ""},
        {"mnuDataNewFromXMLsub(2)", "パイプ式歪計(2方向4ゲージ) (&S)", ""},
        {"mnuDataNewFromXMLsub(3)", "地盤傾斜計(&T)", ""},
        {"mnuDataNewFromXMLsub(4)", "地盤伸縮計(&E)", ""},
        {"mnuDataAllOutput", "一括データファイル書き出し(&Ｉ)", ""},
        {"mnuDataAllInput", "一括データファイル取り込み(&O)", ""},
        {"mnuDataAllCsv", "CSV 一斉出力(&V)...", ""},
        {"mnuSetting", "設定(&S)", ""},
        {"mnuDataCoefReg", "補正係数の登録(&C)...", ""},
        {"mnuEditInclinoHosei", "孔内傾斜計 誤差判定基準の登録(&I)...", ""},
        {"mnuDataAutoSave", "自動保存の設定(&A)...", ""},
        {"mnuConnectLine", "描画をキャッシュする&C)...", ""},
        {"mnuColorPallete", "カラーパレット設定", ""},
        {"mnuInclinoBottom", "最深度点から 0.5m 下を作図する (&B)", ""},
        {"mnuXMLmoji", "XML出力で注意文字の確認 (&X)", ""},
        {"mnuLoadDyna", "各画面を開く際にファイルを読み込む (&D)", ""},
        {"mnuGraph", "グラフ(&G)", ""},
        {"mnuGraphSet", "設定(&S)...", ""},
        {"mnuGraphScaleUp", "表示拡大(&U)", ""},
        {"mnuGraphScaleDown", "表示縮小(&D)", ""},
        {"mnuGraphAllView", "全体表示(&A)", "Ctrl+A"},
        {"mnuGraphSub1", "文字列の編集", ""},
        {"mnuGraphTextAdd", "追加(&A)", ""},
        {"mnuGraphTextArticleAdd", "現場記事から追加", ""},
        {"mnuGraphTextList", "一覧(&L)...", ""},
        {"mnuGraphSub2", "引出線の編集", ""},
        {"mnuGraphQuote(0)", "追加(&A)", ""},
        {"mnuGraphQuote(1)", "一覧(&L)...", ""},
        {"mnuGraphSub3", "寸法線の編集", ""},
        {"mnuGraphDimensions(0)", "水平寸法線の追加(&H)", ""},
        {"mnuGraphDimensions(1)", "垂直寸法線の追加(&V)", ""},
        {"mnuGraphDimensions(2)", "平行寸法線の追加(&C)", ""},
        {"mnuGraphDimensions(3)", "一覧(&L)...", ""},
        {"mnuGraphBar", "バーの編集", ""},
        {"mnuGraphBarAdd", "追加", ""},
        {"mnuGraphBarList", "一覧", ""},
        {"mnuGraphClipboard", "クリップボードへコピー(&C)...", ""},
        {"mnuGraphDXF", "CAD形式で保存(&F)...", ""},
        {"mnu3DCadDXF", "3DCAD(DXF)", ""},
        {"mnu3DCadDXFExptClinoPole", "クリノポール", ""},
        {"mnu3DCadDXFExptOther", "その他（柱状図）", ""},
        {"mnuGraphPrint", "印刷(&P)...", "Ctrl+P"},
        {"mnuWindow", "ウィンドウ(&W)", ""},
        {"mnuCascade", "重ねて表示(&C)", ""},
        {"mnuTileUd", "上下に並べて表示(&O)", ""},
        {"mnuTileLr", "左右に並べて表示(&V)", ""},
        {"mnuCloseAll", "すべて閉じる(&L)", ""},
        {"mnuHelp", "ヘルプ(&H)", ""},
        {"mnuHelpTervix", "Tervix ヘルプ(&H)", ""},
        {"mnuHelpManual", "取り扱い説明書(PDF)(&M)", ""},
        {"mnuHelpSuport", "サポートページ(&S)", ""},
        {"mnuHelpVersion", "バージョン情報(&A)", ""},
        {"mnuPopupEdit", "編集用ポップアップ", ""},
        {"mnuPopupEditCut", "切り取り(&T)", "Ctrl+X"},
        {"mnuPopupEditCopy", "コピー(&C)", "Ctrl+C"},
        {"mnuPopupEditPaste", "貼付け(&P)", "Ctrl+V"},
        {"mnuPopupEditDelete", "値のクリア(&D)", "Del"},
        {"mnuPopupTree", "ツリー用ポップアップ", ""},
        {"mnuPopupTreeEdit", "観測値の入力(&E)", ""},
        {"mnuPopupTreeView", "グラフを表示(&V)", ""},
        {"mnuPopupTreeSet", "設定(&S)...", ""},
        {"mnuPopupTreeGenbaInfo", "現場情報（&N)...", ""},
        {"mnuPopupTreeWaterPrint", "孔内水位一覧の印刷(&L)...", ""},
        {"mnuPopupTreeNewInst", "計器の新規登録(&I)...", ""},
        {"mnuPopupTreeNewWet", "気象の新規登録(&W)...", ""},
        {"mnuPopupTreeNewGraph", "グラフの新規登録(&G)...", ""},
        {"mnuPopupTreeNewPlane", "平面図の新規登録(&P)...", ""},
        {"mnuPopupTreeNewCross", "断面図の新規登録(&C)...", ""},
        {"mnuPopupAddFromFile", "ファイルからデータ取込(&F)...", ""},
        {"mnuPopupAddFromXML", "XMLファイルからデータ取込(&X)...", ""},
        {"mnuPopupAddFromXMLforDist", "XMLファイルからデータ取込(&X)", ""},
        {"mnuPopupDist1_2b", "1方向2ゲージ(&1)...", ""},
        {"mnuPopupDist2_4b", "2方向4ゲージ(&2)...", ""},
        {"mnuPopupAddFromXMLMenu", "XMLファイルからデータ取込(&X)", ""},
        {"mnuPopupAddFromXMLWater", "孔内水位(&W)...", ""},
        {"mnuPopupDist1_2", "パイプ式歪計（1方向2ゲージ）(&D)...", ""},
        {"mnuPopupDist2_4", "パイプ式歪計（2方向4ゲージ）(&S)...", ""},
        {"mnuPopupAddFromXMLTilt", "地盤傾斜計(&T)...", ""},
        {"mnuPopupAddFromXMLExpand", "地盤伸縮計(&E)...", ""},
        {"mnuPopupOUTPUT", "一括データファイル書き出し", ""},
        {"mnuPopupINPUT", "一括データファイル取り込み", ""},
        {"mnuPopupAddFileCopy0", "コピー(日単位) (&N)...", ""},
        {"mnuPopupAddFileCopy1", "コピー(時間単位) (&H)...", ""},
        {"mnuPopupAddFileCopy2", "コピー(分単位) (&M)...", ""},
        {"mnuPopupAddFileCopy3", "コピー(秒単位) (&C)...", ""},
        {"mnuPopupAddFileCopyNormal", "コピー(&P)...", ""},
        {"mnuPopupDataWork", "データ操作(&W)", ""},
        {"mnuPopupTreeDelete", "削除(&D)", ""},
        {"mnuPopupTreeUp", "上に移動(&T)     Ctrl+↑", ""},
        {"mnuPopupTreeDown", "下に移動(&B)     Ctrl+↓", ""},
        {"mnuPopup_SeialPrint", "グラフ一括印刷", ""},
        {"mnuPopup_BunchCAD", "グラフ一括CAD出力", ""},
        {"mnuPopupDataWork_Copy", "コピー(&C)", ""},
        {"mnuPopupDataWork_D_hour", "\"日\"→\"時\"間隔にしてコピー(&H)", ""},
        {"mnuPopupDataWork_D_sec", "\"日\"→\"分\"間隔にしてコピー(&S)", ""},
        {"mnuPopupDataWork_D_min", "\"日\"→\"秒\"間隔にしてコピー(&M)", ""},
        {"mnuPopupDataWork_H_sec", "\"時\"→\"分\"間隔にしてコピー(&S)", ""},
        {"mnuPopupDataWork_H_min", "\"時\"→\"秒\"間隔にしてコピー(&M)", ""},
        {"mnuPopupDataWork_S_min", "\"分\"→\"秒\"間隔にしてコピー(&M)", ""},
        {"mnuPopupDataWork_3to4Copy", "小数桁を”3桁”→”4桁”にしてコピー", ""},
        {"mnuPopupDataWork_4to3Copy", "小数桁を”4桁”→”3桁”にしてコピー", ""},
        {"mnuPopupDataWork_4to3Copy_Round", "小数第4位（四捨五入）", ""},
        {"mnuPopupDataWork_4to3Copy_RoundDown", "小数第4位（切捨て）", ""},
        {"mnuPopupDataWork_4to3Copy_RoundUp", "小数第4位（切り上げ）", ""},
        {"mnuPopupDataWork_Day", "\"日\"間隔にまとめてコピー(&D)", ""},
        {"mnuPopupDataWork_Combination", "2つのデータを結合(&U)", ""},
    };
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.item);
        const QAction* action = menus->Item(QString::fromLatin1(row.item));
        // Fatal on purpose, because the next lines dereference the action. An unknown name gives
        // null from Item, as the check with mnuNoSuchItem below confirms.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    EXPECT_EQ(menus->Item(QStringLiteral("mnuHelpInfoService"))->text(), infoService);
    EXPECT_EQ(menus->Item(QStringLiteral("mnuNoSuchItem")), nullptr);

    // Separators are named where the rules show and hide them.
    for (const char* separator : {"hyphonC1", "hyphonPT1", "hyphonPT2", "hyphonPT3", "hyphonPT4", "hyphonPT5",
                                  "hyphonPT6", "hyphonPT7", "hyphonPT8", "mnuPopupDataWork_bar1",
                                  "mnuPopupDataWork_bar2", "mnuPopupDataWork_bar3"}) {
        const QAction* action = menus->Item(QString::fromLatin1(separator));
        ASSERT_NE(action, nullptr) << separator;
        EXPECT_TRUE(action->isSeparator()) << separator;
    }

    // The bar's actions are listed without a look at visibility, so the missing graph menu means
    // that mnuGraph is not on the bar at all, although Item finds it. The two pop-up menus are
    // likewise absent.
    QStringList bar;
    for (const QAction* action : window.menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"現場(&F)", "データ(&D)", "設定(&S)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
}

TEST_F(MainMenusTest, ToolbarsHoldTheirButtonsInPlace)
{
    // Captions by position, with an empty text standing for a separator. Buttons are numbered from
    // 1, hence `i - 1` in the lookups: button 6 is 一覧, 21 is 設定, 22 is 表示 and 26 is 水位. Since
    // separators take numbers too, adding or removing one shifts the buttons behind it and breaks
    // code that addresses them by index.
    const QStringList captions = {"現場", "保存", "情報", "", "", "一覧", "", "", "計器", "気象",
                                  "グラフ", "平面", "断面", "", "回帰", "予測", "しきい", "排水", "", "",
                                  "設定", "表示", "", "", "タイム", "水位", "補正", "", "", "ヘルプ"};
    ASSERT_EQ(menus->Toolbar1()->actions().size(), 30);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const QAction* button = menus->Toolbar1Button(i);
        EXPECT_EQ(button->isSeparator(), captions[i - 1].isEmpty());
        if (!button->isSeparator()) {
            EXPECT_EQ(button->text(), captions[i - 1]);
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
    }
    EXPECT_EQ(menus->Toolbar1Button(18)->toolTip(), QStringLiteral("散布図（排水ボーリング機能低下）を作成します。"));
    // The ends of the range: 0 and 31 lie just outside the 30 positions and give null instead of a
    // neighbouring button.
    EXPECT_EQ(menus->Toolbar1Button(0), nullptr);
    EXPECT_EQ(menus->Toolbar1Button(31), nullptr);
    // Button 6 stands pressed from the start because it goes with mnuGenbaExplorer, whose check
    // mark is also set at the start.
    EXPECT_TRUE(menus->Toolbar1Button(6)->isCheckable());
    EXPECT_TRUE(menus->Toolbar1Button(6)->isChecked());
    EXPECT_EQ(menus->Toolbar1()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    // This toolbar shows icons without text, so the tool tips identify the buttons: 1 new, 2
    // delete, 4 set, 5 show, 7 up, 8 down, 10 expand and 11 collapse. Positions 3, 6 and 9 are
    // separators.
    const QStringList tips = {"データを新規登録します。",
                              "「データ一覧」で選ばれた項目を削除します。",
                              "",
                              "「データ一覧」で選ばれた項目を設定します。",
                              "「データ一覧」で選ばれた項目の画面を表示します。",
                              "",
                              "上に移動します(Ctrl+↑)。",
                              "下に移動します(Ctrl+↓)。",
                              "",
                              "ツリーを展開します(Ctrl+→)。",
                              "ツリーを折りたたみます(Ctrl+←)。"};
    ASSERT_EQ(menus->Toolbar2()->actions().size(), 11);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const QAction* button = menus->Toolbar2Button(i);
        EXPECT_EQ(button->isSeparator(), tips[i - 1].isEmpty());
        if (!button->isSeparator()) {
            EXPECT_EQ(button->toolTip(), tips[i - 1]);
            EXPECT_FALSE(button->icon().isNull());
        }
    }
    EXPECT_EQ(menus->Toolbar2()->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // Every picture the tree or the toolbars use is painted.
    for (int picture : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24,
                        25, 26, 27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47})
        EXPECT_FALSE(MainImage::Picture(picture).isNull()) << picture;
}

TEST_F(MainMenusTest, WindowOpensWithTheTablesStartingStates)
{
    // A set that no selection has touched, unlike the fixture's, so what it shows are the starting
    // states. It lives on the stack and is therefore gone before the window member it was built
    // on.
    MainMenus fresh(&window);
    auto hidden = [&](const char* item) { return !fresh.Item(QString::fromLatin1(item))->isVisible(); };
    for (const char* item : {"mnuHelpTervix", "mnuDataCopy", "mnuDataCopyMenu", "hyphonC1", "mnuPopupTreeEdit",
                             "mnuPopupTreeView", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupTreeWaterPrint", "hyphonPT3",
                             "hyphonPT6", "mnuPopupAddFromFile", "hyphonPT7", "mnuPopupAddFileCopy0",
                             "mnuPopupAddFileCopyNormal", "hyphonPT4", "mnuPopupTreeDelete", "mnuPopupTreeUp",
                             "mnuGraph", "mnuPopupTree"})
        EXPECT_TRUE(hidden(item)) << item;
    for (const char* item : {"mnuPopupTreeGenbaInfo", "mnuPopupTreeNewInst", "mnuPopupAddFromXML", "hyphonPT8",
                             "mnuPopup_BunchCAD", "mnuDataView", "mnuGenbaExplorer"})
        EXPECT_FALSE(hidden(item)) << item;
    // IsOn is used because no handler is connected to `fresh`, so isEnabled would be false for
    // mnuGenbaSave as well and tell nothing about the table. Shown and on are independent:
    // mnuDataView is visible from the start but off.
    for (const char* item : {"mnuDataSet", "mnuDataDelete", "mnuDataEdit", "mnuDataView", "mnuDataPrintWaterList",
                             "mnuGraph"})
        EXPECT_FALSE(fresh.IsOn(QString::fromLatin1(item))) << item;
    EXPECT_FALSE(fresh.GraphMenu()->isEnabled());
    EXPECT_TRUE(fresh.IsOn(QStringLiteral("mnuGenbaSave")));
    EXPECT_TRUE(fresh.Item(QStringLiteral("mnuGenbaExplorer"))->isChecked());
    EXPECT_TRUE(fresh.Item(QStringLiteral("mnuXMLmoji"))->isChecked());
    EXPECT_FALSE(fresh.Item(QStringLiteral("mnuLoadDyna"))->isChecked());

    // One call has to move two things together, the rule state of the mnuGraph item and the
    // enabled state of the menu itself.
    fresh.EnableGraphMenu(true);
    EXPECT_TRUE(fresh.IsOn(QStringLiteral("mnuGraph")));
    EXPECT_TRUE(fresh.GraphMenu()->isEnabled());
    fresh.EnableGraphMenu(false);
    EXPECT_FALSE(fresh.GraphMenu()->isEnabled());
}

// Follows mnuDataSet through its three conditions: allowed but not connected, allowed and
// connected, and connected but not allowed. ConnectAll is left out here, since it would hide the
// first of these.
TEST_F(MainMenusTest, AnItemWithoutAHandlerStaysOffUntilOneIsConnected)
{
    ClickLeaf(KindWater, QStringLiteral("W-1"));
    // The rule allows the command for a leaf, yet the item, its pop-up twin and both buttons are
    // off and Run returns false, because there is nothing to run.
    EXPECT_TRUE(menus->IsOn(QStringLiteral("mnuDataSet")));
    EXPECT_FALSE(Enabled("mnuDataSet"));
    EXPECT_FALSE(Enabled("mnuPopupTreeSet"));
    EXPECT_FALSE(Button1(21));
    EXPECT_FALSE(Button2(4));
    EXPECT_FALSE(menus->Run(QStringLiteral("mnuDataSet")));
    EXPECT_FALSE(Enabled("mnuGenbaSave")); // shown, with its shortcut, but without its command yet
    EXPECT_TRUE(menus->Item(QStringLiteral("mnuGenbaSave"))->isVisible());

    // Connected later: the rule state applies at once, to the pop-up entry
    // that runs the same command and to the buttons too.
    menus->Connect(QStringLiteral("mnuDataSet"), [this] { ran << QStringLiteral("set"); });
    EXPECT_TRUE(Enabled("mnuDataSet"));
    EXPECT_TRUE(Enabled("mnuPopupTreeSet"));
    EXPECT_TRUE(Button1(21));
    EXPECT_TRUE(Button2(4));
    // Three ways to the same handler, by pop-up entry, by toolbar button and by name, so `ran`
    // holds "set" three times.
    menus->Item(QStringLiteral("mnuPopupTreeSet"))->trigger();
    menus->Toolbar1Button(21)->trigger();
    EXPECT_TRUE(menus->Run(QStringLiteral("mnuDataSet")));
    EXPECT_EQ(ran, (QStringList{"set", "set", "set"}));

    // With a handler, the rules still switch it off for the root.
    ClickRoot();
    EXPECT_FALSE(Enabled("mnuDataSet"));
    EXPECT_FALSE(Button1(21));
    EXPECT_FALSE(menus->Run(QStringLiteral("mnuDataSet")));

    // A hidden item still runs its command when asked (the help button's item is hidden).
    menus->Connect(QStringLiteral("mnuHelpTervix"), [this] { ran << QStringLiteral("help"); });
    EXPECT_TRUE(menus->Run(QStringLiteral("mnuHelpTervix")));
    menus->Toolbar1Button(30)->trigger();
    // Skips the three "set" entries from above. Run was refused for the root and added none, so
    // the two help calls start at position 3.
    EXPECT_EQ(ran.mid(3), (QStringList{"help", "help"}));

    // A click leaves a check mark to the command.
    menus->Connect(QStringLiteral("mnuGenbaExplorer"), [] {});
    // Qt flips the mark of a checkable action before it signals the click. The handler here does
    // nothing, so the mark is still set afterwards only if the menus take that flip back.
    menus->Item(QStringLiteral("mnuGenbaExplorer"))->trigger();
    EXPECT_TRUE(menus->Item(QStringLiteral("mnuGenbaExplorer"))->isChecked());
}

// One selection and the states expected for it.
struct ClassRow {
    const char* what;
    int kind; // -1 for the root
    const char* leaf; // empty for a folder or the root
    // Expected states of mnuDataSet, mnuDataDelete, mnuDataEdit and mnuDataView, in that order.
    bool set, del, edit, view;
    // Whether the first button of the pane's toolbar, the one for a new item, is on.
    bool tb2New;
    // The complete pop-up from top to bottom, separators included, so an extra or misplaced entry
    // fails as well as a missing one.
    QStringList popup;
};

TEST_F(MainMenusTest, TheSelectionDecidesItemsButtonsAndPopupEntries)
{
    ConnectAll();
    const ClassRow rows[] = {
        {"root", -1, "", false, false, false, false, false,
         {"mnuPopupTreeGenbaInfo", "hyphonPT2", "mnuPopupTreeNewInst", "mnuPopupTreeNewWet", "mnuPopupTreeNewGraph",
          "mnuPopupTreeNewPlane", "mnuPopupTreeNewCross", "hyphonPT6", "mnuPopupAddFromFile",
          "mnuPopupAddFromXMLMenu", "mnuPopupOUTPUT", "mnuPopupINPUT", "hyphonPT8", "mnuPopup_SeialPrint",
          "mnuPopup_BunchCAD"}},
        {"water folder", KindWater, "", false, false, false, false, true,
         {"mnuPopupTreeWaterPrint", "hyphonPT3", "mnuPopupTreeNewInst", "hyphonPT6", "mnuPopupAddFromFile",
          "mnuPopupAddFromXML"}},
        {"pipe strain folder", KindDist, "", false, false, false, false, true,
         {"mnuPopupTreeNewInst", "hyphonPT6", "mnuPopupAddFromFile", "mnuPopupAddFromXMLforDist"}},
        {"tiltmeter folder", KindTilt, "", false, false, false, false, true,
         {"mnuPopupTreeNewInst", "hyphonPT6", "mnuPopupAddFromFile", "mnuPopupAddFromXML"}},
        {"GPS folder", KindGps, "", false, false, false, false, true,
         {"mnuPopupTreeNewInst", "hyphonPT6", "mnuPopupAddFromFile"}},
        {"rain folder", KindRain, "", false, false, false, false, true,
         {"mnuPopupTreeNewWet", "hyphonPT6", "mnuPopupAddFromFile"}},
        {"graph folder", KindGraph, "", false, false, false, false, true,
         {"mnuPopupTreeNewGraph", "hyphonPT6", "mnuPopupAddFromFile", "hyphonPT8", "mnuPopup_SeialPrint",
          "mnuPopup_BunchCAD"}},
        {"plan folder", KindPlane, "", false, false, false, false, true,
         {"mnuPopupTreeNewPlane", "hyphonPT6", "mnuPopupAddFromFile"}},
        {"cross folder", KindCross, "", false, false, false, false, true,
         {"mnuPopupTreeNewCross", "hyphonPT6", "mnuPopupAddFromFile"}},
        {"water leaf", KindWater, "W-1", true, true, true, false, false,
         {"mnuPopupTreeEdit", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupDataWork", "mnuPopupTreeDelete", "hyphonPT5",
          "mnuPopupTreeUp", "mnuPopupTreeDown"}},
        {"temperature leaf", KindTemperat, "K-1", true, true, true, false, false,
         {"mnuPopupTreeEdit", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupDataWork", "mnuPopupTreeDelete", "hyphonPT5",
          "mnuPopupTreeUp", "mnuPopupTreeDown"}},
        {"graph leaf", KindGraph, "変位図", true, true, false, true, false,
         {"mnuPopupTreeView", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupAddFileCopyNormal", "hyphonPT4",
          "mnuPopupTreeDelete", "hyphonPT5", "mnuPopupTreeUp", "mnuPopupTreeDown"}},
        {"plan leaf", KindPlane, "平面図A", true, true, false, true, false,
         {"mnuPopupTreeView", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupTreeDelete", "hyphonPT5", "mnuPopupTreeUp",
          "mnuPopupTreeDown"}},
        {"cross leaf", KindCross, "A-A'断面", true, true, false, true, false,
         {"mnuPopupTreeView", "mnuPopupTreeSet", "hyphonPT1", "mnuPopupTreeDelete", "hyphonPT5", "mnuPopupTreeUp",
          "mnuPopupTreeDown"}},
    };
    for (const ClassRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The row's fields choose the click: a negative kind is the root, an empty leaf name is
        // the folder of the kind, and otherwise the named leaf is clicked.
        if (row.kind < 0)
            ClickRoot();
        else if (!*row.leaf)
            ClickFolder(row.kind);
        else
            ClickLeaf(row.kind, QString::fromUtf8(row.leaf));
        EXPECT_EQ(Enabled("mnuDataSet"), row.set);
        EXPECT_EQ(Enabled("mnuDataDelete"), row.del);
        EXPECT_EQ(Enabled("mnuDataEdit"), row.edit);
        EXPECT_EQ(Enabled("mnuDataView"), row.view);
        EXPECT_EQ(Button1(21), row.set);
        // The show buttons, 22 here and 5 on the pane's toolbar, are compared with `set` because a
        // leaf in these rows can be opened one way or the other: W-1 by mnuDataEdit, 変位図 by
        // mnuDataView. A folder or the root offers neither.
        EXPECT_EQ(Button1(22), row.set);
        EXPECT_EQ(Button2(1), row.tb2New);
        EXPECT_EQ(Button2(2), row.set);
        EXPECT_EQ(Button2(4), row.set);
        EXPECT_EQ(Button2(5), row.set);
        // On a leaf the two move buttons depend on its place among its kind, which has its own
        // test; here they are checked just for folders and the root, where they must be off.
        if (!row.set) {
            EXPECT_FALSE(Button2(7));
            EXPECT_FALSE(Button2(8));
        }
        // The pop-up lists say what is shown, not what is enabled. K-1 is alone in its kind and
        // can move neither way, yet both move entries are in its list.
        EXPECT_EQ(ShownPopup(), row.popup);
        // Water items exist, so the water list is on whatever is selected.
        EXPECT_TRUE(Enabled("mnuDataPrintWaterList"));
        // IsOn is asked here because the entry is hidden in the rows other than the water folder;
        // its rule state must stay on even while it is not shown.
        EXPECT_TRUE(menus->IsOn(QStringLiteral("mnuPopupTreeWaterPrint")));
        EXPECT_TRUE(Button1(26));
        // Never shown, whatever is selected.
        for (const char* item : {"mnuDataCopy", "mnuDataCopyMenu", "hyphonC1", "mnuPopupAddFileCopy0", "hyphonPT7"})
            EXPECT_FALSE(menus->Item(QString::fromLatin1(item))->isVisible()) << item;
    }
}

// One missing window or service, the leaf that needs it, and what stays possible without it.
struct TargetRow {
    const char* what;
    int kind;
    const char* leaf;
    // Empties the hooks through which the commands reach the window or service.
    std::function<void()> takeOut;
    // Expected states of setting, deleting and opening. Opening means mnuDataEdit for a measured
    // series and mnuDataView for a graph, plan view or cross section.
    bool set, del, open;
};

// A command whose window or service is not part of the program yet is off,
// in the menu, the tree pop-up and on both toolbars; the others stay on.
TEST_F(MainMenusTest, ACommandIsOffWhileTheWindowItReachesIsMissing)
{
    ConnectAll();
    // The rows show that the three commands have separate targets. Without the inclinometer window
    // B-1 cannot be opened but can still be set and deleted; without the weather dialog R-1 loses
    // just its settings. A plan view loses all three because its row takes out three hooks.
    const TargetRow rows[] = {
        {"inclinometer window", KindInclino, "B-1", [] { InclinoModule::CreateInclinoWindowHook = {}; }, true, true,
         false},
        {"pipe strain window", KindDist, "D-1", [] { DistModule::CreateDistWindowHook = {}; }, true, true, false},
        {"multi-layer window", KindStratum, "M-1", [] { StratumModule::WindowHooks.Create = {}; }, true, true, false},
        {"flow meter window", KindFlowMeter, "F-1", [] { FlowMeterModule::WindowHooks.Create = {}; }, true, true,
         false},
        {"weather dialog", KindRain, "R-1", [] { SiteDialogs::ShowWetPropertyForm = {}; }, false, true, true},
        {"plan view services", KindPlane, "平面図A",
         [] {
             ItemViewerHooks::ShowPlaneView = {};
             SiteDialogs::ShowPlanePropertyForm = {};
             SiteDialogs::DeletePlane = {};
         },
         false, false, false},
        {"cross section services", KindCross, "A-A'断面",
         [] {
             ItemViewerHooks::ShowCrossView = {};
             SiteDialogs::ShowCrossPropertyForm = {};
             SiteDialogs::DeleteCross = {};
         },
         false, false, false},
        // Last: the stand-ins give back no sheet dialog that was taken out.
        {"sheet settings", KindGraph, "変位図",
         [] { CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, {}); }, false, true, true},
    };
    for (const TargetRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Made before takeOut runs, so that the hook removed for one row is back for the next. In
        // the other order the removal could be undone before the click that has to see it.
        const ItemTargetStandIns restored;
        row.takeOut();
        ClickLeaf(row.kind, QString::fromUtf8(row.leaf));
        // Picks the item that opens this leaf: the three drawing kinds use the view entries, the
        // others the edit entries.
        const bool series = row.kind != KindGraph && row.kind != KindPlane && row.kind != KindCross;
        EXPECT_EQ(Enabled("mnuDataSet"), row.set);
        EXPECT_EQ(Enabled("mnuPopupTreeSet"), row.set);
        EXPECT_EQ(Button1(21), row.set);
        EXPECT_EQ(Button2(4), row.set);
        EXPECT_EQ(Enabled("mnuDataDelete"), row.del);
        EXPECT_EQ(Enabled("mnuPopupTreeDelete"), row.del);
        EXPECT_EQ(Button2(2), row.del);
        EXPECT_EQ(Enabled(series ? "mnuDataEdit" : "mnuDataView"), row.open);
        EXPECT_EQ(Enabled(series ? "mnuPopupTreeEdit" : "mnuPopupTreeView"), row.open);
        EXPECT_EQ(Button1(22), row.open);
        EXPECT_EQ(Button2(5), row.open);
    }

    // Without the list dialog the water list is off though water levels exist.
    SiteDialogs::ShowWaterLPrForm = {};
    // The click refreshes the states after the hook has been emptied. The root is enough, since
    // the water list does not depend on the selected item.
    ClickRoot();
    EXPECT_FALSE(Enabled("mnuDataPrintWaterList"));
    EXPECT_FALSE(Enabled("mnuPopupTreeWaterPrint"));
    EXPECT_FALSE(Button1(26));
}

TEST_F(MainMenusTest, TheViewItemIsCaptionedForTheDrawingItKeepsLast)
{
    ConnectAll();
    ClickLeaf(KindGraph, QStringLiteral("経時変化図"));
    EXPECT_EQ(menus->Item(QStringLiteral("mnuDataView"))->text(), QStringLiteral("グラフを表示(&V)"));
    ClickLeaf(KindCross, QStringLiteral("A-A'断面"));
    EXPECT_EQ(menus->Item(QStringLiteral("mnuDataView"))->text(), QStringLiteral("断面図を表示(&V)"));
    EXPECT_EQ(menus->Item(QStringLiteral("mnuPopupTreeView"))->text(), QStringLiteral("断面図を表示(&V)"));
    ClickLeaf(KindPlane, QStringLiteral("平面図B"));
    // B-1 is a series, so the view item goes off, but its caption is not reset and still names the
    // plan view clicked just before. The pop-up entry follows the same caption.
    ClickLeaf(KindInclino, QStringLiteral("B-1"));
    EXPECT_FALSE(Enabled("mnuDataView"));
    EXPECT_EQ(menus->Item(QStringLiteral("mnuDataView"))->text(), QStringLiteral("平面図を表示(&V)"));
    EXPECT_EQ(menus->Item(QStringLiteral("mnuPopupTreeView"))->text(), QStringLiteral("平面図を表示(&V)"));
}

// A leaf and whether it can move up and down among the items of its own kind.
struct PlaceRow {
    int kind;
    const char* name;
    bool up, down;
};

TEST_F(MainMenusTest, MoveItemsFollowTheItemsPlaceWithinItsKind)
{
    ConnectAll();
    // Place is counted within the kind, not within the table. S-1 sits in slot 3 of the weather
    // table with R-3 above it, but it is the first snow item and so cannot go up. R-2 has a
    // neighbour on both sides and can go both ways, while a kind with one item, such as K-1,
    // allows neither.
    const PlaceRow rows[] = {
        {KindWater, "W-1", false, true},
        {KindWater, "W-2", true, false},
        {KindInclino, "B-1", false, false},
        {KindRain, "R-2", true, true},
        // The weather table holds the three rain items first.
        {KindSnow, "S-1", false, true},
        {KindSnow, "S-2", true, false},
        {KindTemperat, "K-1", false, false},
        {KindFlowMeter, "F-1", false, false},
        {KindGraph, "経時変化図", false, true},
        {KindGraph, "変位図", true, false},
        {KindPlane, "平面図B", true, false},
        {KindCross, "A-A'断面", false, false},
    };
    for (const PlaceRow& row : rows) {
        SCOPED_TRACE(row.name);
        ClickLeaf(row.kind, QString::fromUtf8(row.name));
        EXPECT_EQ(Enabled("mnuPopupTreeUp"), row.up);
        EXPECT_EQ(Enabled("mnuPopupTreeDown"), row.down);
        EXPECT_EQ(Button2(7), row.up);
        EXPECT_EQ(Button2(8), row.down);
    }

    // A leaf whose item cannot be found leaves them as they were.
    ClickLeaf(KindWater, QStringLiteral("W-1"));
    // This leaf is added to the tree alone and has no record behind it. W-1 was clicked just
    // before and left up off and down on, and that is what must remain. A tiltmeter found as the
    // only one of its kind would have turned down off, so the two outcomes differ.
    pane->AddLeaf(KindTilt, QStringLiteral("消えた計器"));
    ClickLeaf(KindTilt, QStringLiteral("消えた計器"));
    EXPECT_FALSE(Enabled("mnuPopupTreeUp"));
    EXPECT_TRUE(Enabled("mnuPopupTreeDown"));
    EXPECT_TRUE(Button2(8));

    // The only water level can go neither way.
    KindRegistry::Find(KindWater)->RemoveRow(1);
    // The tree is rebuilt after W-2, the row in slot 1, has been removed. W-1 then is both first
    // and last, so both moves go off.
    pane->SetGenbaTree();
    ClickLeaf(KindWater, QStringLiteral("W-1"));
    EXPECT_FALSE(Enabled("mnuPopupTreeUp"));
    EXPECT_FALSE(Enabled("mnuPopupTreeDown"));
    EXPECT_FALSE(Button2(7));
    EXPECT_FALSE(Button2(8));
}

TEST_F(MainMenusTest, OnlyWaterItemsMakeTheWaterListAvailable)
{
    ConnectAll();
    // Items of the other kinds stay, so it is the lack of water names that turns the list off. The
    // root and a leaf of another kind are tried because the outcome must not depend on the
    // selection.
    OpenGenba.NameList[KindWater].clear();
    pane->SetGenbaTree();
    for (auto select : std::initializer_list<std::function<void()>>{
             [this] { ClickRoot(); }, [this] { ClickLeaf(KindInclino, QStringLiteral("B-1")); }}) {
        select();
        EXPECT_FALSE(Enabled("mnuDataPrintWaterList"));
        EXPECT_FALSE(Enabled("mnuPopupTreeWaterPrint"));
        EXPECT_FALSE(Button1(26));
    }
}

// One item with its interval and decimals, and the submenu expected for it.
struct DataWorkRow {
    const char* what;
    int kind;
    const char* name;
    // Must be the row that `name` really has in its table, for example 1 for W-2 or 5 for K-1.
    // With a wrong slot the menu would read the defaults and not the values of the row.
    int32_t slot;
    int32_t interval;
    int32_t digits;
    QStringList shown;
};

TEST_F(MainMenusTest, TheDataWorkMenuOffersWhatFitsTheItem)
{
    ConnectAll();
    // These three appear in every row. The other entries depend on the kind, the interval and the
    // decimals.
    const QString copy = QStringLiteral("mnuPopupDataWork_Copy");
    const QString join = QStringLiteral("mnuPopupDataWork_Combination");
    const QString bar3 = QStringLiteral("mnuPopupDataWork_bar3");
    // Day data offers the D entries, hour data the H ones and minute data the S one, as far as the
    // kind has them: water in days stops at D_sec, other series go on to D_min, and snow has
    // D_hour alone. In the captions the names ending in _sec stand for 分 and those ending in _min
    // for 秒. Data finer than a day gets _Day behind bar2. The decimals entries show for water and
    // other series but not for GPS, and the unknown interval 7 leaves just copy and join.
    const DataWorkRow rows[] = {
        {"water in days, 3 decimals", KindWater, "W-1", 0, IntervalDay, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_D_hour", "mnuPopupDataWork_D_sec",
          "mnuPopupDataWork_3to4Copy", bar3, join}},
        {"water in hours, 4 decimals", KindWater, "W-2", 1, IntervalHour, 4,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_H_sec", "mnuPopupDataWork_4to3Copy",
          "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"other series in days", KindOther, "O-1", 0, IntervalDay, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_D_hour", "mnuPopupDataWork_D_sec",
          "mnuPopupDataWork_D_min", "mnuPopupDataWork_3to4Copy", bar3, join}},
        {"other series in minutes", KindOther, "O-1", 0, IntervalMinute, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_S_min", "mnuPopupDataWork_3to4Copy",
          "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"GPS in hours", KindGps, "G-1", 0, IntervalHour, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_H_sec", "mnuPopupDataWork_H_min",
          "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"tiltmeter in minutes", KindTilt, "T-1", 0, IntervalMinute, 3,
         {copy, "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"tiltmeter in seconds", KindTilt, "T-1", 0, IntervalSecond, 3,
         {copy, "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"snow in days", KindSnow, "S-1", 3, IntervalDay, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_D_hour", bar3, join}},
        {"temperature in hours", KindTemperat, "K-1", 5, IntervalHour, 3,
         {copy, "mnuPopupDataWork_bar2", "mnuPopupDataWork_Day", bar3, join}},
        {"rain in days", KindRain, "R-1", 0, IntervalDay, 3,
         {copy, "mnuPopupDataWork_bar1", "mnuPopupDataWork_D_hour", "mnuPopupDataWork_D_sec", bar3, join}},
        {"multi-layer gauge", KindStratum, "M-1", 0, IntervalHour, 3, {copy, bar3, join}},
        {"an interval the program does not know", KindTilt, "T-1", 0, 7, 3, {copy, bar3, join}},
    };
    for (const DataWorkRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Both values are written before the click, because the click is what reads them and
        // builds the submenu. Rows for the same item overwrite each other's entries, so the order
        // of the rows does not matter.
        intervals[{row.kind, row.slot}] = row.interval;
        digits[{row.kind, row.slot}] = row.digits;
        ClickLeaf(row.kind, QString::fromUtf8(row.name));
        EXPECT_EQ(ShownDataWork(), row.shown);
        EXPECT_FALSE(menus->Item(QStringLiteral("mnuPopupOUTPUT"))->isVisible());
    }
    // The entry for going from 4 to 3 decimals is itself a submenu, and its three ways of rounding
    // stay available even though the last row's item does not show their parent.
    EXPECT_EQ(Shown(menus->Item(QStringLiteral("mnuPopupDataWork_4to3Copy"))->menu()),
              (QStringList{"mnuPopupDataWork_4to3Copy_Round", "mnuPopupDataWork_4to3Copy_RoundDown",
                           "mnuPopupDataWork_4to3Copy_RoundUp"}));

    // A leaf whose item is gone keeps the interval items of the last one.
    intervals[{KindTilt, 0}] = IntervalMinute;
    // Puts the submenu into a known state, minutes, which has the _Day entry. The leaf added next
    // has no record to read an interval from, so an unchanged list shows that the lookup failed
    // without clearing anything.
    ClickLeaf(KindTilt, QStringLiteral("T-1"));
    const QStringList before = ShownDataWork();
    pane->AddLeaf(KindTilt, QStringLiteral("消えた計器"));
    ClickLeaf(KindTilt, QStringLiteral("消えた計器"));
    EXPECT_EQ(ShownDataWork(), before);

    // The two bulk file entries belong to the root: the loop found mnuPopupOUTPUT hidden on the
    // leaves, and the root brings both back.
    ClickRoot();
    EXPECT_TRUE(menus->Item(QStringLiteral("mnuPopupOUTPUT"))->isVisible());
    EXPECT_TRUE(menus->Item(QStringLiteral("mnuPopupINPUT"))->isVisible());
}

TEST_F(MainMenusTest, SelectedKindComesFromTheLeafsFolder)
{
    // The value 0 is returned for the root, for a folder and for a water leaf alike, so a caller
    // cannot tell from it that a water item is selected. Plan views and cross sections give -1.
    // The other leaves give the number of their kind, such as 8 for snow or 17 for the flow meter.
    const std::pair<std::function<void()>, int16_t> cases[] = {
        {[this] { ClickRoot(); }, 0},
        {[this] { ClickFolder(KindTemperat); }, 0},
        {[this] { ClickLeaf(KindWater, QStringLiteral("W-2")); }, 0},
        {[this] { ClickLeaf(KindSnow, QStringLiteral("S-1")); }, 8},
        {[this] { ClickLeaf(KindGps, QStringLiteral("G-1")); }, 12},
        {[this] { ClickLeaf(KindFlowMeter, QStringLiteral("F-1")); }, 17},
        {[this] { ClickLeaf(KindGraph, QStringLiteral("変位図")); }, 11},
        {[this] { ClickLeaf(KindPlane, QStringLiteral("平面図A")); }, -1},
        {[this] { ClickLeaf(KindCross, QStringLiteral("A-A'断面")); }, -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].first();
        EXPECT_EQ(MainMenus::GetSelectedKind(*pane), cases[i].second) << i;
    }
}

TEST_F(MainMenusTest, XmlCautionCheckSwitchesWithItsCheckMark)
{
    // No handler is connected here: the item is enabled because the menus supply its command
    // themselves. That command moves the mark together with XmlCautionCheck, so one click gives 0
    // and no mark, and a second gives 1 and the mark again.
    QAction* item = menus->Item(QStringLiteral("mnuXMLmoji"));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_EQ(XmlCautionCheck, 0);
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_EQ(XmlCautionCheck, 1);
    EXPECT_TRUE(item->isChecked());
}

TEST_F(MainMenusTest, ToolbarButtonsRunTheCommandsOfTheirItems)
{
    ConnectAll();
    // Buttons 2, 6 and 18 by their place on the first toolbar; they must run the same recorders as
    // the matching menu items.
    menus->Toolbar1Button(2)->trigger();
    menus->Toolbar1Button(6)->trigger();
    menus->Toolbar1Button(18)->trigger();
    EXPECT_EQ(ran, (QStringList{"mnuGenbaSave", "mnuGenbaExplorer", "mnuScatterSpan"}));
    // The command, not the click, keeps the pressed state.
    EXPECT_TRUE(menus->Toolbar1Button(6)->isChecked());

    // The pane's new button registers an item of the selected folder's kind.
    ran.clear();
    // The command follows the folder: a graph folder runs mnuDataNewGraph directly, a rain folder
    // first presets the kind and then runs mnuDataNewWet. The preset has to come before the
    // command, and the focus goes back to the tree after it.
    ClickFolder(KindGraph);
    menus->Toolbar2Button(1)->trigger();
    ClickFolder(KindRain);
    menus->Toolbar2Button(1)->trigger();
    EXPECT_EQ(ran, (QStringList{"mnuDataNewGraph", "focus", "preset", "mnuDataNewWet", "focus"}));

    // The root shows all five new-item entries but the button is off.
    ClickRoot();
    EXPECT_FALSE(Button2(1));

    ran.clear();
    ClickLeaf(KindWater, QStringLiteral("W-1"));
    // Calls the click routine directly, past the enabled state of the buttons, so the routine must
    // refuse by itself. W-1 is first of two, so 7 adds nothing and 8 moves it down; 3 is a
    // separator and 12 is out of range, and both are ignored. Button 5 runs mnuDataView although
    // that item is off for a series leaf. Delete and set return the focus to the tree, the others
    // do not.
    for (int index : {2, 4, 5, 7, 8, 10, 11, 3, 12})
        menus->Toolbar2_ButtonClick(index);
    // Button 7 does nothing at the first place, whatever asks it.
    EXPECT_EQ(ran, (QStringList{"mnuDataDelete", "focus", "mnuDataSet", "focus", "mnuDataView", "mnuPopupTreeDown",
                                "expand 1", "expand 0"}));

    // The tree pop-up's entries run the main menu's commands, the new ones with the kind preset.
    ran.clear();
    // Running the pop-up entry by name presets the kind as the toolbar button does, but without a
    // call to bring the focus back to the tree.
    ClickFolder(KindTilt);
    EXPECT_TRUE(menus->Run(QStringLiteral("mnuPopupTreeNewInst")));
    EXPECT_EQ(ran, (QStringList{"preset", "mnuDataNewInst"}));
}

// Mostly produces pictures in the working directory for a person to look at. The one expectation
// is that the first toolbar fits into 900 pixels; whether the files could be saved is not checked.
TEST_F(MainMenusTest, SavesPicturesOfTheMenuBarToolbarAndTreePopup)
{
    ConnectAll();
    ClickRoot();
    window.resize(900, 300);
    // Gives the event loop time to lay out and paint after the resize, since the toolbar's
    // geometry is read next.
    QTest::qWait(20);
    // QRect::bottom is the last row inside the rectangle, so 1 is added to get a height that
    // includes it.
    const int height = menus->Toolbar1()->geometry().bottom() + 1;
    window.grab(QRect(0, 0, 900, height)).save(QDir::currentPath() + QStringLiteral("/MainMenus.png"));
    // Toolbar1 shows every button whole at this width.
    EXPECT_LE(menus->Toolbar1()->sizeHint().width(), 900);

    QMenu* popup = menus->PopupTree();
    // popup returns at once, where exec would block until someone closes the menu. The wait that
    // follows lets it be painted before it is grabbed.
    popup->popup(window.mapToGlobal(QPoint(40, 80)));
    QTest::qWait(20);
    popup->grab().save(QDir::currentPath() + QStringLiteral("/TreePopup.png"));
    popup->close();

    menus->Item(QStringLiteral("mnuData"))->menu()->popup(window.mapToGlobal(QPoint(60, 20)));
    QTest::qWait(20);
    menus->Item(QStringLiteral("mnuData"))->menu()->grab().save(QDir::currentPath() +
                                                                 QStringLiteral("/DataMenu.png"));
    menus->Item(QStringLiteral("mnuData"))->menu()->close();

    // Every picture at its own size and enlarged, for a look at the drawings.
    QImage sheet(48 * 24 + 4, 2 * 72, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so without the fill the transparent parts of the
    // pictures would show random pixels.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int picture = 1; picture <= MainImage::PictureCount; ++picture) {
        const QPixmap pixmap = MainImage::Picture(picture).pixmap(16, 16);
        // Pictures count from 1 and the grid from 0. Picture 24 lands at (1108, 4), the end of the
        // first row, and picture 25 at (4, 76), the start of the second. The enlarged copy begins
        // 20 pixels lower and is 44 high, so it ends 64 pixels down, inside the 72 of its row.
        const QPoint at(4 + (picture - 1) % 24 * 48, 4 + (picture - 1) / 24 * 72);
        painter.drawPixmap(at, pixmap);
        painter.drawPixmap(at + QPoint(0, 20), pixmap.scaled(44, 44));
    }
    painter.end();
    sheet.save(QDir::currentPath() + QStringLiteral("/MainImage.png"));
}


// Every command item connected to `ran`, the way a window connects its own.
void ConnectEveryItem(MainMenus& menus, QStringList& ran)
{
    // Stays alive until the loop is done, so the connections are made while one wiring is open. It
    // may be nested: the caller below already holds the wiring that ForWindow returned.
    const MainMenus::Wiring wiring(menus);
    for (const MainMenuTable::Entry& entry : MainMenuTable::Entries()) {
        const QString name = QString::fromUtf8(entry.name);
        // Unlike the fixture's ConnectAll, this also connects the pop-up entries that repeat a
        // main-menu command. The recorder keeps a reference to `ran`, so that list must outlive
        // the connection.
        if (entry.type == MainMenuTable::EntryType::Item && name != QLatin1String("mnuXMLmoji"))
            menus.Connect(name, [&ran, name] { ran << name; });
    }
}

// The run's one set of menus goes from window to window: each window finds
// every item, button and check mark as a set built for it alone would stand,
// whatever the window before did to them, and none of the commands of a
// window that gave the set back.
TEST(MainMenusForWindowTest, ASecondWindowFindsTheSetAsNewAndNoneOfTheFirstWindowsCommands)
{
    // The name is part of one caption. It differs for the two windows so that a caption left over
    // from the first would be noticed.
    ProgramSettings.InfoServiceName = QStringLiteral("第一");
    QStringList ranFirst;
    QStringList ranSecond;
    QStringList ranFresh;

    // Held by pointer so that the window can be destroyed in the middle of the test while the set
    // of menus lives on.
    auto first = std::make_unique<QMainWindow>();
    MainMenus* menus = nullptr;
    {
        // The wiring ends with this block, before the first command is run; the set itself is not
        // bound to it, so the pointer taken here stays usable.
        const MainMenus::Wiring wiring = MainMenus::ForWindow(*first);
        menus = &wiring.Menus();
        ConnectEveryItem(*menus, ranFirst);
    }
    EXPECT_EQ(menus->Window(), first.get());
    // The menus have to hang in the window's own menu bar, not in a bar that merely looks the
    // same; the parent of the first menu tells which it is.
    EXPECT_EQ(first->menuBar(), menus->Item(QStringLiteral("mnuGenba"))->menu()->parent());
    EXPECT_TRUE(first->isAncestorOf(menus->Toolbar1()));
    ASSERT_TRUE(menus->Run(QStringLiteral("mnuGenbaSave")));
    EXPECT_EQ(ranFirst, QStringList{QStringLiteral("mnuGenbaSave")});

    // The first window changes what a window can change.
    for (const MainMenuTable::Entry& entry : MainMenuTable::Entries()) {
        // Changes text, visibility, check mark and tips of the items, to leave as many traces as
        // possible for the next window. Separators are passed over, as are entries for which there
        // is no item.
        QAction* item = menus->Item(QString::fromUtf8(entry.name));
        if (!item || entry.type == MainMenuTable::EntryType::Separator)
            continue;
        item->setText(QStringLiteral("変更"));
        item->setVisible(!item->isVisible());
        // Must come before setChecked, which has no effect on an action that is not checkable.
        item->setCheckable(true);
        item->setChecked(!item->isChecked());
        item->setToolTip(QStringLiteral("古い"));
        item->setStatusTip(QStringLiteral("古い"));
    }
    for (int index = 1; index <= int(MainMenuTable::Toolbar1Buttons().size()); ++index)
        menus->Toolbar1Button(index)->setChecked(!menus->Toolbar1Button(index)->isChecked());
    menus->EnableGraphMenu(true);
    menus->ChangeTreeToolbar(true);
    // Holds a reference to the first window's list, so it has to be dropped when the set is given
    // back, like the command handlers.
    menus->ExpandAllNodes = [&ranFirst](bool) { ranFirst << QStringLiteral("expand"); };
    // Becomes null by itself when the toolbar is deleted. The pane's toolbar does not outlive the
    // first window, while the menu bar and the first toolbar move on to the next one.
    QPointer<QToolBar> firstPaneToolbar = menus->Toolbar2();

    // Has to happen before the window is destroyed: the menu bar and the first toolbar are its
    // children, and Qt deletes children with their parent. From here on the old commands are gone
    // and Run returns false.
    menus->Release();
    EXPECT_FALSE(menus->Run(QStringLiteral("mnuGenbaSave")));
    first.reset();
    EXPECT_TRUE(firstPaneToolbar.isNull());
    ProgramSettings.InfoServiceName = QStringLiteral("第二");

    QMainWindow second;
    {
        const MainMenus::Wiring wiring = MainMenus::ForWindow(second);
        // The same object as before, not a second one built alike; the comparison of states below
        // would mean little otherwise.
        EXPECT_EQ(&wiring.Menus(), menus);
        ConnectEveryItem(*menus, ranSecond);
    }
    EXPECT_EQ(menus->Window(), &second);
    EXPECT_EQ(second.menuBar(), menus->Item(QStringLiteral("mnuGenba"))->menu()->parent());
    EXPECT_TRUE(second.isAncestorOf(menus->Toolbar1()));
    // The caption is worked out again when the window takes the set over, so it shows the name set
    // after the first window closed.
    EXPECT_EQ(menus->Item(QStringLiteral("mnuHelpInfoService"))->text().toStdString(), "土木情報サービス「第二」(&I)");

    // A set built for a window of its own, its items connected the same way.
    QMainWindow bare;
    // The yardstick: a set that no window has used before, deleted along with `bare`. It gets its
    // handlers the same way, because an item without one is off and would differ for that reason
    // alone.
    auto* fresh = new MainMenus(&bare);
    ConnectEveryItem(*fresh, ranFresh);
    const QStringList expected = MenuStates(*fresh);
    const QStringList states = MenuStates(*menus);
    // Fatal, because the loop indexes both lists by the same number. Comparing entry by entry
    // names the item that differs, and std::string makes the texts readable in the output.
    ASSERT_EQ(states.size(), expected.size());
    for (qsizetype i = 0; i < states.size(); ++i)
        EXPECT_EQ(states[i].toStdString(), expected[i].toStdString());

    // Clicks reach the second window's commands only.
    ranFirst.clear();
    // The menu item and button 2 run the same command, which gives two entries for the second
    // window. Button 10 asks for the tree to be expanded; the first window's hook for that was
    // dropped and the second set none, so neither list grows.
    menus->Item(QStringLiteral("mnuGenbaSave"))->trigger();
    menus->Toolbar1Button(2)->trigger();
    menus->Toolbar2_ButtonClick(10);
    EXPECT_TRUE(ranFirst.isEmpty());
    EXPECT_EQ(ranSecond, (QStringList{QStringLiteral("mnuGenbaSave"), QStringLiteral("mnuGenbaSave")}));
    // The set is given back while `second` still exists, for the same reason as with the first
    // window, and the global settings return to their defaults for the tests that follow.
    menus->Release();
    ProgramSettings = ProgramSettingsRecord{};
}

// While one window holds the run's set, another window gets a set of its own.
TEST(MainMenusForWindowTest, AWindowThatComesWhileAnotherHoldsTheSetGetsItsOwn)
{
    QMainWindow first;
    QMainWindow second;
    // The wiring returned by ForWindow is a temporary that ends with this statement. The window
    // goes on holding the set until Release is called, which is why the next call finds it taken.
    MainMenus* held = &MainMenus::ForWindow(first).Menus();
    // A guarded pointer, since this set belongs to the second window and is deleted with it.
    QPointer<MainMenus> own = &MainMenus::ForWindow(second).Menus();
    EXPECT_NE(own.data(), held);
    EXPECT_EQ(own->Window(), &second);
    EXPECT_EQ(held->Window(), &first);
    // Makes the run's set free again, so that a later window can take it.
    held->Release();
    // The window's own set goes with it.
    own->Release();
    // After Release the private set is still a child of its window: it is not kept for other
    // windows and goes when `second` is destroyed.
    EXPECT_EQ(own->parent(), &second);
}

} // namespace
