/*
 * Checks the fixed tables and small conversions of DrawDefine with plain calls, so no view or
 * surface is set up. Figure kinds and line styles are tested in both directions, because a code
 * must come back unchanged after a trip through the list or through its pen parts. Values just
 * outside the tables are tested as well, since the fallback differs from one function to the next.
 * Most checks print the code or index they ran on, which tells apart the failures of a loop.
 */
#include "drawing/DrawDefine.h"

#include <gtest/gtest.h>

namespace {

// One row of the expected figure-kind table: a code, its display name and its place in the
// selection list.
struct FigureKindCase {
    int16_t code;
    const char16_t* name;
    int16_t listIndex; // -1: not in the figure-kind list
};

// Codes and list places run in different orders, so neither can stand in for the other: code 21
// sits at place 4, which pushes code 4 to place 5. The places used here cover 0 to 36 without a
// gap. Codes 7, 38 and the larger ones have an empty name and no place.
const FigureKindCase FigureKindCases[] = {
    {0, u"孔内水位", 0},
    {1, u"孔内傾斜計(変位柱状図)", 1},
    {2, u"孔内傾斜計(深度別変動図)", 2},
    {3, u"孔内傾斜計(変動方向図)", 3},
    {4, u"パイプ式歪計(歪柱状図)", 5},
    {5, u"パイプ式歪計(深度別歪量図)", 6},
    {6, u"パイプ式歪計(歪方向図)", 7},
    {7, u"", -1},
    {8, u"地盤傾斜計(累積図)", 10},
    {9, u"地盤傾斜計(傾斜方向図)", 11},
    {10, u"地盤伸縮計", 12},
    {11, u"降水量", 23},
    {12, u"積雪量", 24},
    {13, u"融雪量", 25},
    {14, u"気温", 26},
    {15, u"その他時系列データ", 27},
    {16, u"観測日時目盛", 34},
    {17, u"タイトル", 35},
    {18, u"なし", 36},
    {19, u"多層移動量計(変位柱状図)", 8},
    {20, u"多層移動量計(深度別変動図)", 9},
    {21, u"孔内傾斜計(区間合成変位図)", 4},
    {22, u"回帰分析図", 28},
    {23, u"散布図", 29},
    {24, u"崩壊予測", 32},
    {25, u"しきい実効雨量", 33},
    {26, u"ＧＰＳ", 13},
    {27, u"ＧＰＳ(変動方向図)", 14},
    {28, u"散布図(排水ボーリング機能低下)", 30},
    {29, u"散布図(複数データ一括閲覧)", 31},
    {30, u"クリノポール(X軸)", 15},
    {31, u"クリノポール(Y軸)", 16},
    {32, u"クリノポール(合成)", 17},
    {33, u"クリノポール(角速度)", 18},
    {34, u"クリノポール(温度)", 19},
    {35, u"クリノポール(傾斜方向図)", 20},
    {36, u"アンカー荷重計", 21},
    {37, u"流量計", 22},
    {38, u"", -1},
    {99, u"", -1},
    {150, u"", -1},
    {151, u"", -1},
    {155, u"", -1},
    {156, u"", -1},
    {32767, u"", -1},
};

} // namespace

TEST(DrawDefine, FigureTypeNamesAndListPositions)
{
    for (const FigureKindCase& c : FigureKindCases) {
        EXPECT_EQ(DrawDefine::FigureTypeName(c.code), QString::fromUtf16(c.name)) << c.code;
        EXPECT_EQ(DrawDefine::FigTypeToListIndex(c.code), c.listIndex) << c.code;
        // The way back is tested for listed codes alone; the unlisted ones share -1, which cannot
        // lead back to a single code.
        if (c.listIndex >= 0) {
            EXPECT_EQ(DrawDefine::ListIndexToFigType(c.listIndex), c.code) << c.code;
        }
    }
    EXPECT_EQ(DrawDefine::FigureTypeName(-1), QString());
}

TEST(DrawDefine, EveryListIndexMapsToOneCodeAndBack)
{
    // Collects the codes met so far, so that two places giving the same code fail at the second
    // one.
    std::vector<int16_t> seen;
    for (int16_t i = 0; i < DrawDefine::FigureKindCount; ++i) {
        const int16_t code = DrawDefine::ListIndexToFigType(i);
        EXPECT_FALSE(DrawDefine::FigureTypeName(code).isEmpty()) << i;
        EXPECT_EQ(DrawDefine::FigTypeToListIndex(code), i) << i;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), code), 0) << i;
        seen.push_back(code);
    }
}

TEST(DrawDefine, ListIndexOutsideTheListFollowsTheNoSelectionRules)
{
    // A negative index comes back unchanged, while one past the last place, from 37 on, gives code
    // 0. A caller therefore cannot tell 37 from a real choice of the first entry.
    const std::pair<int16_t, int16_t> cases[] = {{-1, -1}, {-5, -5}, {37, 0}, {1000, 0}};
    for (const auto& [index, code] : cases)
        EXPECT_EQ(DrawDefine::ListIndexToFigType(index), code) << index;
    EXPECT_EQ(DrawDefine::FigTypeToListIndex(-1), -1);
    EXPECT_EQ(DrawDefine::FigTypeToListIndex(-100), -100);
}

TEST(DrawDefine, LineStylesSplitAndJoin)
{
    struct Case {
        int16_t code, thickness, pattern;
        const char16_t* name;
    };
    // The code is three times the pattern plus the step of the thickness, where 0, 3 and 5 are
    // steps 0, 1 and 2. Code 10 is pattern 3 with thickness 3: 3 * 3 + 1.
    const Case cases[] = {
        {0, 0, 0, u"実線(細)"}, {1, 3, 0, u"実線(中)"}, {2, 5, 0, u"実線(太)"},
        {3, 0, 1, u"破線(細)"}, {4, 3, 1, u"破線(中)"}, {5, 5, 1, u"破線(太)"},
        {6, 0, 2, u"点線(細)"}, {7, 3, 2, u"点線(中)"}, {8, 5, 2, u"点線(太)"},
        {9, 0, 3, u"一点鎖線(細)"}, {10, 3, 3, u"一点鎖線(中)"}, {11, 5, 3, u"一点鎖線(太)"},
        {12, 0, 4, u"二点鎖線(細)"}, {13, 3, 4, u"二点鎖線(中)"}, {14, 5, 4, u"二点鎖線(太)"},
    };
    const QStringList names = DrawDefine::GetLineStyleNames();
    ASSERT_EQ(names.size(), 15);
    for (const Case& c : cases) {
        // Starts from a value that no row expects, so an output left unset shows up.
        int16_t thickness = -7, pattern = -7;
        DrawDefine::LineStyleToPenParts(c.code, thickness, pattern);
        EXPECT_EQ(thickness, c.thickness) << c.code;
        EXPECT_EQ(pattern, c.pattern) << c.code;
        EXPECT_EQ(DrawDefine::PenPartsToLineStyle(c.thickness, c.pattern), c.code) << c.code;
        EXPECT_EQ(names[c.code], QString::fromUtf16(c.name));
    }
}

TEST(DrawDefine, LineStyleOutsideTheTables)
{
    // A code outside 0 to 14 leaves both outputs as the caller had them, here 9 and 8, so callers
    // need sensible values in them beforehand.
    for (const int16_t code : {int16_t(-1), int16_t(15), int16_t(100)}) {
        int16_t thickness = 9, pattern = 8;
        DrawDefine::LineStyleToPenParts(code, thickness, pattern);
        EXPECT_EQ(thickness, 9) << code;
        EXPECT_EQ(pattern, 8) << code;
    }
    // One part outside its table is enough to give 0, which is also the code of the valid pair (0,
    // 0).
    const std::pair<int16_t, int16_t> badPairs[] = {{1, 0}, {0, 5}, {2, 2}, {4, 1}, {6, 0}, {-1, 0}, {3, -1}};
    for (const auto& [thickness, pattern] : badPairs)
        EXPECT_EQ(DrawDefine::PenPartsToLineStyle(thickness, pattern), 0) << thickness << "," << pattern;
}

TEST(DrawDefine, MarkHatchAndRowNames)
{
    // Several mark names occur twice, so a mark is identified by its position in the list and not
    // by its text.
    EXPECT_EQ(DrawDefine::GetMarkNames(),
              QStringList({"なし", "円", "正方形", "ひし形", "三角形", "円", "正方形", "ひし形", "三角形", "斜交差", "交差"}));
    EXPECT_EQ(DrawDefine::GetHatchNames(),
              QStringList({"なし", "横線", "縦線", "斜線1", "斜線2", "正方形", "ひし形"}));

    // Rows count from the top, but the names between the two ends count from the bottom, so the
    // number shown is 11 minus the row: row 2 is "9 段目" and row 9 is "2 段目".
    const std::pair<int16_t, const char*> rows[] = {
        {0, ""}, {1, "最上段"}, {2, "9 段目"}, {5, "6 段目"}, {9, "2 段目"}, {10, "最下段"}, {11, ""}, {-1, ""},
    };
    for (const auto& [row, name] : rows)
        EXPECT_EQ(DrawDefine::RowPositionName(row), QString::fromUtf8(name)) << row;
}

TEST(DrawDefine, ColourBytesOfAWindowsColourValue)
{
    // Red is the lowest byte: 230 is E6, 100 is 64 and 7 is 07, which reads 0x000764E6.
    const int32_t rgb = WinRgb(230, 100, 7);
    EXPECT_EQ(rgb, 0x000764E6);
    EXPECT_EQ(DrawDefine::RedOf(rgb), 230);
    EXPECT_EQ(DrawDefine::GreenOf(rgb), 100);
    EXPECT_EQ(DrawDefine::BlueOf(rgb), 7);
    EXPECT_EQ(QColorFromWinRgb(rgb), QColor(230, 100, 7));
    // The top byte is ignored, even when it makes the value negative; the low byte 80 gives red
    // 128.
    EXPECT_EQ(QColorFromWinRgb(int32_t(0xFF000080)), QColor(128, 0, 0));
}
