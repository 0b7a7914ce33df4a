/*
 * Holds the menus, both toolbars and the pop-up links as compile-time arrays and hands them out as
 * read-only spans. Four small builders fill in the fields that a kind of entry has no use for, so
 * the menu array reads as one row per entry. The menu code creates the entries in one pass from
 * front to back and finds them afterwards by name, while toolbar buttons are addressed by their
 * place. Row order and the exact spelling of names are therefore what link the arrays to each
 * other and to the code.
 */
#include "app/mainframe/MainMenuTable.h"

#include <array>

namespace MainMenuTable {

namespace {

// A top menu has an empty parent, which makes BuildMenus create a free-standing menu instead of
// adding one to a parent. With OffBar in the flags it is left out of the bar, as mnuGraph and
// mnuPopupTree are.
constexpr Entry Top(const char* name, const char* caption, unsigned flags = 0)
{
    // The fields go in by position: type, parent, name, caption, shortcut, flags. Four strings
    // stand side by side, so a swapped pair would still compile.
    return {EntryType::Menu, "", name, caption, "", flags};
}
// The parent must be a menu that stands earlier in the array, because BuildMenus finds it with
// at(), which throws for a name not yet registered. mnuDataNewFromXML can name mnuDataImport since
// that row comes first.
constexpr Entry Sub(const char* parent, const char* name, const char* caption, unsigned flags = 0)
{
    return {EntryType::Menu, parent, name, caption, "", flags};
}
// The shortcut precedes the flags, so a row that needs flags but no key passes an empty string in
// between, as mnuDataSet does before Disabled. The parent is required: BuildMenus adds the item to
// it without a null test.
constexpr Entry Cmd(const char* parent, const char* name, const char* caption, const char* shortcut = "",
                    unsigned flags = 0)
{
    return {EntryType::Item, parent, name, caption, shortcut, flags};
}
// A name is needed just for a separator that must be found later, such as hyphonC1, which starts
// Hidden and can be shown with SetShown. An unnamed one still gets its flags applied while it is
// built, but it is not registered and cannot be reached by name afterwards.
constexpr Entry Bar(const char* parent, const char* name = "", unsigned flags = 0)
{
    return {EntryType::Separator, parent, name, "", "", flags};
}

// Menus, items and named separators share one map keyed by name, so names must be unique: a second
// row with the same name would replace the first one's record while both stayed in the menu.
// Parentheses in names such as mnuGraphQuote(1) are plain text and are matched whole. Checked is 4
// | 8 = 12 and includes Checkable, which is 4, so mnuGenbaExplorer starts ticked while
// mnuConnectLine can be ticked but starts without a tick.
constexpr auto EntryTable = std::to_array<Entry>({
    Top("mnuGenba", "現場(&F)"),
    Cmd("mnuGenba", "mnuGenbaBack", "「現場の選択」画面に戻る(&B)"),
    Bar("mnuGenba"),
    Cmd("mnuGenba", "mnuGenbaSave", "現場の上書き保存(&S)", "Ctrl+S"),
    Cmd("mnuGenba", "mnuGenbaSaveAs", "現場の名前を付けて保存(&A)..."),
    Bar("mnuGenba"),
    Cmd("mnuGenba", "mnuGenbaInfo", "現場情報（&N)..."),
    Cmd("mnuGenba", "mnuSelectJpCoordNo", "平面直角座標系番号の選択(&J)..."),
    Cmd("mnuGenba", "mnuEditPlaneMark", "平面図のマーク設定(&M)..."),
    Bar("mnuGenba"),
    Sub("mnuGenba", "mnuGenbaOLDTX", "Tervix 旧バージョンで保存(&L)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX110Save", "Version1 形式 (&1)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX201Save", "Version2 形式 (&2)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX3Save", "Version3 形式 (&3)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX4Save", "Version4 形式 (&4)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX5Save", "Version5 形式 (&5)"),
    Cmd("mnuGenbaOLDTX", "mnuGenbaTX6Save", "Version6 形式 (&6)"),
    Bar("mnuGenba"),
    Cmd("mnuGenba", "mnuGenbaExplorer", "データ一覧の表示(&E)", "Ctrl+E", Checked),
    Bar("mnuGenba"),
    Cmd("mnuGenba", "mnuGenbaEnd", "Tervix の終了(&X)"),

    Top("mnuData", "データ(&D)"),
    Sub("mnuData", "mnuDataNew", "新規登録(&N)"),
    Cmd("mnuDataNew", "mnuDataNewInst", "計器(&I)..."),
    Cmd("mnuDataNew", "mnuDataNewWet", "気象(&W)..."),
    Bar("mnuDataNew"),
    Cmd("mnuDataNew", "mnuDataNewGraph", "グラフ(&G)..."),
    Cmd("mnuDataNew", "mnuDataNewPlane", "平面図(&P)..."),
    Cmd("mnuDataNew", "mnuDataNewCross", "断面図(&D)..."),
    Bar("mnuDataNew"),
    Cmd("mnuDataNew", "mnuNewGraphCorrelation", "回帰分析(&C)..."),
    Cmd("mnuDataNew", "mnuCollapseEstimate", "崩壊予測(&Y)..."),
    Cmd("mnuDataNew", "mnuThresholdEffectRain", "しきい実効雨量(&E)..."),
    Cmd("mnuDataNew", "mnuScatterSpan", "排水ボーリング機能低下(&B)..."),
    Cmd("mnuData", "mnuDataSet", "設定(&S)...", "", Disabled),
    Bar("mnuData"),
    Cmd("mnuData", "mnuDataReference", "他現場から参照(&R)..."),
    Bar("mnuData", "hyphonC1", Hidden),
    Cmd("mnuData", "mnuDataCopy", "コピー(&P)", "", Hidden),
    Sub("mnuData", "mnuDataCopyMenu", "コピー(&P)", Hidden),
    Cmd("mnuDataCopyMenu", "mnuDataCopyByDay", "コピー（日単位）(&N)"),
    Cmd("mnuDataCopyMenu", "mnuDataCopyByHour", "コピー（時間単位）(&H)"),
    Cmd("mnuDataCopyMenu", "mnuDataCopyByMinute", "コピー（分単位）(&H)"),
    Cmd("mnuDataCopyMenu", "mnuDataCopyBySecond", "コピー（秒単位）(&C)"),
    Bar("mnuData"),
    Cmd("mnuData", "mnuDataDelete", "削除(&D)", "", Disabled),
    Bar("mnuData"),
    Cmd("mnuData", "mnuDataEdit", "観測値の入力(&E)", "", Disabled),
    Cmd("mnuData", "mnuDataView", "グラフを表示(&V)", "", Disabled),
    Bar("mnuData"),
    Cmd("mnuData", "mnuTimeLine", "タイムライン(&T)..."),
    Cmd("mnuData", "mnuDataPrintWaterList", "孔内水位一覧の印刷(&L)...", "", Disabled),
    Bar("mnuData"),
    Sub("mnuData", "mnuDataImport", "データ取込(&I)"),
    Cmd("mnuDataImport", "mnuDataNewFromFile", "ファイルから取込(&F)"),
    Sub("mnuDataImport", "mnuDataNewFromXML", "XMLファイルから取込(&X)"),
    Cmd("mnuDataNewFromXML", "mnuDataNewFromXMLsub(0)", "孔内水位(&W)"),
    Cmd("mnuDataNewFromXML", "mnuDataNewFromXMLsub(1)", "パイプ式歪計(1方向2ゲージ) (&D)"),
    Cmd("mnuDataNewFromXML", "mnuDataNewFromXMLsub(2)", "パイプ式歪計(2方向4ゲージ) (&S)"),
    Cmd("mnuDataNewFromXML", "mnuDataNewFromXMLsub(3)", "地盤傾斜計(&T)"),
    Cmd("mnuDataNewFromXML", "mnuDataNewFromXMLsub(4)", "地盤伸縮計(&E)"),
    Bar("mnuDataImport"),
    Cmd("mnuDataImport", "mnuDataAllOutput", "一括データファイル書き出し(&Ｉ)"),
    Cmd("mnuDataImport", "mnuDataAllInput", "一括データファイル取り込み(&O)"),
    Cmd("mnuDataImport", "mnuDataAllCsv", "CSV 一斉出力(&V)..."),

    Top("mnuSetting", "設定(&S)"),
    Cmd("mnuSetting", "mnuDataCoefReg", "補正係数の登録(&C)..."),
    Cmd("mnuSetting", "mnuEditInclinoHosei", "孔内傾斜計 誤差判定基準の登録(&I)..."),
    Bar("mnuSetting"),
    Cmd("mnuSetting", "mnuDataAutoSave", "自動保存の設定(&A)..."),
    Cmd("mnuSetting", "mnuConnectLine", "描画をキャッシュする&C)...", "", Checkable),
    Cmd("mnuSetting", "mnuColorPallete", "カラーパレット設定"),
    Bar("mnuSetting"),
    Cmd("mnuSetting", "mnuInclinoBottom", "最深度点から 0.5m 下を作図する (&B)", "", Checkable),
    Cmd("mnuSetting", "mnuXMLmoji", "XML出力で注意文字の確認 (&X)", "", Checkable),
    Cmd("mnuSetting", "mnuLoadDyna", "各画面を開く際にファイルを読み込む (&D)", "", Checkable),

    Top("mnuWindow", "ウィンドウ(&W)"),
    Cmd("mnuWindow", "mnuCascade", "重ねて表示(&C)"),
    Cmd("mnuWindow", "mnuTileUd", "上下に並べて表示(&O)"),
    Cmd("mnuWindow", "mnuTileLr", "左右に並べて表示(&V)"),
    Bar("mnuWindow"),
    Cmd("mnuWindow", "mnuCloseAll", "すべて閉じる(&L)"),

    Top("mnuHelp", "ヘルプ(&H)"),
    Cmd("mnuHelp", "mnuHelpTervix", "Tervix ヘルプ(&H)", "", Hidden),
    Cmd("mnuHelp", "mnuHelpManual", "取り扱い説明書(PDF)(&M)"),
    Bar("mnuHelp"),
    Cmd("mnuHelp", "mnuHelpSuport", "サポートページ(&S)"),
    Cmd("mnuHelp", InfoServiceItem, ""),
    Bar("mnuHelp"),
    Cmd("mnuHelp", "mnuHelpVersion", "バージョン情報(&A)"),

    // Shown by the graph-sheet window as its context menu while it is active.
    Top("mnuGraph", "グラフ(&G)", OffBar | Hidden | Disabled),
    Cmd("mnuGraph", "mnuGraphSet", "設定(&S)..."),
    Bar("mnuGraph"),
    Cmd("mnuGraph", "mnuGraphScaleUp", "表示拡大(&U)"),
    Cmd("mnuGraph", "mnuGraphScaleDown", "表示縮小(&D)"),
    Cmd("mnuGraph", "mnuGraphAllView", "全体表示(&A)", "Ctrl+A"),
    Bar("mnuGraph"),
    Sub("mnuGraph", "mnuGraphSub1", "文字列の編集"),
    Cmd("mnuGraphSub1", "mnuGraphTextAdd", "追加(&A)"),
    Cmd("mnuGraphSub1", "mnuGraphTextArticleAdd", "現場記事から追加"),
    Cmd("mnuGraphSub1", "mnuGraphTextList", "一覧(&L)..."),
    Sub("mnuGraph", "mnuGraphSub2", "引出線の編集"),
    Cmd("mnuGraphSub2", "mnuGraphQuote(0)", "追加(&A)"),
    Cmd("mnuGraphSub2", "mnuGraphQuote(1)", "一覧(&L)..."),
    Sub("mnuGraph", "mnuGraphSub3", "寸法線の編集"),
    Cmd("mnuGraphSub3", "mnuGraphDimensions(0)", "水平寸法線の追加(&H)"),
    Cmd("mnuGraphSub3", "mnuGraphDimensions(1)", "垂直寸法線の追加(&V)"),
    Cmd("mnuGraphSub3", "mnuGraphDimensions(2)", "平行寸法線の追加(&C)"),
    Cmd("mnuGraphSub3", "mnuGraphDimensions(3)", "一覧(&L)..."),
    Sub("mnuGraph", "mnuGraphBar", "バーの編集"),
    Cmd("mnuGraphBar", "mnuGraphBarAdd", "追加"),
    Cmd("mnuGraphBar", "mnuGraphBarList", "一覧"),
    Bar("mnuGraph"),
    Cmd("mnuGraph", "mnuGraphClipboard", "クリップボードへコピー(&C)..."),
    Cmd("mnuGraph", "mnuGraphDXF", "CAD形式で保存(&F)..."),
    Sub("mnuGraph", "mnu3DCadDXF", "3DCAD(DXF)"),
    Cmd("mnu3DCadDXF", "mnu3DCadDXFExptClinoPole", "クリノポール"),
    Cmd("mnu3DCadDXF", "mnu3DCadDXFExptOther", "その他（柱状図）"),
    Bar("mnuGraph"),
    Cmd("mnuGraph", "mnuGraphPrint", "印刷(&P)...", "Ctrl+P"),

    // Shown over the site tree; the rules show and hide its entries.
    Top("mnuPopupTree", "ツリー用ポップアップ", OffBar | Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeEdit", "観測値の入力(&E)", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeView", "グラフを表示(&V)", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeSet", "設定(&S)...", "", Hidden),
    Bar("mnuPopupTree", "hyphonPT1", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeGenbaInfo", "現場情報（&N)..."),
    Bar("mnuPopupTree", "hyphonPT2"),
    Cmd("mnuPopupTree", "mnuPopupTreeWaterPrint", "孔内水位一覧の印刷(&L)...", "", Hidden),
    Bar("mnuPopupTree", "hyphonPT3", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeNewInst", "計器の新規登録(&I)..."),
    Cmd("mnuPopupTree", "mnuPopupTreeNewWet", "気象の新規登録(&W)..."),
    Cmd("mnuPopupTree", "mnuPopupTreeNewGraph", "グラフの新規登録(&G)..."),
    Cmd("mnuPopupTree", "mnuPopupTreeNewPlane", "平面図の新規登録(&P)..."),
    Cmd("mnuPopupTree", "mnuPopupTreeNewCross", "断面図の新規登録(&C)..."),
    Bar("mnuPopupTree", "hyphonPT6", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFromFile", "ファイルからデータ取込(&F)...", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFromXML", "XMLファイルからデータ取込(&X)..."),
    Sub("mnuPopupTree", "mnuPopupAddFromXMLforDist", "XMLファイルからデータ取込(&X)"),
    Cmd("mnuPopupAddFromXMLforDist", "mnuPopupDist1_2b", "1方向2ゲージ(&1)..."),
    Cmd("mnuPopupAddFromXMLforDist", "mnuPopupDist2_4b", "2方向4ゲージ(&2)..."),
    Sub("mnuPopupTree", "mnuPopupAddFromXMLMenu", "XMLファイルからデータ取込(&X)"),
    Cmd("mnuPopupAddFromXMLMenu", "mnuPopupAddFromXMLWater", "孔内水位(&W)..."),
    Cmd("mnuPopupAddFromXMLMenu", "mnuPopupDist1_2", "パイプ式歪計（1方向2ゲージ）(&D)..."),
    Cmd("mnuPopupAddFromXMLMenu", "mnuPopupDist2_4", "パイプ式歪計（2方向4ゲージ）(&S)..."),
    Cmd("mnuPopupAddFromXMLMenu", "mnuPopupAddFromXMLTilt", "地盤傾斜計(&T)..."),
    Cmd("mnuPopupAddFromXMLMenu", "mnuPopupAddFromXMLExpand", "地盤伸縮計(&E)..."),
    Cmd("mnuPopupTree", "mnuPopupOUTPUT", "一括データファイル書き出し"),
    Cmd("mnuPopupTree", "mnuPopupINPUT", "一括データファイル取り込み"),
    Bar("mnuPopupTree", "hyphonPT7", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFileCopy0", "コピー(日単位) (&N)...", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFileCopy1", "コピー(時間単位) (&H)...", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFileCopy2", "コピー(分単位) (&M)...", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFileCopy3", "コピー(秒単位) (&C)...", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupAddFileCopyNormal", "コピー(&P)...", "", Hidden),
    Sub("mnuPopupTree", "mnuPopupDataWork", "データ操作(&W)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_Copy", "コピー(&C)"),
    Bar("mnuPopupDataWork", "mnuPopupDataWork_bar1"),
    // The names do not follow the captions: the captions say what each copy does.
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_D_hour", "\"日\"→\"時\"間隔にしてコピー(&H)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_D_sec", "\"日\"→\"分\"間隔にしてコピー(&S)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_D_min", "\"日\"→\"秒\"間隔にしてコピー(&M)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_H_sec", "\"時\"→\"分\"間隔にしてコピー(&S)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_H_min", "\"時\"→\"秒\"間隔にしてコピー(&M)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_S_min", "\"分\"→\"秒\"間隔にしてコピー(&M)"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_3to4Copy", "小数桁を”3桁”→”4桁”にしてコピー"),
    Sub("mnuPopupDataWork", "mnuPopupDataWork_4to3Copy", "小数桁を”4桁”→”3桁”にしてコピー"),
    Cmd("mnuPopupDataWork_4to3Copy", "mnuPopupDataWork_4to3Copy_Round", "小数第4位（四捨五入）"),
    Cmd("mnuPopupDataWork_4to3Copy", "mnuPopupDataWork_4to3Copy_RoundDown", "小数第4位（切捨て）"),
    Cmd("mnuPopupDataWork_4to3Copy", "mnuPopupDataWork_4to3Copy_RoundUp", "小数第4位（切り上げ）"),
    Bar("mnuPopupDataWork", "mnuPopupDataWork_bar2"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_Day", "\"日\"間隔にまとめてコピー(&D)"),
    Bar("mnuPopupDataWork", "mnuPopupDataWork_bar3"),
    Cmd("mnuPopupDataWork", "mnuPopupDataWork_Combination", "2つのデータを結合(&U)"),
    Bar("mnuPopupTree", "hyphonPT4", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeDelete", "削除(&D)", "", Hidden),
    Bar("mnuPopupTree", "hyphonPT5", Hidden),
    // The key names belong to the caption; the tree handles the keys itself.
    Cmd("mnuPopupTree", "mnuPopupTreeUp", "上に移動(&T)     Ctrl+↑", "", Hidden),
    Cmd("mnuPopupTree", "mnuPopupTreeDown", "下に移動(&B)     Ctrl+↓", "", Hidden),
    Bar("mnuPopupTree", "hyphonPT8"),
    Cmd("mnuPopupTree", "mnuPopup_SeialPrint", "グラフ一括印刷"),
    Cmd("mnuPopupTree", "mnuPopup_BunchCAD", "グラフ一括CAD出力"),
});

// The empty caption marks the gap, and the empty item name makes ApplyAll pass over it. The
// picture number is not looked up for a separator. Each use takes a place of its own, so two in a
// row count as two.
constexpr Toolbar1Button Separator1 = {"", "", 0, "", 0};

// A click finds its row by comparing captions, so the captions must differ: with two alike, the
// earlier row's command would run for both. The item name links to the entry array, and a button
// is enabled when its own state is on and that item has a command. Disabled sets the button's
// state separately from the menu item's, so 設定, 表示 and 水位 each have to be switched on by place as
// well. 一覧 carries Checked to start pressed, in step with mnuGenbaExplorer.
constexpr auto Toolbar1Table = std::to_array<Toolbar1Button>({
    {"現場", "「現場の選択」画面に戻ります。", 1, "mnuGenbaBack", 0},
    {"保存", "現場を保存します。", 18, "mnuGenbaSave", 0},
    {"情報", "「現場情報」画面を表示します。", 19, "mnuGenbaInfo", 0},
    Separator1,
    Separator1,
    {"一覧", "「データ一覧」の表示／非表示を切り換えます。", 20, "mnuGenbaExplorer", Checked},
    Separator1,
    Separator1,
    {"計器", "新規の計器を登録します。", 21, "mnuDataNewInst", 0},
    {"気象", "新規の気象を登録します。", 22, "mnuDataNewWet", 0},
    {"グラフ", "新規のグラフを登録します。", 23, "mnuDataNewGraph", 0},
    {"平面", "新規の平面配置図を登録します。", 36, "mnuDataNewPlane", 0},
    {"断面", "新規の断面図を登録します。", 35, "mnuDataNewCross", 0},
    Separator1,
    {"回帰", "回帰分析を作成します。", 29, "mnuNewGraphCorrelation", 0},
    {"予測", "崩壊予測を行います。", 30, "mnuCollapseEstimate", 0},
    {"しきい", "しきい実効雨量を作成します。", 32, "mnuThresholdEffectRain", 0},
    {"排水", "散布図（排水ボーリング機能低下）を作成します。", 44, "mnuScatterSpan", 0},
    Separator1,
    Separator1,
    // Like their menu items, off until a leaf is selected.
    {"設定", "「データ一覧」で選ばれた項目を設定します。", 24, "mnuDataSet", Disabled},
    {"表示", "「データ一覧」で選ばれた項目の画面を表示します。", 25, "mnuDataView", Disabled},
    Separator1,
    Separator1,
    {"タイム", "タイムライン画面を表示します。", 34, "mnuTimeLine", 0},
    {"水位", "孔内水位一覧の印刷を行います。", 26, "mnuDataPrintWaterList", Disabled},
    {"補正", "補正係数の登録を行います。", 27, "mnuDataCoefReg", 0},
    Separator1,
    Separator1,
    {"ヘルプ", "Tervix のヘルプを開きます。", 31, "mnuHelpTervix", 0},
});
// Place::Toolbar1Set, Toolbar1View and Toolbar1Water are the fixed positions 21, 22 and 26 in this
// array. The check stops a build in which the number of rows changed, but it does not notice two
// rows that swapped places, so compare the constants by hand after reordering.
static_assert(Toolbar1Table.size() == 30);

// The empty tool tip selects the separator branch in BuildToolbar2, which leaves the picture
// number unused.
constexpr Toolbar2Button Separator2 = {"", 0};

// Unlike the first toolbar's rows, these carry no item name: Toolbar2_ButtonClick and
// Toolbar2HasCommand switch on the Place constants. Moving a row therefore moves its picture and
// tip but not the command at that place. The separators sit at places 3, 6 and 9.
constexpr auto Toolbar2Table = std::to_array<Toolbar2Button>({
    {"データを新規登録します。", 38},
    {"「データ一覧」で選ばれた項目を削除します。", 39},
    Separator2,
    {"「データ一覧」で選ばれた項目を設定します。", 24},
    {"「データ一覧」で選ばれた項目の画面を表示します。", 25},
    Separator2,
    {"上に移動します(Ctrl+↑)。", 40},
    {"下に移動します(Ctrl+↓)。", 41},
    Separator2,
    {"ツリーを展開します(Ctrl+→)。", 42},
    {"ツリーを折りたたみます(Ctrl+←)。", 43},
});
// The last row is Place::Collapse. ResetStates uses places up to 8, less one, as indexes into
// states sized from this array, so with fewer than eight rows it would write past their end.
static_assert(Toolbar2Table.size() == 11);

// Each pair lets a pop-up entry borrow a main-menu item's command: without a handler of its own it
// runs the item's, and it is off whenever that item is off. The pop-up name must exist in the
// entry array, since BuildMenus looks it up with at(). Links are followed recursively and must not
// form a loop; here no name on the right also appears on the left. mnuPopupTreeUp and
// mnuPopupTreeDown have no row, so they depend on handlers connected to them directly.
constexpr auto PopupCommandTable = std::to_array<PopupCommand>({
    {"mnuPopupTreeEdit", "mnuDataEdit", false},
    {"mnuPopupTreeView", "mnuDataView", false},
    {"mnuPopupTreeSet", "mnuDataSet", false},
    {"mnuPopupTreeGenbaInfo", "mnuGenbaInfo", false},
    {"mnuPopupTreeWaterPrint", "mnuDataPrintWaterList", false},
    {"mnuPopupTreeNewInst", "mnuDataNewInst", true},
    {"mnuPopupTreeNewWet", "mnuDataNewWet", true},
    {"mnuPopupTreeNewGraph", "mnuDataNewGraph", false},
    {"mnuPopupTreeNewPlane", "mnuDataNewPlane", false},
    {"mnuPopupTreeNewCross", "mnuDataNewCross", false},
    {"mnuPopupTreeDelete", "mnuDataDelete", false},
});

// The order is a priority: the first entry that is visible in the tree pop-up wins, so with the
// first two hidden the button would run mnuPopupTreeNewGraph. Each name must be present in the
// entry array, because the search uses the found action without a null test. All five start
// visible, which makes mnuPopupTreeNewInst the choice until it is hidden.
constexpr auto NewItemEntryTable = std::to_array<const char*>(
    {"mnuPopupTreeNewInst", "mnuPopupTreeNewWet", "mnuPopupTreeNewGraph", "mnuPopupTreeNewPlane",
     "mnuPopupTreeNewCross"});

} // namespace

// The spans point to constants with static storage, so they and their strings stay valid for the
// whole run and may be kept by the caller.
std::span<const Entry> Entries() { return EntryTable; }
// Places count from 1 and the span from 0, so place 21 is element 20.
std::span<const Toolbar1Button> Toolbar1Buttons() { return Toolbar1Table; }
std::span<const Toolbar2Button> Toolbar2Buttons() { return Toolbar2Table; }
std::span<const PopupCommand> PopupCommands() { return PopupCommandTable; }
std::span<const char* const> NewItemEntries() { return NewItemEntryTable; }

} // namespace MainMenuTable
