/*
 * Checks the arithmetic and tables behind a CAD sheet without opening a window: scale bar, layer
 * numbering, title underline, paper sizes and scales. Scale bar cases take their widths from the
 * real Papers table and pass the computed length on to the label function, so both steps are
 * checked together. The tests share no state and need no order.
 */
#include "mapviewer/export/CadSheetLayout.h"

#include <gtest/gtest.h>

using namespace CadSheetLayout;

namespace {

// The first entry whose text starts with the prefix wins. A miss records a failure and gives 0.0,
// for which the bar length is 0 too, so the remaining cases still run.
double PaperWidth(const char16_t* prefix)
{
    for (const PaperSize& paper : Papers)
        if (QString::fromUtf16(paper.text).startsWith(QString::fromUtf16(prefix)))
            return paper.width;
    ADD_FAILURE() << "no paper " << QString::fromUtf16(prefix).toStdString();
    return 0.0;
}

TEST(CadSheetLayout, ScaleBarLengthAndLabelsOnTheSheets)
{
    struct Case {
        const char16_t* paper;
        double scale;
        double length;
        const char* half;
        const char* end;
    };
    // Worked example: A1 is 841 mm wide, at 1:5000 that is 4205 m, a quarter is 1051.25 m, and the
    // bar is the next 1, 2 or 5 step down, 1000 m.
    const Case cases[] = {
        {u"A1 ", 5000, 1000, "500", "1000m"},
        {u"A0 ", 20000, 5000, "2.5", "5km"},
        {u"A4 ", 200, 10, "5", "10m"},
        // A quarter of 1485 m gives 1000 m; one of 2972.5 m gives 2 km, labelled in kilometres.
        {u"A4 ", 20000, 1000, "500", "1000m"},
        {u"A0 ", 10000, 2000, "1", "2km"},
        {u"A3 ", 1000, 100, "50", "100m"},
        {u"ISO B4", 500, 20, "10", "20m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.paper).toStdString() << " 1:" << c.scale);
        const double length = ScaleBarLength(PaperWidth(c.paper), c.scale);
        EXPECT_DOUBLE_EQ(length, c.length);
        // The end label alone carries the unit, and the half is told in that same unit: 2000 m
        // reads 0, 1, 2km, but 1000 m reads 0, 500, 1000m.
        const ScaleBarLabels labels = ScaleBarTexts(length);
        EXPECT_EQ(labels.start, QStringLiteral("0"));
        EXPECT_EQ(labels.half, QString::fromLatin1(c.half));
        EXPECT_EQ(labels.end, QString::fromLatin1(c.end));
    }
    // 1, 2 and 5 steps at the boundaries of the ratio.
    EXPECT_DOUBLE_EQ(ScaleBarLength(4000, 1000), 1000); // quarter 1000, ratio 1
    // A quarter that falls exactly on a step takes that step, not the one below.
    EXPECT_DOUBLE_EQ(ScaleBarLength(8000, 1000), 2000); // ratio exactly 2
    EXPECT_DOUBLE_EQ(ScaleBarLength(20000, 1000), 5000); // ratio exactly 5
    EXPECT_EQ(ScaleBarTexts(20000).half, QStringLiteral("10"));
    EXPECT_EQ(ScaleBarTexts(20000).end, QStringLiteral("20km"));
    // No width or no scale gives no bar rather than a logarithm of zero.
    EXPECT_EQ(ScaleBarLength(0, 5000), 0.0);
    EXPECT_EQ(ScaleBarLength(841, 0), 0.0);
    EXPECT_EQ(ScaleBarLength(-841, 5000), 0.0);
}

TEST(CadSheetLayout, LayerTableNumbersTheTickedSlotsInOrder)
{
    const std::vector<bool> all(TickCount, true);
    const LayerTable every = BuildLayerTable(all);
    for (int slot = 0; slot < LayerSlotCount; ++slot)
        EXPECT_EQ(every[static_cast<size_t>(slot)], slot) << LayerSlotNames[static_cast<size_t>(slot)];

    std::vector<bool> noWater = all;
    noWater[TickWater] = false;
    const LayerTable withoutWater = BuildLayerTable(noWater);
    EXPECT_EQ(withoutWater[SlotName], 0);
    EXPECT_EQ(withoutWater[SlotWater], -1);
    EXPECT_EQ(withoutWater[SlotInclino], 1);
    EXPECT_EQ(withoutWater[SlotInclinoSingle], 2);
    // Taking out one slot moves the later ones down by one, so the paper goes from 23 to 22.
    EXPECT_EQ(withoutWater[SlotPaper], 22);

    // A paired kind unticked takes both its slots out.
    std::vector<bool> some(TickCount, false);
    some[TickGps] = true;
    some[TickTilt] = true;
    some[TickPaper] = true;
    const LayerTable picked = BuildLayerTable(some);
    LayerTable want;
    // The whole table is compared, so a number in an unticked slot fails too. Numbers follow slot
    // order without gaps.
    want.fill(-1);
    want[SlotTilt] = 0;
    want[SlotTiltSingle] = 1;
    want[SlotGps] = 2;
    want[SlotGpsSingle] = 3;
    want[SlotPaper] = 4;
    EXPECT_EQ(picked, want);

    // No ticks read yet: every slot is off.
    LayerTable none;
    none.fill(-1);
    EXPECT_EQ(BuildLayerTable({}), none);
    EXPECT_EQ(BuildLayerTable(std::vector<bool>(TickCount, false)), none);

    EXPECT_STREQ(LayerSlotNames[SlotExpandSingle], "EXPAND_SINGLE");
    EXPECT_STREQ(LayerSlotNames[SlotAnchor], "ANCHORLDM");
}

TEST(CadSheetLayout, TitleUnderlineCountsNarrowBytes)
{
    // Three narrow bytes give 22.5 at 1:1000, 7.5 a byte; three full-width characters count two
    // bytes each and give 45.
    EXPECT_DOUBLE_EQ(2 * TitleUnderlineHalfLength(QStringLiteral("ABC"), 1000), 22.5);
    EXPECT_DOUBLE_EQ(2 * TitleUnderlineHalfLength(QStringLiteral("地すべ"), 1000), 45.0);
    EXPECT_EQ(NarrowLength(QStringLiteral("ｱｲ計A")), 5); // half-width kana count 1
    EXPECT_EQ(TitleUnderlineHalfLength(QString(), 5000), 0.0);
}

TEST(CadSheetLayout, PaperAndScaleTables)
{
    EXPECT_EQ(QString::fromUtf16(Papers[1].text), QStringLiteral("A1  841 × 594"));
    EXPECT_EQ(QString::fromUtf16(Papers[12].text), QStringLiteral("ISO B4  353 × 250"));
    // Width is the longer side, and it is the one the scale bar is measured from.
    for (const PaperSize& paper : Papers)
        EXPECT_GT(paper.width, paper.height) << QString::fromUtf16(paper.text).toStdString();
    EXPECT_EQ(ScaleDenominators[2], 5000);
    EXPECT_EQ(ScaleDenominators[7], 200);
}

} // namespace
