#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>

// Every input of one drainage-works judgement: the trial ranges of the decay
// coefficient and the accumulated days, the rain data, the monitored gauge
// with its threshold, and the periods before and after the works (both ends
// inclusive). The threshold effective-rainfall figure carries these values;
// the calculation reads them at the moment each step runs.
struct WaterExclusionSettings {
    double AlphaTrialBegin = 0.5;
    double AlphaTrialEnd = 0.9;
    double AlphaTrialInc = 0.1;
    int16_t NTrialBegin = 1;
    int16_t NTrialEnd = 30;
    int16_t NTrialInc = 1;
    // 1: effective rainfall computed here per trial; otherwise one prepared series.
    int32_t CalcEffectRainClass = 1;
    QString RainDataName;
    QString EffectRainDataName;
    // True: the day's own rain is left out of its effective rainfall.
    bool HasIncludedTodayData = false;
    QString FluctuationDataName;
    double FluctuationForJudge = 0.0;
    double DepthForJudge = 0.0;
    // Extensometer: 1 a negative change is a displacement, otherwise a positive one.
    int32_t ExpandCalcClass = 0;
    double BeginDateInBeforeExec = NoDate;
    double EndDateInBeforeExec = NoDate;
    double BeginDateInAfterExec = NoDate;
    double EndDateInAfterExec = NoDate;
};
