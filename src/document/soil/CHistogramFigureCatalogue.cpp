// The soil and rock symbol catalogue of the column: one constant table of the
// 211 symbols and the lookups on it.
#include "document/soil/CHistogramFigure.h"

namespace {

// One row of the table. The fields point at string literals, which live as long as the program, so
// nothing here owns or frees memory; GetHistogramInfo makes a QString from them on each call.
struct SoilSymbolEntry {
    // Goes in front of the name in the list text. It keeps equal names apart there, which matters
    // because the input dialog finds a symbol again by its whole list text.
    const char16_t* group;
    // Not unique over the table: 砂 is the name of ids 19, 51 and 72. A search by name therefore
    // needs a category as well.
    const char16_t* name;
    // The picture below the pattern folder, without ".bmp"; empty for the
    // symbols drawn as line work (and 201, an empty box).
    const char16_t* path;
};

// Group labels exactly as shown in the symbol list, blanks included: the
// standard ones all take 13 bytes in the Japanese code page.
constexpr const char16_t* NoSymbolGroup = u"";
// The blanks are part of the list text built in GetHistogramInfo. Column records store the symbol
// id, not this text, so a label has no effect on saved data.
constexpr const char16_t* RockSymbolGroup = u" 岩  ";
constexpr const char16_t* SoilSymbolGroup = u"土質";
// Two blanks before the word and one after it: 6 + 2 + 4 + 1 = 13 bytes, level with the
// three-character words below, 6 + 1 + 6 = 13.
constexpr const char16_t* StdFacies = u"全地連  層相 ";
constexpr const char16_t* StdSoil = u"全地連  土質 ";
constexpr const char16_t* StdSedimentary = u"全地連 堆積岩";
constexpr const char16_t* StdIgneous = u"全地連 火成岩";
constexpr const char16_t* StdMetamorphic = u"全地連 変成岩";
constexpr const char16_t* StdOther = u"全地連 その他";

// Indexed by symbol id.
constexpr SoilSymbolEntry SoilSymbolCatalogue[CHistogramFigure::SymbolCount] = {
    {NoSymbolGroup, u"", u""}, // 0
    {NoSymbolGroup, u"表土", u""}, // 1
    {NoSymbolGroup, u"埋土", u""}, // 2
    {NoSymbolGroup, u"廃棄物", u""}, // 3
    {RockSymbolGroup, u"かんらん岩", u"岩\\かんらん岩"}, // 4
    {RockSymbolGroup, u"ひん岩", u"岩\\ひん岩"}, // 5
    {RockSymbolGroup, u"チャート", u"岩\\チャート"}, // 6
    {RockSymbolGroup, u"マサ", u"岩\\マサ"}, // 7
    {RockSymbolGroup, u"安山岩", u"岩\\安山岩"}, // 8
    {RockSymbolGroup, u"火山灰", u"岩\\火山灰"}, // 9
    {RockSymbolGroup, u"火山角礫岩", u"岩\\火山角礫岩"}, // 10
    {RockSymbolGroup, u"火山岩", u"岩\\火山岩"}, // 11
    {RockSymbolGroup, u"花崗岩", u"岩\\花崗岩"}, // 12
    {RockSymbolGroup, u"崖錐堆積物", u"岩\\崖錐堆積物"}, // 13
    {RockSymbolGroup, u"輝緑岩", u"岩\\輝緑岩"}, // 14
    {RockSymbolGroup, u"凝灰角礫岩", u"岩\\凝灰角礫岩"}, // 15
    {RockSymbolGroup, u"凝灰岩1", u"岩\\凝灰岩1"}, // 16
    {RockSymbolGroup, u"凝灰岩2", u"岩\\凝灰岩2"}, // 17
    {RockSymbolGroup, u"互層", u"岩\\互層"}, // 18
    {RockSymbolGroup, u"砂", u"岩\\砂"}, // 19
    {RockSymbolGroup, u"砂岩", u"岩\\砂岩"}, // 20
    {RockSymbolGroup, u"砂質頁岩", u"岩\\砂質頁岩"}, // 21
    {RockSymbolGroup, u"砂礫1", u"岩\\砂礫1"}, // 22
    {RockSymbolGroup, u"砂礫2", u"岩\\砂礫2"}, // 23
    {RockSymbolGroup, u"砂礫3", u"岩\\砂礫3"}, // 24
    {RockSymbolGroup, u"蛇紋岩", u"岩\\蛇紋岩"}, // 25
    {RockSymbolGroup, u"石英斑岩", u"岩\\石英斑岩"}, // 26
    {RockSymbolGroup, u"石灰岩", u"岩\\石灰岩"}, // 27
    {RockSymbolGroup, u"閃緑岩", u"岩\\閃緑岩"}, // 28
    {RockSymbolGroup, u"泥岩", u"岩\\泥岩"}, // 29
    {RockSymbolGroup, u"粘土", u"岩\\粘土"}, // 30
    {RockSymbolGroup, u"頁岩", u"岩\\頁岩"}, // 31
    {RockSymbolGroup, u"片岩1", u"岩\\片岩1"}, // 32
    {RockSymbolGroup, u"片岩2", u"岩\\片岩2"}, // 33
    {RockSymbolGroup, u"片岩3", u"岩\\片岩3"}, // 34
    {RockSymbolGroup, u"片岩4", u"岩\\片岩4"}, // 35
    {RockSymbolGroup, u"片岩5", u"岩\\片岩5"}, // 36
    {RockSymbolGroup, u"熔結凝灰岩", u"岩\\熔結凝灰岩"}, // 37
    {RockSymbolGroup, u"流紋岩", u"岩\\流紋岩"}, // 38
    {RockSymbolGroup, u"礫岩", u"岩\\礫岩"}, // 39
    {SoilSymbolGroup, u"シラス", u"土質\\シラス"}, // 40
    {SoilSymbolGroup, u"シルト", u"土質\\シルト"}, // 41
    {SoilSymbolGroup, u"スコリア", u"土質\\スコリア"}, // 42
    {SoilSymbolGroup, u"マサ", u"土質\\マサ"}, // 43
    {SoilSymbolGroup, u"ローム", u"土質\\ローム"}, // 44
    {SoilSymbolGroup, u"火山灰", u"土質\\火山灰"}, // 45
    {SoilSymbolGroup, u"火山灰質粘性土", u"土質\\火山灰質粘性土"}, // 46
    {SoilSymbolGroup, u"玉石", u"土質\\玉石"}, // 47
    {SoilSymbolGroup, u"硬岩", u"土質\\硬岩"}, // 48
    {SoilSymbolGroup, u"高有機質土", u"土質\\高有機質土"}, // 49
    {SoilSymbolGroup, u"黒ボク", u"土質\\黒ボク"}, // 50
    {SoilSymbolGroup, u"砂", u"土質\\砂"}, // 51
    {SoilSymbolGroup, u"砂質土", u"土質\\砂質土"}, // 52
    {SoilSymbolGroup, u"中硬岩", u"土質\\中硬岩"}, // 53
    {SoilSymbolGroup, u"軟岩", u"土質\\軟岩"}, // 54
    {SoilSymbolGroup, u"粘性土", u"土質\\粘性土"}, // 55
    {SoilSymbolGroup, u"浮石", u"土質\\浮石"}, // 56
    {SoilSymbolGroup, u"有機質土", u"土質\\有機質土"}, // 57
    {SoilSymbolGroup, u"礫", u"土質\\礫"}, // 58
    {SoilSymbolGroup, u"礫質土", u"土質\\礫質土"}, // 59
    {StdFacies, u"盛土", u""}, // 60
    {StdFacies, u"埋土", u""}, // 61
    {StdFacies, u"表土", u""}, // 62
    {StdFacies, u"崩積土", u"全地連\\軽石降下堆積物"}, // 63
    {StdSoil, u"玉石", u"全地連\\玉石"}, // 64
    {StdSoil, u"礫質土", u"全地連\\段丘堆積物"}, // 65
    {StdSoil, u"礫", u"全地連\\礫"}, // 66
    {StdSoil, u"粗礫", u"全地連\\礫"}, // 67
    {StdSoil, u"中礫", u"全地連\\中礫"}, // 68
    {StdSoil, u"細礫", u"全地連\\細礫"}, // 69
    {StdSoil, u"砂礫", u"全地連\\河床堆積物"}, // 70
    {StdSoil, u"砂質土", u"全地連\\砂質土"}, // 71
    {StdSoil, u"砂", u"全地連\\砂"}, // 72
    {StdSoil, u"粗砂", u"全地連\\粗砂"}, // 73
    {StdSoil, u"中砂", u"全地連\\中砂"}, // 74
    {StdSoil, u"細砂", u"全地連\\細砂"}, // 75
    {StdSoil, u"粘性土", u"全地連\\泥質岩"}, // 76
    {StdSoil, u"シルト", u"全地連\\シルト"}, // 77
    {StdSoil, u"粘土", u"全地連\\粘土"}, // 78
    {StdSoil, u"有機質土", u"全地連\\有機質土"}, // 79
    {StdSoil, u"火山灰質粘性土", u"全地連\\火山灰質粘性土"}, // 80
    {StdSoil, u"高有機質土", u"全地連\\高有機質土"}, // 81
    {StdSoil, u"泥炭", u"全地連\\高有機質土"}, // 82
    {StdSoil, u"黒泥", u"全地連\\高有機質土"}, // 83
    {StdSoil, u"廃棄物", u""}, // 84
    {StdSoil, u"瓦礫", u""}, // 85
    {StdSoil, u"改良土", u""}, // 86
    {StdSoil, u"まさ土", u"全地連\\まさ土"}, // 87
    {StdSoil, u"火山灰", u"全地連\\火山灰降下堆積物"}, // 88
    {StdSoil, u"関東ローム", u"全地連\\関東ローム"}, // 89
    {StdSoil, u"黒ぼく", u"全地連\\黒ぼく"}, // 90
    {StdSoil, u"軽石", u"全地連\\軽石降下堆積物"}, // 91
    {StdSoil, u"しらす", u"全地連\\火山砕屑岩"}, // 92
    {StdSoil, u"スコリア", u"全地連\\火山弾"}, // 93
    {StdSedimentary, u"礫岩", u"全地連\\礫岩"}, // 94
    {StdSedimentary, u"角礫岩", u"全地連\\角礫岩"}, // 95
    {StdSedimentary, u"巨礫岩", u"全地連\\礫岩"}, // 96
    {StdSedimentary, u"大礫岩", u"全地連\\礫岩"}, // 97
    {StdSedimentary, u"中礫岩", u"全地連\\礫岩"}, // 98
    {StdSedimentary, u"細礫岩", u"全地連\\礫岩"}, // 99
    {StdSedimentary, u"砂岩", u"全地連\\砂岩"}, // 100
    {StdSedimentary, u"極粗粒砂岩", u"全地連\\礫岩"}, // 101
    {StdSedimentary, u"粗粒砂岩", u"全地連\\礫岩"}, // 102
    {StdSedimentary, u"中粒砂岩", u"全地連\\礫岩"}, // 103
    {StdSedimentary, u"細粒砂岩", u"全地連\\礫岩"}, // 104
    {StdSedimentary, u"極細粒砂岩", u"全地連\\礫岩"}, // 105
    {StdSedimentary, u"泥岩", u"全地連\\泥岩"}, // 106
    {StdSedimentary, u"頁岩", u"全地連\\頁岩"}, // 107
    {StdSedimentary, u"シルト岩", u"全地連\\泥岩"}, // 108
    {StdSedimentary, u"ワッケ", u"全地連\\ワッケ"}, // 109
    {StdSedimentary, u"石灰岩", u"全地連\\石灰岩"}, // 110
    {StdSedimentary, u"ドロマイト", u"全地連\\ドロマイト"}, // 111
    {StdSedimentary, u"チャート", u"全地連\\チャート"}, // 112
    {StdSedimentary, u"石炭", u"全地連\\石炭"}, // 113
    {StdSedimentary, u"崖錐堆積物", u"全地連\\崖錐堆積物"}, // 114
    {StdSedimentary, u"扇状地堆積物", u"全地連\\扇状地堆積物"}, // 115
    {StdSedimentary, u"河床堆積物", u"全地連\\河床堆積物"}, // 116
    {StdSedimentary, u"氾濫原堆積物", u"全地連\\氾濫原堆積物"}, // 117
    {StdSedimentary, u"湖沼堆積物", u"全地連\\湖沼堆積物"}, // 118
    {StdSedimentary, u"土石流堆積物", u"全地連\\土石流堆積物"}, // 119
    {StdSedimentary, u"泥流堆積物", u"全地連\\泥流堆積物"}, // 120
    {StdSedimentary, u"段丘堆積物", u"全地連\\段丘堆積物"}, // 121
    {StdIgneous, u"かんらん岩", u"全地連\\かんらん岩"}, // 122
    {StdIgneous, u"ダナイト", u"全地連\\かんらん岩"}, // 123
    {StdIgneous, u"輝石岩", u"全地連\\輝石岩"}, // 124
    {StdIgneous, u"角閃石岩", u"全地連\\角閃石岩"}, // 125
    {StdIgneous, u"花崗岩", u"全地連\\花崗岩"}, // 126
    {StdIgneous, u"花崗閃緑岩", u"全地連\\花崗岩"}, // 127
    {StdIgneous, u"トーナル岩", u"全地連\\トーナル岩"}, // 128
    {StdIgneous, u"閃長岩", u"全地連\\花崗岩"}, // 129
    {StdIgneous, u"石英閃緑岩", u"全地連\\トーナル岩"}, // 130
    {StdIgneous, u"閃緑岩", u"全地連\\トーナル岩"}, // 131
    {StdIgneous, u"斑れい岩", u"全地連\\輝石岩"}, // 132
    {StdIgneous, u"ドレライト", u"全地連\\ドレライト"}, // 133
    {StdIgneous, u"流紋岩", u"全地連\\流紋岩"}, // 134
    {StdIgneous, u"デイサイト", u"全地連\\デイサイト"}, // 135
    {StdIgneous, u"粗面岩", u"全地連\\デイサイト"}, // 136
    {StdIgneous, u"安山岩", u"全地連\\安山岩"}, // 137
    {StdIgneous, u"玄武岩", u"全地連\\玄武岩"}, // 138
    {StdIgneous, u"フォノライト", u"全地連\\デイサイト"}, // 139
    {StdIgneous, u"ベイサナイト", u"全地連\\玄武岩"}, // 140
    {StdIgneous, u"粗面玄武岩", u"全地連\\玄武岩"}, // 141
    {StdIgneous, u"火山礫", u"全地連\\火山礫"}, // 142
    {StdIgneous, u"火山岩塊", u"全地連\\火山岩塊"}, // 143
    {StdIgneous, u"火山弾", u"全地連\\火山弾"}, // 144
    {StdIgneous, u"火山砕屑岩", u"全地連\\火山砕屑岩"}, // 145
    {StdIgneous, u"火山角礫岩", u"全地連\\火山礫"}, // 146
    {StdIgneous, u"火砕岩", u"全地連\\火山砕屑岩"}, // 147
    {StdIgneous, u"アグルチネート", u"全地連\\火山礫"}, // 148
    {StdIgneous, u"アグロメレート", u"全地連\\アグロメレート"}, // 149
    {StdIgneous, u"凝灰岩", u"全地連\\凝灰岩"}, // 150
    {StdIgneous, u"軽石質凝灰岩", u"全地連\\軽石質凝灰岩"}, // 151
    {StdIgneous, u"スコリア質凝灰岩", u"全地連\\スコリア質凝灰岩"}, // 152
    {StdIgneous, u"火山礫凝灰岩", u"全地連\\スコリア質凝灰岩"}, // 153
    {StdIgneous, u"火山礫岩", u"全地連\\スコリア質凝灰岩"}, // 154
    {StdIgneous, u"凝灰角礫岩", u"全地連\\スコリア質凝灰岩"}, // 155
    {StdIgneous, u"溶結凝灰岩", u"全地連\\溶結凝灰岩"}, // 156
    {StdIgneous, u"火山砕屑物", u"全地連\\火山砕屑岩"}, // 157
    {StdIgneous, u"火砕降下堆積物", u"全地連\\火山砕屑岩"}, // 158
    {StdIgneous, u"火山灰降下堆積物", u"全地連\\火山灰降下堆積物"}, // 159
    {StdIgneous, u"軽石降下堆積物", u"全地連\\軽石降下堆積物"}, // 160
    {StdIgneous, u"スコリア降下堆積物", u"全地連\\火山弾"}, // 161
    {StdIgneous, u"火砕流堆積物", u"全地連\\火山砕屑岩"}, // 162
    {StdIgneous, u"火山灰流堆積物", u"全地連\\火山灰降下堆積物"}, // 163
    {StdIgneous, u"軽石流堆積物", u"全地連\\軽石降下堆積物"}, // 164
    {StdIgneous, u"スコリア流堆積物", u"全地連\\火山弾"}, // 165
    {StdIgneous, u"溶岩", u"全地連\\礫岩"}, // 166
    {StdIgneous, u"パホイホイ溶岩", u"全地連\\パホイホイ溶岩"}, // 167
    {StdIgneous, u"アア溶岩", u"全地連\\パホイホイ溶岩"}, // 168
    {StdIgneous, u"クリンカー", u"全地連\\パホイホイ溶岩"}, // 169
    {StdIgneous, u"ブロック溶岩", u"全地連\\パホイホイ溶岩"}, // 170
    {StdIgneous, u"塊状溶岩", u"全地連\\礫岩"}, // 171
    {StdIgneous, u"溶岩ドーム", u"全地連\\パホイホイ溶岩"}, // 172
    {StdIgneous, u"流動角礫岩", u"全地連\\パホイホイ溶岩"}, // 173
    {StdIgneous, u"枕状溶岩", u"全地連\\パホイホイ溶岩"}, // 174
    {StdIgneous, u"ハイアロクラスタイト", u"全地連\\スコリア質凝灰岩"}, // 175
    {StdMetamorphic, u"片麻岩", u"全地連\\片麻岩"}, // 176
    {StdMetamorphic, u"粘板岩", u"全地連\\粘板岩"}, // 177
    {StdMetamorphic, u"千枚岩", u"全地連\\千枚岩"}, // 178
    {StdMetamorphic, u"ホルンフェルス", u"全地連\\ホルンフェルス"}, // 179
    {StdMetamorphic, u"石英片岩", u"全地連\\石英片岩"}, // 180
    {StdMetamorphic, u"黒色片岩", u"全地連\\黒色片岩"}, // 181
    {StdMetamorphic, u"緑色片岩", u"全地連\\緑色片岩"}, // 182
    {StdMetamorphic, u"角閃岩", u"全地連\\角閃岩"}, // 183
    {StdMetamorphic, u"大理石", u"全地連\\大理石"}, // 184
    {StdMetamorphic, u"蛇紋岩", u"全地連\\角閃石岩"}, // 185
    {StdOther, u"砂質岩", u"全地連\\砂岩"}, // 186
    {StdOther, u"アルコース", u"全地連\\ワッケ"}, // 187
    {StdOther, u"グレイワッケ", u"全地連\\ワッケ"}, // 188
    {StdOther, u"泥質岩", u"全地連\\泥質岩"}, // 189
    {StdOther, u"斑岩", u"全地連\\礫岩"}, // 190
    {StdOther, u"石英斑岩", u"全地連\\石英斑岩"}, // 191
    {StdOther, u"花崗斑岩", u"全地連\\石英斑岩"}, // 192
    {StdOther, u"文象斑岩", u"全地連\\石英斑岩"}, // 193
    {StdOther, u"アプライト", u"全地連\\アプライト"}, // 194
    {StdOther, u"花崗閃緑斑岩", u"全地連\\礫岩"}, // 195
    {StdOther, u"石英閃緑斑岩", u"全地連\\礫岩"}, // 196
    {StdOther, u"ひん岩", u"全地連\\ひん岩"}, // 197
    {StdOther, u"珪長岩", u"全地連\\石英斑岩"}, // 198
    {StdOther, u"固結シルト", u"全地連\\礫岩"}, // 199
    {StdOther, u"固結粘土", u"全地連\\泥岩"}, // 200
    {StdOther, u"空洞", u""}, // 201
    {StdOther, u"硬岩", u"全地連\\硬岩"}, // 202
    {StdOther, u"中硬岩", u"全地連\\中硬岩"}, // 203
    {StdOther, u"軟岩", u"全地連\\軟岩"}, // 204
    {StdOther, u"風化岩", u"全地連\\軟岩"}, // 205
    {StdOther, u"鉱物脈", u"全地連\\礫岩"}, // 206
    {StdOther, u"石英脈", u"全地連\\石英脈"}, // 207
    {StdOther, u"沸石脈", u"全地連\\石英脈"}, // 208
    {StdOther, u"緑泥石脈", u"全地連\\礫岩"}, // 209
    {StdOther, u"方解石脈", u"全地連\\石英脈"}, // 210
};

// The sets searched by name, as ranges of ids in search order.
struct CatalogueIdRange {
    // Both ends belong to the range. A range whose first id is greater than its last is empty,
    // since the search loop then never runs.
    int32_t first;
    int32_t last;
};

// Two ranges are enough because the soil set is the one split in two: ids 0 to 3 and 40 to 59,
// with the rock symbols between them.
struct CatalogueSymbolSet {
    CatalogueIdRange ranges[2];
};

// The index is the category number passed to GetHistogramId, so the order of the rows is fixed by
// its callers. The sets overlap: ids 0 to 3 belong to both soil and rock, and 表土 gives id 1 in
// either. The ids must stay within the table, as the search does not check them again.
constexpr CatalogueSymbolSet CatalogueSymbolSets[] = {
    {{{0, 3}, {40, 59}}}, // 0 soil
    {{{0, 39}, {1, 0}}},  // 1 rock; {1, 0} is no second range
    {{{60, 210}, {1, 0}}}, // 2 standard
};

// Symbol list positions: 0 the empty symbol, then the standard symbols, then
// ids 1 to 59.
constexpr int32_t CatalogueFirstStandardId = 60;
// The 151 standard symbols, ids 60 to 210, take positions 1 to 151, so id 1 comes next at 152.
// Adding standard symbols would move this value.
constexpr int16_t CatalogueFirstOtherPosition = 152;

// Turns a symbol id into its place in the list. The mapping is one to one over ids 0 to 210, and
// GetComboArray relies on that to build the inverse.
int16_t CatalogueListPosition(int32_t id)
{
    // Id 0 and ids outside the catalogue share position 0, the empty entry, so the result is
    // always a valid list index.
    if (id <= 0 || id > CHistogramFigure::LastSoilId)
        return 0;
    // Id 60 gives 60 - 60 + 1 = 1 and id 210 gives 151; id 1 gives 1 + 152 - 1 = 152 and id 59
    // gives 210, the last position.
    return id >= CatalogueFirstStandardId ? int16_t(id - CatalogueFirstStandardId + 1) : int16_t(id + CatalogueFirstOtherPosition - 1);
}

} // namespace

// Walks the ids of the chosen set and compares names one by one. For マサ, category 1 finds id 7 and
// category 0 finds id 43; in mode 0 the answers are positions 158 and 194 instead.
std::optional<int16_t> CHistogramFigure::GetHistogramId(int16_t category, const QString& name, int16_t Mode)
{
    // The category is used as an array index below, so a negative or too large one has to be
    // turned away first. The limit follows the size of the table of sets.
    if (category < 0 || category >= int16_t(std::size(CatalogueSymbolSets)))
        return std::nullopt;
    // The ranges are tried in the order they are written and the first match ends the search, so a
    // name found twice in a set would give the earlier id.
    for (const CatalogueIdRange& range : CatalogueSymbolSets[category].ranges) {
        for (int32_t id = range.first; id <= range.last; ++id) {
            // The whole name has to match exactly; the comparison neither trims blanks nor ignores
            // case.
            if (name == QStringView(SoilSymbolCatalogue[id].name))
                return Mode == 0 ? CatalogueListPosition(id) : int16_t(id);
        }
    }
    // Distinct from an answer of 0, which is a real id and position. The input dialog folds the
    // two together with value_or(0).
    return std::nullopt;
}

// The mode selects which text of the table row comes back. The column drawing asks for mode 1, the
// input dialog for mode 2 to fill its list and mode 0 for the name beside a layer.
QString CHistogramFigure::GetHistogramInfo(int32_t LoPostNo, int16_t Mode)
{
    const int32_t id = LoPostNo < 0 ? 0 : LoPostNo;
    // Has to come before the table access: the negative side is already clamped to 0, and this
    // closes the upper side at 210.
    if (id > LastSoilId)
        return {};
    const SoilSymbolEntry& entry = SoilSymbolCatalogue[id];
    switch (Mode) {
    case 0:
        // Without a length, fromUtf16 reads up to the terminating zero of the literal.
        return QString::fromUtf16(entry.name);
    case 1:
        return QString::fromUtf16(entry.path);
    case 2:
        // A group that starts with its terminator is no group; without this branch the text would
        // begin with a bare separator.
        if (*entry.group == u'\0')
            return QString::fromUtf16(entry.name);
        // Id 51 gives "土質|砂", while the rock symbol of the same name gets the rock label in front.
        return QString::fromUtf16(entry.group) + QLatin1Char('|') + QString::fromUtf16(entry.name);
    default:
        return {};
    }
}

// The inverse of CatalogueListPosition: index it with a list position to get the symbol id, for
// instance order[1] is 60 and order[152] is 1.
std::array<int32_t, CHistogramFigure::SymbolCount> CHistogramFigure::GetComboArray()
{
    std::array<int32_t, SymbolCount> order{};
    // Going through the ids and placing each at its position fills every element once: 1 empty
    // symbol + 151 standard + 59 others = 211.
    for (int32_t id = 0; id <= LastSoilId; ++id)
        order[size_t(CatalogueListPosition(id))] = id;
    return order;
}

int16_t CHistogramFigure::getComboId(int32_t soilId)
{
    // Agrees with GetComboArray because both use the same function; a position taken from here
    // leads back to the same id for ids 0 to 210.
    return CatalogueListPosition(soilId);
}
