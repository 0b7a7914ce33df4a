#include "drawing/TolvaOCXModule.h"

#include <gtest/gtest.h>

TEST(TolvaOCXModule, LineTypeNamesJoinPatternThicknessAndColour)
{
    struct Case {
        int16_t colour, pattern, thickness;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 0, "LN_S_00"}, {15, 4, 5, "D2_L_15"}, {4, 1, 3, "DA_M_04"}, {9, 2, 0, "DT_S_09"},
        {16, 0, 0, "LN_S_"},  // no colour digits outside 0 to 15
        {-1, 3, 5, "D1_L_"},
        {3, 7, 1, "03"},      // neither prefix for an unknown pattern and thickness
    };
    for (const Case& c : cases)
        EXPECT_EQ(TolvaOCXModule::CadLineTypeName(c.colour, c.pattern, c.thickness), QString::fromLatin1(c.name))
            << c.colour << " " << c.pattern << " " << c.thickness;
}

TEST(TolvaOCXModule, CurrentLineTypeCombinesStyleAndColour)
{
    TolvaOCXModule::ResetCadPen();
    EXPECT_EQ(TolvaOCXModule::CurrentCadLineType(), 0);
    EXPECT_EQ(TolvaOCXModule::SetCadColor(12), 12);
    TolvaOCXModule::SetCadThickness(5);
    TolvaOCXModule::SetCadPattern(3);
    EXPECT_EQ(TolvaOCXModule::CurrentCadLineType(), 11 * 16 + 12);
    TolvaOCXModule::SetCadThickness(4); // not a CAD thickness: thin
    EXPECT_EQ(TolvaOCXModule::CurrentCadLineType(), 9 * 16 + 12);
    TolvaOCXModule::ResetCadPen();
}

TEST(TolvaOCXModule, OutOfRangePenValuesAreStoredAsZero)
{
    TolvaOCXModule::ResetCadPen();
    EXPECT_EQ(TolvaOCXModule::SetCadColor(16), 16); // the argument comes back
    EXPECT_EQ(TolvaOCXModule::GetCadColor(), 0);
    TolvaOCXModule::SetCadColor(7);
    EXPECT_EQ(TolvaOCXModule::SetCadColor(-3), -3);
    EXPECT_EQ(TolvaOCXModule::GetCadColor(), 0);
    TolvaOCXModule::SetCadPattern(5);
    TolvaOCXModule::SetCadThickness(9);
    TolvaOCXModule::SetCadColor(2);
    EXPECT_EQ(TolvaOCXModule::CurrentCadLineType(), 2);
}

TEST(TolvaOCXModule, ResetClearsPenAndDateScaleValues)
{
    TolvaOCXModule::SetCadColor(5);
    TolvaOCXModule::SetCadThickness(3);
    TolvaOCXModule::SetCadPattern(1);
    TolvaOCXModule::DateScaleTextColor() = 4;
    TolvaOCXModule::DateScaleLineColor() = 6;
    TolvaOCXModule::DateScaleLineThickness() = 5;
    TolvaOCXModule::ResetCadPen();
    EXPECT_EQ(TolvaOCXModule::GetCadColor(), 0);
    EXPECT_EQ(TolvaOCXModule::CurrentCadLineType(), 0);
    EXPECT_EQ(TolvaOCXModule::DateScaleTextColor(), 0);
    EXPECT_EQ(TolvaOCXModule::DateScaleLineColor(), 0);
    EXPECT_EQ(TolvaOCXModule::DateScaleLineThickness(), 0);
}
