/*
 * Turns the small integer codes for figure kinds, pen styles, marks, hatches, colours and row
 * positions into display names, and converts between related codes. Constant tables hold the data,
 * and a code is nearly always the position in its table, so reordering a row changes what existing
 * codes mean. Code that leaves a table's range is caught before the lookup. Only the current
 * colour names come from shared state, the ZColor_ instance; the default colours and names come
 * from the table here.
 */
#include "drawing/DrawDefine.h"

#include "drawing/ZColor_.h"

namespace {

struct FigureKind {
    const char16_t* name;
    // Must agree with ListOrder in both directions: code 21 has list index 4, and ListOrder[4] is
    // 21.
    int16_t listIndex; // -1: not offered in the figure-kind list
};

// Indexed by figure-type code 0 to 37.
constexpr FigureKind FigureKinds[] = {
    {u"孔内水位", 0},
    {u"孔内傾斜計(変位柱状図)", 1},
    {u"孔内傾斜計(深度別変動図)", 2},
    {u"孔内傾斜計(変動方向図)", 3},
    {u"パイプ式歪計(歪柱状図)", 5},
    {u"パイプ式歪計(深度別歪量図)", 6},
    {u"パイプ式歪計(歪方向図)", 7},
    {u"", -1},
    {u"地盤傾斜計(累積図)", 10},
    {u"地盤傾斜計(傾斜方向図)", 11},
    {u"地盤伸縮計", 12},
    {u"降水量", 23},
    {u"積雪量", 24},
    {u"融雪量", 25},
    {u"気温", 26},
    {u"その他時系列データ", 27},
    {u"観測日時目盛", 34},
    {u"タイトル", 35},
    {u"なし", 36},
    {u"多層移動量計(変位柱状図)", 8},
    {u"多層移動量計(深度別変動図)", 9},
    {u"孔内傾斜計(区間合成変位図)", 4},
    {u"回帰分析図", 28},
    {u"散布図", 29},
    {u"崩壊予測", 32},
    {u"しきい実効雨量", 33},
    {u"ＧＰＳ", 13},
    {u"ＧＰＳ(変動方向図)", 14},
    {u"散布図(排水ボーリング機能低下)", 30},
    {u"散布図(複数データ一括閲覧)", 31},
    {u"クリノポール(X軸)", 15},
    {u"クリノポール(Y軸)", 16},
    {u"クリノポール(合成)", 17},
    {u"クリノポール(角速度)", 18},
    {u"クリノポール(温度)", 19},
    {u"クリノポール(傾斜方向図)", 20},
    {u"アンカー荷重計", 21},
    {u"流量計", 22},
};
// Follows the table's length, so a row appended to FigureKinds widens the range checks by itself;
// ListOrder still has to be extended by hand if the new kind is listed.
constexpr int16_t FigureKindCodes = int16_t(std::size(FigureKinds));

// Figure-type code at each list index, the inverse of FigureKinds[].listIndex.
constexpr int16_t ListOrder[DrawDefine::FigureKindCount] = {
    0, 1, 2, 3, 21, 4, 5, 6, 19, 20, 8, 9, 10, 26, 27, 30, 31, 32, 33,
    34, 35, 36, 37, 11, 12, 13, 14, 15, 22, 23, 28, 29, 24, 25, 16, 17, 18,
};

// Ordered as pattern * 3 + thickness rank, the layout that LineStyleToPenParts and
// PenPartsToLineStyle compute with.
constexpr const char16_t* LineStyleNames[] = {
    u"実線(細)", u"実線(中)", u"実線(太)",
    u"破線(細)", u"破線(中)", u"破線(太)",
    u"点線(細)", u"点線(中)", u"点線(太)",
    u"一点鎖線(細)", u"一点鎖線(中)", u"一点鎖線(太)",
    u"二点鎖線(細)", u"二点鎖線(中)", u"二点鎖線(太)",
};
// Indexed by the mark kind DrawMark takes. Kinds 5 to 8 repeat the names of 1 to 4, so a name
// alone does not identify a kind.
constexpr const char16_t* MarkNames[] = {
    u"なし", u"円", u"正方形", u"ひし形", u"三角形", u"円", u"正方形", u"ひし形", u"三角形", u"斜交差", u"交差",
};
// Indexed by the hatch kind of HatchRect: 3 falls to the right, 4 rises, 5 crosses 1 with 2, and 6
// crosses 3 with 4.
constexpr const char16_t* HatchNames[] = {
    u"なし", u"横線", u"縦線", u"斜線1", u"斜線2", u"正方形", u"ひし形",
};
constexpr const char16_t* RowPositionNames[] = {
    u"最上段", u"9 段目", u"8 段目", u"7 段目", u"6 段目", u"5 段目", u"4 段目", u"3 段目", u"2 段目", u"最下段",
};

// Pen thickness codes by rank within a line pattern.
constexpr int16_t ThicknessByRank[] = {0, 3, 5};

struct PaletteEntry {
    const char16_t* name;
    int32_t rgb;
};
constexpr PaletteEntry DefaultPalette[ColorPalette::Size] = {
    {u"黒", WinRgb(0, 0, 0)},
    {u"暗い青", WinRgb(0, 0, 128)},
    {u"暗い緑", WinRgb(0, 128, 0)},
    {u"暗いシアン", WinRgb(0, 128, 128)},
    {u"暗い赤", WinRgb(128, 0, 0)},
    {u"暗いマゼンタ", WinRgb(128, 0, 128)},
    {u"暗い黄", WinRgb(128, 128, 0)},
    {u"明るい灰", WinRgb(192, 192, 192)},
    {u"暗い灰", WinRgb(128, 128, 128)},
    {u"明るい青", WinRgb(0, 0, 255)},
    {u"明るい緑", WinRgb(0, 255, 0)},
    {u"明るいシアン", WinRgb(0, 255, 255)},
    {u"明るい赤", WinRgb(255, 0, 0)},
    {u"明るいマゼンタ", WinRgb(255, 0, 255)},
    {u"明るい黄", WinRgb(255, 255, 0)},
    {u"白", WinRgb(255, 255, 255)},
};

// N is deduced from the table, so the list always has one entry per row, in code order.
template <std::size_t N>
QStringList NameList(const char16_t* const (&names)[N])
{
    QStringList list;
    list.reserve(qsizetype(N));
    for (const char16_t* name : names)
        list.append(QString::fromUtf16(name));
    return list;
}

} // namespace

namespace DrawDefine {

QString FigureTypeName(int16_t code)
{
    if (code < 0 || code >= FigureKindCodes)
        return {};
    return QString::fromUtf16(FigureKinds[code].name);
}

// A negative index passes through unchanged, so a "nothing selected" value survives the
// conversion; one past the end falls back to code 0.
int16_t ListIndexToFigType(int16_t index)
{
    if (index < 0)
        return index;
    if (index >= FigureKindCount)
        return 0;
    return ListOrder[index];
}

// Unlike the reverse conversion, a code past the table gives -1, the same result as the unlisted
// code 7.
int16_t FigTypeToListIndex(int16_t code)
{
    if (code < 0)
        return code;
    if (code >= FigureKindCodes)
        return -1;
    return FigureKinds[code].listIndex;
}

// Code 7 gives pattern 7 / 3 = 2 and rank 7 % 3 = 1, hence thickness 3. Outside 0 to 14 both
// outputs keep the caller's values, so they must be set beforehand.
void LineStyleToPenParts(int16_t code, int16_t& thickness, int16_t& pattern)
{
    if (code < 0 || code > 14)
        return;
    pattern = int16_t(code / 3);
    thickness = ThicknessByRank[code % 3];
}

int16_t PenPartsToLineStyle(int16_t thickness, int16_t pattern)
{
    if (pattern < 0 || pattern > 4)
        return 0;
    for (int16_t rank = 0; rank < 3; ++rank) {
        if (ThicknessByRank[rank] == thickness)
            return int16_t(pattern * 3 + rank);
    }
    // A thickness other than 0, 3 or 5 ends up as style 0, which is also the valid code for the
    // thin solid line.
    return 0;
}

QStringList GetLineStyleNames()
{
    return NameList(LineStyleNames);
}

QStringList GetMarkNames()
{
    return NameList(MarkNames);
}

QStringList GetHatchNames()
{
    return NameList(HatchNames);
}

// Returns a copy of the names in the current palette; later palette changes do not reach it.
std::array<QString, ColorPalette::Size> GetColorNames()
{
    return ZColor_::Instance().Palette().ColorName;
}

std::array<int32_t, ColorPalette::Size> DefaultPaletteColors()
{
    std::array<int32_t, ColorPalette::Size> colors{};
    for (int i = 0; i < ColorPalette::Size; ++i)
        colors[i] = DefaultPalette[i].rgb;
    return colors;
}

std::array<QString, ColorPalette::Size> DefaultPaletteNames()
{
    std::array<QString, ColorPalette::Size> names;
    for (int i = 0; i < ColorPalette::Size; ++i)
        names[i] = QString::fromUtf16(DefaultPalette[i].name);
    return names;
}

// Rows count from 1 at the top while the names count stages from the bottom: row 3 reads entry 2,
// the 8th stage. Outside 1 to 10 the name is empty.
QString RowPositionName(int16_t row)
{
    if (row < 1 || row > 10)
        return {};
    return QString::fromUtf16(RowPositionNames[row - 1]);
}

} // namespace DrawDefine
