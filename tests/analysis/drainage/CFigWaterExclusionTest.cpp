// The threshold effective-rainfall figure's defaults, copies, figure members
// and the settings the judgement reads from it.
#include "WaterExclusionFigureFixture.h"

#include "analysis/drainage/CWaterExclusionCalc.h"

#include <gtest/gtest.h>

using namespace WaterExclusionFigureFixture;

namespace {

// Most values are compared exactly, which holds for doubles too as long as they are assigned from
// the same literals and not computed.
TEST(CFigWaterExclusionTest, ConstructionHoldsTheDefaults)
{
    const CFigWaterExclusion f;
    EXPECT_EQ(f.FigType(), 25);
    EXPECT_EQ(f.Height(), 50.0);
    EXPECT_EQ(f.Title, QStringLiteral("しきい実効雨量"));
    EXPECT_EQ(f.TiFont.Size, 5.0);
    EXPECT_EQ(f.DeFont.Size, 3.0);
    EXPECT_EQ(f.MeFont.name, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(f.lColor, 9);
    EXPECT_EQ(f.HStyle, 4);
    EXPECT_EQ(f.MePitch, 50.0);
    EXPECT_EQ(f.MeSubPitch, 10.0);
    EXPECT_EQ(f.LThickSJK, 5);
    EXPECT_EQ(f.LColorSJK, 12);
    EXPECT_EQ(f.Alpha, 0.9);
    EXPECT_EQ(f.RDays, 30.0);
    EXPECT_EQ(f.BarWidthUser, 1.0);
    EXPECT_EQ(f.DrawFigFromDateStd, 1);
    EXPECT_EQ(f.EndDateInAfterExec, NoDate);
    EXPECT_EQ(f.CalcEffectRainClass, 1);
    EXPECT_EQ(f.FluctuationDataType, 1);
    EXPECT_EQ(f.FluctuationForJudge, 0.1);
    // -1 stands for no chosen trial; 0 would already be the first one.
    EXPECT_EQ(f.lngTrialAlphaSelectedIndex, -1);
    EXPECT_EQ(f.lngTrialNSelectedIndex, -1);
    EXPECT_TRUE(f.blnUseEffectRainZeroFlg);
    EXPECT_FALSE(f.PBLNKeepTrialInfoFlg());
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(f.WriteWaku(side));
    // The tables start at 2 by 2 with empty row lists, so their sizes alone do not tell whether a
    // trial has been tallied.
    ASSERT_EQ(f.BeforeTrialTable().size(), 2u);
    EXPECT_EQ(f.AfterTrialTable()[1].size(), 2u);
    EXPECT_TRUE(f.AfterTrialTable()[1][1].Rows.empty());
}

// Fill and Keep move the members away from their defaults first, so a copied value and a reset one
// can be told apart.
TEST(CFigWaterExclusionTest, CopyKeepsTheJudgementAndResetsTheDrawnCurveAndBars)
{
    CFigWaterExclusion f;
    Fill(f);
    f.LThickSJK = 3;
    f.GraphHeight = 77.0;
    Keep(f, 1, 2);
    const auto copied = f.Copy();
    // The reference points into the object that `copied` owns and is valid only as long as that
    // pointer lives.
    const auto& c = static_cast<const CFigWaterExclusion&>(*copied);

    // The box, frame, titles, scale, periods, trials and results come along.
    EXPECT_EQ(c.Width(), 380.0);
    EXPECT_EQ(c.Style(), 4);
    EXPECT_FALSE(c.WriteWaku(1));
    EXPECT_EQ(c.Title, f.Title);
    EXPECT_EQ(c.TiFont, f.TiFont);
    EXPECT_EQ(c.DeFont, f.DeFont);
    EXPECT_EQ(c.MePitch, 20.0);
    EXPECT_EQ(c.LThickSJK, 3);
    EXPECT_EQ(c.LPitchG2, 3);
    // Copied although the saved record does not hold it, so a copy and a save with reload differ
    // here.
    EXPECT_EQ(c.GraphHeight, 77.0);
    EXPECT_EQ(c.EndDateInAfterExec, 41274.0);
    EXPECT_EQ(c.NTrialEnd, 20);
    EXPECT_EQ(c.lngBeforeExecRainFall, 87);
    EXPECT_TRUE(c.PBLNKeepTrialInfoFlg());
    EXPECT_EQ(c.lngTrialAlphaSelectedIndex, 2);
    EXPECT_EQ(c.fileName_EffectRain, f.fileName_EffectRain);
    EXPECT_EQ(c.AfterTrialTable()[1][2].Rows[300].DayCount, 301);

    // What belongs to the drawing returns to its defaults.
    const CFigWaterExclusion defaults;
    // In a copy these members have a new figure's values. CopyFrom onto an existing figure leaves
    // the target's own in place, as the next test shows.
    EXPECT_EQ(c.Alpha, 0.9);
    EXPECT_EQ(c.RDays, 30.0);
    EXPECT_TRUE(c.DrawJKRain);
    EXPECT_EQ(c.LStyle, defaults.LStyle);
    EXPECT_EQ(c.LThick, defaults.LThick);
    EXPECT_EQ(c.lColor, defaults.lColor);
    EXPECT_EQ(c.HStyle, defaults.HStyle);
    EXPECT_EQ(c.DrawStyle, defaults.DrawStyle);
    EXPECT_FALSE(c.DrawG1);
    EXPECT_EQ(c.LColorG1, 0);
    EXPECT_EQ(c.PracticalFormulaType, 0);
    EXPECT_FALSE(c.BarWidthUserCheck);
    EXPECT_EQ(c.BarWidthUser, 1.0);
    EXPECT_EQ(c.DrawFigFromDateStd, 1);
    EXPECT_EQ(c.LstDateUndraw.count(), 0);
    EXPECT_EQ(c.dblDrawAfterExecEndPos, 0.0);
}

TEST(CFigWaterExclusionTest, CopyFromNamesTheJudgedRainGaugeAndTakesIndependentTables)
{
    CFigWaterExclusion source;
    Fill(source);
    Keep(source, 0, 1);
    source.fileName.clear(); // as a template load leaves it
    CFigWaterExclusion target;
    target.Alpha = 0.6;
    target.LstDateUndraw.Add(40001.0);
    target.CopyFrom(source);
    // The source's file name is empty, so the target's can only come from RainDataName, which Fill
    // sets to the same gauge.
    EXPECT_EQ(target.fileName, QStringLiteral("雨量計R"));
    EXPECT_EQ(target.Alpha, 0.6) << "not copied: the target keeps its own";
    EXPECT_EQ(target.LstDateUndraw.count(), 1);
    EXPECT_EQ(target.AnalyzeDataName, source.AnalyzeDataName);

    // The copy's tables are its own.
    TrialTallyTable changed = source.BeforeTrialTable();
    changed[0][1].Rows[5].DayCount = -1;
    source.BeforeTrialTable(changed);
    EXPECT_EQ(target.BeforeTrialTable()[0][1].Rows[5].DayCount, 5);

    // A figure of another class gives nothing.
    CFigure other;
    target.CopyFrom(other);
    EXPECT_EQ(target.fileName, QStringLiteral("雨量計R"));
}

TEST(CFigWaterExclusionTest, TheFigureMembersItFillsAndThoseItLeavesAlone)
{
    CFigWaterExclusion f;
    f.SetFigShare(std::make_unique<CFigWaterExclusion>());
    f.SetIsShared(true);
    // The setters accept a partner and a flag, but the getters go on answering none and false.
    EXPECT_EQ(f.FigShare(), nullptr);
    EXPECT_FALSE(f.IsShared());
    f.SetLeft(10.0);
    f.SetWidth(300.0);
    f.SetBottom(20.0);
    // Move has no effect on this figure: Left stays 10, not 15. Right is 10 + 300 and Top is 20
    // plus the default height of 50.
    f.Move(5.0, 5.0);
    EXPECT_EQ(f.Left(), 10.0);
    EXPECT_EQ(f.Right(), 310.0);
    EXPECT_EQ(f.Top(), 70.0);
    f.SetWriteWaku(3, false);
    EXPECT_FALSE(f.WriteWaku(3));
    // Sides run from 0 to 3; an index past them answers false.
    EXPECT_FALSE(f.WriteWaku(4));

    // The arguments are upper bounds. A negative one is refused and the old tables stay, while 5
    // and 15 give 6 by 16.
    EXPECT_FALSE(f.FSUBInitEffectiveRainList(-1, 3));
    EXPECT_EQ(f.BeforeTrialTable().size(), 2u);
    ASSERT_TRUE(f.FSUBInitEffectiveRainList(5, 15));
    EXPECT_EQ(f.AfterTrialTable().size(), 6u);
    EXPECT_EQ(f.AfterTrialTable()[5].size(), 16u);
    // Init also shrinks the tables back to the constructed 2 by 2.
    f.Init();
    EXPECT_EQ(f.BeforeTrialTable().size(), 2u);
    EXPECT_EQ(f.Height(), 50.0);
}

TEST(CFigWaterExclusionTest, TheJudgementReadsTheFiguresTrialSettings)
{
    CFigWaterExclusion f;
    f.RainDataName = QStringLiteral("R1");
    f.FluctuationDataName = QStringLiteral("E1");
    f.ExpandCalcClass = 1;
    f.HasIncludedTodayData = true;
    f.BeginDateInAfterExec = 40909.0;
    const WaterExclusionSettings settings = f.TrialSettings();
    EXPECT_EQ(settings.RainDataName, QStringLiteral("R1"));
    EXPECT_EQ(settings.FluctuationDataName, QStringLiteral("E1"));
    EXPECT_EQ(settings.ExpandCalcClass, 1);
    EXPECT_TRUE(settings.HasIncludedTodayData);
    EXPECT_EQ(settings.BeginDateInAfterExec, 40909.0);
    // Members not set above arrive with the figure's defaults.
    EXPECT_EQ(settings.FluctuationForJudge, 0.1);
    EXPECT_EQ(settings.CalcEffectRainClass, 1);

    // The default ranges 0.80..0.95 step 0.01 and 5..30 step 5.
    CWaterExclusionCalc calc;
    // (30 - 5) / 5 + 1 = 6 and (0.95 - 0.80) / 0.01 + 1 = 16. In binary 0.95 - 0.80 falls just
    // below 0.15, so cutting off the quotient would lose the last alpha trial.
    ASSERT_TRUE(calc.SetTrialInfo(settings));
    int32_t ns = 0, alphas = 0;
    calc.GetTrialCount(ns, alphas);
    EXPECT_EQ(ns, 6);
    EXPECT_EQ(alphas, 16);
}

} // namespace
