/*
 * Checks the fixed facts of the site tree's folders against one table of expected values, one row
 * for each instrument kind. The first test takes every row through the lookups from kind to key,
 * place, caption and pictures, and back from key and place to kind. The other two cover what the
 * table leaves out: other counts in the captions, codes that are no kind, and keys that are not a
 * folder's. No site or window is opened.
 */
#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainImage.h"
#include "app/mainframe/PicExplorer.h"
#include "files/InstrumentKind.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One kind's expected values. The position counts from 1, and the caption is the whole text for a
// count of three.
struct FolderCase {
    int kind;
    const char* key;
    int position;
    const char16_t* caption; // for three items
    int folderPicture;
    int leafPicture;
};

// Captions are compared character by character, so the padding blanks, the full-width letters and
// the counter word after the number all matter. A new kind needs a row here, and a leaf picture
// that no other kind uses.
const FolderCase FolderCases[] = {
    {KindWater, "WATER", 1, u"孔内水位     (3孔)", 2, 5},
    {KindInclino, "INCLINO", 2, u"孔内傾斜計   (3孔)", 2, 6},
    {KindDist, "DIST", 3, u"パイプ式歪計 (3孔)", 2, 7},
    {KindStratum, "STRATUM", 4, u"多層移動量計 (3孔)", 2, 8},
    {KindTilt, "TILT", 5, u"地盤傾斜計   (3基)", 2, 9},
    {KindExpand, "EXPAND", 6, u"地盤伸縮計   (3基)", 2, 10},
    {KindGps, "GPS", 7, u"ＧＰＳ       (3個)", 2, 37},
    {KindClinoPole, "CLINOPOLE", 8, u"クリノポール (3個)", 2, 47},
    {KindAnchorLdm, "ANCHORLDM", 9, u"アンカー荷重計 (3個)", 2, 46},
    {KindFlowMeter, "FLOWMETER", 10, u"流量計 (3個)", 2, 45},
    {KindOther, "OTHER", 11, u"その他時系列 (3個)", 2, 11},
    {KindRain, "RAIN", 12, u"降水量       (3箇所)", 3, 12},
    {KindSnow, "SNOW", 13, u"積雪量       (3箇所)", 3, 13},
    {KindMeltSnow, "MELTSNOW", 14, u"融雪量       (3箇所)", 3, 14},
    {KindTemperat, "TEMPERAT", 15, u"気温         (3箇所)", 3, 15},
    {KindGraph, "DRAW", 16, u"グラフ       (3枚)", 4, 16},
    {KindPlane, "PLANE", 17, u"平面図       (3枚)", 4, 36},
    {KindCross, "CROSS", 18, u"断面図       (3枚)", 4, 35},
};

TEST(GenbaTreeKeyTest, EveryKindHasItsKeyPlaceCaptionAndPictures)
{
    // Fails when a kind is added without a row, which the loop alone would not notice.
    ASSERT_EQ(std::size(FolderCases), size_t(InstrumentKindCount));
    QSet<int> leafPictures;
    for (const FolderCase& c : FolderCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GenbaTreeKey::Key(c.kind), QLatin1String(c.key));
        EXPECT_EQ(GenbaTreeKey::Position(c.kind), c.position);
        // FolderOrder counts from 0, position from 1: GPS at position 7 is FolderOrder[6]. This
        // checks that the two agree.
        EXPECT_EQ(GenbaTreeKey::FolderOrder[size_t(c.position) - 1], c.kind);
        EXPECT_EQ(GenbaTreeKey::FolderCaption(c.kind, 3), QString::fromUtf16(c.caption));
        EXPECT_EQ(GenbaTreeKey::FolderPicture(c.kind), c.folderPicture);
        EXPECT_EQ(GenbaTreeKey::LeafPicture(c.kind), c.leafPicture);
        EXPECT_EQ(PicExplorer::GetKindFromKey(QLatin1String(c.key)), c.kind);
        EXPECT_FALSE(MainImage::Picture(c.folderPicture).isNull());
        EXPECT_FALSE(MainImage::Picture(c.leafPicture).isNull());
        leafPictures.insert(c.leafPicture);
    }
    // A set keeps equal numbers once, so its size reaches the number of kinds only if no two share
    // a leaf picture.
    EXPECT_EQ(leafPictures.size(), InstrumentKindCount);
    EXPECT_FALSE(MainImage::Picture(GenbaTreeKey::RootPicture).isNull());
}

TEST(GenbaTreeKeyTest, CaptionsOfOtherCountsAndCodes)
{
    // The number is not padded: more digits make the caption longer, and the blanks before the
    // bracket stay as they are.
    EXPECT_EQ(GenbaTreeKey::FolderCaption(KindFlowMeter, 12), QStringLiteral("流量計 (12個)"));
    EXPECT_EQ(GenbaTreeKey::FolderCaption(KindTemperat, 1), QStringLiteral("気温         (1箇所)"));
    EXPECT_EQ(GenbaTreeKey::FolderCaption(KindWater, 1000), QStringLiteral("孔内水位     (1000孔)"));
    // There are 18 kinds, so 18 and -1 lie just outside the codes on either side; both give an
    // empty caption.
    EXPECT_EQ(GenbaTreeKey::FolderCaption(18, 3), QString());
    EXPECT_EQ(GenbaTreeKey::FolderCaption(-1, 3), QString());
}

TEST(GenbaTreeKeyTest, OnlyFolderKeysGiveTheirKind)
{
    // Keys must match exactly: lower case, a trailing blank, the empty key and the root's "GENBA"
    // all give 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"GPS", KindGps}, {"CROSS", KindCross}, {"WATER", KindWater}, {"GENBA", 0}, {"", 0}, {"gps", 0}, {"GPS ", 0},
    };
    for (const auto& [key, kind] : cases)
        EXPECT_EQ(PicExplorer::GetKindFromKey(QString::fromLatin1(key)), kind) << key;
    EXPECT_FALSE(GenbaTreeKey::KindOfFolderKey(GenbaTreeKey::RootKey).has_value());
}

} // namespace
