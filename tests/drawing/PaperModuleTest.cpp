/*
 * Checks the paper size table of PaperModule and its conversion between drawing and device
 * coordinates. SetDeviceFactors turns a kind into one factor for x and one for y, and the To and
 * From functions then read those factors from variables shared by the whole program. A kind
 * therefore has to be set before converting, and for the screen kinds ScreenPixelsPerMm has to be
 * set before the kind. The fixture puts all three variables back to 0 around each test.
 */
#include "drawing/PaperModule.h"

#include <gtest/gtest.h>

// The device factors are program-wide; each test starts and ends with none set.
class PaperModuleTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // ScreenPixelsPerMm is cleared along with the factors because the last test asks for kind 0
    // and counts on finding 0 there.
    static void Reset()
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }
};

TEST_F(PaperModuleTest, PaperSizeOfEveryIndexAndOrientation)
{
    struct Case {
        int16_t index;
        const char16_t* name;
        double shortSide, longSide;
    };
    const Case cases[] = {
        {1, u"A0(841mm×1189mm)", 841, 1189},
        {2, u"A1(594mm×841mm)", 594, 841},
        {3, u"A2(420mm×594mm)", 420, 594},
        {4, u"A3(297mm×420mm)", 297, 420},
        {5, u"A4(210mm×297mm)", 210, 297},
        {6, u"JIS B1(728mm×1030mm)", 728, 1030},
        {7, u"JIS B2(515mm×728mm)", 515, 728},
        {8, u"JIS B3(364mm×515mm)", 364, 515},
        {9, u"JIS B4(257mm×364mm)", 257, 364},
        {10, u"ISO B1(707mm×1000mm)", 707, 1000},
        {11, u"ISO B2(500mm×707mm)", 500, 707},
        {12, u"ISO B3(353mm×500mm)", 353, 500},
        {13, u"ISO B4(250mm×353mm)", 250, 353},
    };
    const QStringList names = PaperModule::GetPaperNames();
    // Thirteen sizes plus the user-defined entry at position 0, so a paper index is also its
    // position in the list of names.
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names[0], QStringLiteral("ユーザー設定"));
    for (const Case& c : cases) {
        EXPECT_EQ(names[c.index], QString::fromUtf16(c.name));
        // Zero is no paper side, so a call that left the outputs alone would fail the checks
        // below.
        double w = 0, h = 0;
        PaperModule::PaperSizeOf(c.index, 1, w, h);
        EXPECT_EQ(w, c.shortSide) << c.index;
        EXPECT_EQ(h, c.longSide) << c.index;
        // Every orientation but 1 is landscape.
        for (const int16_t orientation : {int16_t(0), int16_t(2), int16_t(3), int16_t(-1)}) {
            PaperModule::PaperSizeOf(c.index, orientation, w, h);
            EXPECT_EQ(w, c.longSide) << c.index << " orientation " << orientation;
            EXPECT_EQ(h, c.shortSide) << c.index << " orientation " << orientation;
        }
    }
}

TEST_F(PaperModuleTest, UserSizeAndUnknownIndexesLeaveTheOutputs)
{
    // 0 is the user-defined size and 14 the first index past the table.
    for (const int16_t index : {int16_t(0), int16_t(14), int16_t(-1), int16_t(1000)}) {
        // Values that no table row holds, so a write to either output would show.
        double w = 123.5, h = -4;
        PaperModule::PaperSizeOf(index, 1, w, h);
        EXPECT_EQ(w, 123.5) << index;
        EXPECT_EQ(h, -4) << index;
    }
}

TEST_F(PaperModuleTest, DeviceFactorsOfPrinterAndScreenPasses)
{
    PaperModule::ScreenPixelsPerMm = 3.78;

    // For these kinds both factors are 1: values pass through unchanged and y keeps its sign.
    for (const int16_t kind : {int16_t(10), int16_t(11), int16_t(50), int16_t(100), int16_t(3), int16_t(-1)}) {
        PaperModule::SetDeviceFactors(kind);
        EXPECT_EQ(PaperModule::ToDeviceX(123), 123) << kind;
        EXPECT_EQ(PaperModule::ToDeviceY(-50), -50) << kind;
        EXPECT_EQ(PaperModule::FromDeviceX(123), 123) << kind;
        EXPECT_EQ(PaperModule::FromDeviceY(-50), -50) << kind;
    }

    // For these kinds the factor is a tenth of ScreenPixelsPerMm, negative for y: 123 * 0.378 =
    // 46.494 and -50 * -0.378 = 18.9. The tolerances allow for decimals that have no exact binary
    // form.
    for (const int16_t kind : {int16_t(0), int16_t(1), int16_t(2)}) {
        PaperModule::SetDeviceFactors(kind);
        EXPECT_NEAR(PaperModule::ToDeviceX(123), 46.494, 1e-12) << kind;
        EXPECT_NEAR(PaperModule::ToDeviceY(-50), 18.9, 1e-12) << kind;
        EXPECT_NEAR(PaperModule::FromDeviceX(46.494), 123, 1e-9) << kind;
        EXPECT_NEAR(PaperModule::FromDeviceY(18.9), -50, 1e-9) << kind;
    }
}

TEST_F(PaperModuleTest, ConversionWithoutFactorsGivesZero)
{
    // Before the first pass, and on a screen pass over a drawing area of no size.
    EXPECT_EQ(PaperModule::ToDeviceX(123), 0);
    EXPECT_EQ(PaperModule::FromDeviceX(123), 0);
    EXPECT_EQ(PaperModule::FromDeviceY(-50), 0);

    // ScreenPixelsPerMm is still 0 here, so kind 0 yields factors of 0, and the way back has to
    // answer 0 instead of dividing by them.
    PaperModule::SetDeviceFactors(0);
    EXPECT_EQ(PaperModule::FromDeviceX(46.0), 0);
    EXPECT_EQ(PaperModule::FromDeviceY(18.0), 0);
}
