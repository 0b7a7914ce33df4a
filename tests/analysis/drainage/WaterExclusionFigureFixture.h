/*
 * Builds figures whose contents can be told apart number by number and passes them through the
 * binary record and back. Fill sets the stored settings, Keep adds the trial tables, and Saved and
 * Load turn a figure into bytes and bytes into a figure under a version text chosen by the caller.
 * Table and Tally compute their numbers from the position in the table, so a value that lands in
 * the wrong place no longer matches.
 */
#pragma once

// A threshold effective-rainfall figure with every setting away from its
// default, kept trial tables, and the record helpers of its tests.

#include "analysis/drainage/CFigWaterExclusion.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <QByteArray>
#include <QString>

namespace WaterExclusionFigureFixture {

inline QByteArray Saved(const CFigWaterExclusion& figure, const char* version, int16_t mode = 0)
{
    BinaryWriter writer;
    figure.FileSave(writer, mode, QString::fromLatin1(version));
    return writer.TakeData();
}

// Reads the record and answers whether it was read to its last byte.
inline bool Load(CFigWaterExclusion& figure, const QByteArray& bytes, const char* version, int16_t mode = 0)
{
    BinaryReader reader(bytes);
    figure.FileLoad(reader, mode, 2, QString::fromLatin1(version));
    return reader.AtEnd();
}

// A tally of `rows` classes whose every number tells where it stands.
inline TrialTally Tally(int32_t rows, int32_t n, int32_t a, double salt)
{
    TrialTally tally;
    for (int32_t k = 0; k < rows; ++k)
        tally.Rows.push_back({k, k + n, 0.1 + salt, a, k * 2, k / 1000.0 + salt, k / 2000.0, salt / 7.0});
    // The day count and N follow n, the displacement days and alpha follow a. Tally(301, 1, 2,
    // 0.25) gives 101 and 12 days, alpha 0.82, N 10, top class 300 and the largest difference at
    // class 4. Exchanging n and a leaves class 4 as it is but changes the other four.
    tally.DayCount = 100 + n;
    tally.DisplacementDayCount = 10 + a;
    tally.TopClass = rows - 1;
    tally.LargestDifferenceClass = n + a + 1;
    tally.Alpha = 0.80 + 0.01 * a;
    tally.N = 5 + 5 * n;
    return tally;
}

// Tables of (nUpper + 1) × (alphaUpper + 1) tallies of `rows` classes.
inline TrialTallyTable Table(int32_t nUpper, int32_t alphaUpper, int32_t rows, double salt)
{
    // The first index is n, the second alpha. Both limits are highest indices, hence the + 1:
    // limits 1 and 2 give two lists of three tallies.
    TrialTallyTable table(size_t(nUpper) + 1);
    for (int32_t n = 0; n <= nUpper; ++n) {
        for (int32_t a = 0; a <= alphaUpper; ++a)
            table[size_t(n)].push_back(Tally(rows, n, a, salt));
    }
    return table;
}

// A chosen trial kept as the dialog keeps it.
inline void Keep(CFigWaterExclusion& figure, int32_t nUpper, int32_t alphaUpper, int32_t rows = 301)
{
    // The same limits go to the initialisation and to both tables, so that their sizes agree. The
    // salts 0.25 and 0.5 keep the two periods apart.
    figure.FSUBInitEffectiveRainList(nUpper, alphaUpper);
    figure.BeforeTrialTable(Table(nUpper, alphaUpper, rows, 0.25));
    figure.AfterTrialTable(Table(nUpper, alphaUpper, rows, 0.5));
    // Both indices equal their upper limits, so the chosen trial is the last cell of each table.
    figure.lngTrialAlphaSelectedIndex = alphaUpper;
    figure.lngTrialNSelectedIndex = nUpper;
    figure.PBLNKeepTrialInfoFlg(true);
}

// Every stored setting with a value of its own, so that two read into each
// other's place would show.
inline void Fill(CFigWaterExclusion& f)
{
    f.SetBottom(12.5);
    f.SetLeft(3.0);
    f.SetWidth(380.0);
    f.SetHeight(80.0);
    f.SetColor(3);
    f.SetThick(2);
    f.SetStyle(4);
    f.SetWriteWaku(1, false);
    f.fileName = QStringLiteral("雨量計A");
    f.fileName_EffectRain = QStringLiteral("実効B");
    f.DrawStyle = 1;
    f.LStyle = 2;
    f.LThick = 3;
    f.lColor = 4;
    f.HStyle = 5;
    f.AutoDataYMax = false;
    f.AutoMePitch = false;
    f.DataYMax = 140.0;
    f.DataYMin = -5.0;
    f.MaxData = 123.0;
    f.MinData = 0.5;
    f.GraphHeight = 77.0;
    f.DrawMemoriLine = true;
    f.MeStyle = 6;
    f.MePitch = 20.0;
    f.MeSubStyle = 7;
    f.MeSubPitch = 5.0;
    f.MeFontPos = 8;
    f.MeFont.Size = 2.5;
    f.LStyleMeLine = 9;
    f.LThickMeLine = 10;
    f.LColorMeLine = 11;
    f.DrawJKRain = false;
    f.Alpha = 0.75;
    f.RDays = 14.0;
    f.LStyleJK = 12;
    f.LThickJK = 13;
    f.LColorJK = 14;
    f.DrawG1 = true;
    f.LStyleG1 = 15;
    f.LThickG1 = 16;
    f.LColorG1 = 17;
    f.DrawMonthLine = true;
    f.LStyleMonthLine = 18;
    f.LThickMonthLine = 19;
    f.LColorMonthLine = 20;
    f.LPitchG2 = 3;
    f.LStartG2 = 2;
    f.PracticalFormulaType = 1;
    f.BarWidthUserCheck = true;
    f.BarWidthUser = 2.5;
    f.LstDateUndraw.Add(40000.0);
    f.LstDateUndraw.Add(40010.0);
    f.DrawFigFromDateStd = 21;
    // The two periods lie in rising order without overlapping, 40179 to 40543 and 40909 to 41274,
    // and the four dates differ.
    f.BeginDateInBeforeExec = 40179.0;
    f.EndDateInBeforeExec = 40543.0;
    f.BeginDateInAfterExec = 40909.0;
    f.EndDateInAfterExec = 41274.0;
    f.CalcEffectRainClass = 0;
    f.WaterLvDiffJudgment = 1;
    f.AnalyzeDataName = QStringLiteral("孔内水位 W-1");
    f.AnalyzeRainName = QStringLiteral("α=0.85 n=10");
    f.EffectRainDataName = QStringLiteral("実効B");
    // Differs from fileName above, so the two gauge names cannot be exchanged unnoticed.
    f.RainDataName = QStringLiteral("雨量計R");
    f.HasIncludedTodayData = true;
    f.AlphaTrialBegin = 0.6;
    f.AlphaTrialEnd = 0.9;
    f.AlphaTrialInc = 0.05;
    // The N range ends on a step: 2, 5, 8 and so on up to 20.
    f.NTrialBegin = 2;
    f.NTrialEnd = 20;
    f.NTrialInc = 3;
    f.FluctuationDataType = 3;
    f.FluctuationDataName = QStringLiteral("多層X");
    f.DepthForJudge = 4.5;
    f.FluctuationForJudge = 0.25;
    f.ExpandCalcClass = 1;
    f.dblSignificanceLevel = 0.05;
    f.blnUseEffectRainZeroFlg = false;
    f.Title = QStringLiteral("排水効果");
    f.TiFont.Size = 6.0;
    f.DeFont.name = QStringLiteral("ＭＳ ゴシック");
    f.lngBeforeExecRainFall = 87;
    f.lngAfterExecRainFall = 142;
    // The four positions rise, 55 to 160 and then 170 to 330, so an exchanged start and end or an
    // exchanged period shows.
    f.dblDrawBeforeExecStartPos = 55.0;
    f.dblDrawBeforeExecEndPos = 160.0;
    f.dblDrawAfterExecStartPos = 170.0;
    f.dblDrawAfterExecEndPos = 330.0;
}

} // namespace WaterExclusionFigureFixture
