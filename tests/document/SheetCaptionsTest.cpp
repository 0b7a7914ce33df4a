/*
 * Checks that GetSheetCaptions replaces the caller's list with the captions in sheet order,
 * keeping the duplicate A, and returns true even for a null or empty sheet list. Each test starts
 * from a stale entry, so merely appending to the list would fail.
 */
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/SheetCaptions.h"

#include <gtest/gtest.h>

TEST(SheetCaptions, NoSheetListGivesTrueAndAnEmptyList)
{
    QStringList captions{QStringLiteral("stale")};
    EXPECT_TRUE(basCommon::GetSheetCaptions(nullptr, captions));
    EXPECT_TRUE(captions.isEmpty());
}

TEST(SheetCaptions, CaptionsInListOrder)
{
    ColDrawInfo sheets;
    QStringList captions{QStringLiteral("stale")};
    EXPECT_TRUE(basCommon::GetSheetCaptions(&sheets, captions));
    EXPECT_TRUE(captions.isEmpty());

    for (const QString& caption : {QStringLiteral("孔内傾斜計"), QStringLiteral("A"), QStringLiteral("A")}) {
        auto sheet = std::make_shared<CDrawInfo>();
        sheet->Caption = caption;
        sheets.Add(sheet);
    }
    EXPECT_TRUE(basCommon::GetSheetCaptions(&sheets, captions));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("孔内傾斜計"), QStringLiteral("A"), QStringLiteral("A")}));
}
