#pragma once

#include "common/ColDate.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <cstdint>

// The public settings of the threshold effective-rainfall figure, in the order
// the figure declares them, with their construction defaults. Kept apart from
// the figure so that a record can be read into a whole copy of them.
struct WaterExclusionFigureSettings {
    // The rain gauge of the drawn curve when CalcEffectRainClass is 1; kept
    // equal to RainDataName.
    QString fileName;
    // The prepared effective-rainfall gauge drawn otherwise; kept equal to
    // EffectRainDataName.
    QString fileName_EffectRain;
    int16_t DrawStyle = 0;
    // Pen and hatch of the rain bars (hatch 0 = none).
    int16_t LStyle = 0;
    int16_t LThick = 0;
    int16_t lColor = 9;
    int16_t HStyle = 4;
    bool AutoDataYMax = true;
    bool AutoDataYMin = true;
    bool AutoMePitch = true;
    bool AutoMeSubPitch = true;
    // The value axis in mm of rain.
    double DataYMax = 0.0;
    double DataYMin = 0.0;
    // The rain gauge's largest and smallest readings, for the automatic scale.
    double MaxData = 0.0;
    double MinData = 0.0;
    // The figure height handed to the settings dialog; not in the record.
    double GraphHeight = 0.0;
    bool DrawMemoriLine = false;
    int16_t MeStyle = 2;
    double MePitch = 50.0;
    int16_t MeSubStyle = 2;
    double MeSubPitch = 10.0;
    int16_t MeFontPos = 1;
    CFontParam MeFont;
    int16_t LStyleMeLine = 0;
    int16_t LThickMeLine = 0;
    int16_t LColorMeLine = 0;
    // The drawn effective-rainfall curve: computed at all, its α and n.
    bool DrawJKRain = true;
    double Alpha = 0.9;
    double RDays = 30.0;
    int16_t LStyleJK = 0;
    int16_t LThickJK = 0;
    int16_t LColorJK = 9;
    // The two threshold lines.
    int16_t LStyleSJK = 0;
    int16_t LThickSJK = 5;
    int16_t LColorSJK = 12;
    bool DrawG1 = false;
    int16_t LStyleG1 = 0;
    int16_t LThickG1 = 0;
    int16_t LColorG1 = 0;
    bool DrawMonthLine = false;
    int16_t LStyleMonthLine = 0;
    int16_t LThickMonthLine = 0;
    int16_t LColorMonthLine = 0;
    // Month lines every LPitchG2 months, on month LStartG2 of the cycle.
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    // 0 daily, 1 daily without the day's own rain, 2 hourly.
    int16_t PracticalFormulaType = 0;
    bool BarWidthUserCheck = false;
    double BarWidthUser = 1.0;
    // Days whose rain bar is not drawn.
    ColDate LstDateUndraw;
    int32_t DrawFigFromDateStd = 1;
    double BeginDateInBeforeExec = NoDate;
    double EndDateInBeforeExec = NoDate;
    double BeginDateInAfterExec = NoDate;
    double EndDateInAfterExec = NoDate;
    // 1: the effective rainfall is found by trial from RainDataName; 0: the
    // prepared series EffectRainDataName is used.
    int32_t CalcEffectRainClass = 1;
    // A water level's change: 0 from the previous day, 1 from the period's highest level.
    int32_t WaterLvDiffJudgment = 0;
    // The two lines of the information block.
    QString AnalyzeDataName;
    QString AnalyzeRainName;
    QString EffectRainDataName;
    QString RainDataName;
    // True: the judgement's effective rainfall leaves out the day's own rain.
    bool HasIncludedTodayData = false;
    double AlphaTrialBegin = 0.8;
    double AlphaTrialEnd = 0.95;
    double AlphaTrialInc = 0.01;
    int16_t NTrialBegin = 5;
    int16_t NTrialEnd = 30;
    int16_t NTrialInc = 5;
    // 0 water-level gauge, 1 extensometer, 3 multi-layer movement gauge.
    int32_t FluctuationDataType = 1;
    QString FluctuationDataName;
    double DepthForJudge = 0.0;
    // A day whose change reaches this is a displacement day.
    double FluctuationForJudge = 0.1;
    // Extensometer: 0 a positive change counts, 1 a negative one.
    int32_t ExpandCalcClass = 0;
    double dblSignificanceLevel = 0.0;
    // The trial tables, the chosen trial and the two thresholds are kept and stored.
    bool blnKeepTrialInfoFlg = false;
    int32_t lngTrialAlphaSelectedIndex = -1;
    int32_t lngTrialNSelectedIndex = -1;
    bool blnUseEffectRainZeroFlg = true;
    QString Title = QStringLiteral("しきい実効雨量");
    CFontParam TiFont = TitleFont();
    CFontParam DeFont;
    // The threshold effective rainfall before and after the works (mm).
    int32_t lngBeforeExecRainFall = 0;
    int32_t lngAfterExecRainFall = 0;
    // Paper x of the ends of the two threshold lines, written by every drawing.
    double dblDrawBeforeExecStartPos = 0.0;
    double dblDrawBeforeExecEndPos = 0.0;
    double dblDrawAfterExecStartPos = 0.0;
    double dblDrawAfterExecEndPos = 0.0;

private:
    static CFontParam TitleFont()
    {
        CFontParam font;
        font.Size = 5.0;
        return font;
    }
};
