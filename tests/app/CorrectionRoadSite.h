#pragma once

// The inclinometer that the correction dialog's road tests open: K-1, three
// surveys a week apart of eight rows every 0.5 m, leaning more at depth.

#include "WindowDriving.h"

#include "files/KindRegistry.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <gtest/gtest.h>

inline void AddCorrectionRoadGauge()
{
    const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("K-1"));
    ASSERT_GE(index, 0);
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    record.Header.DrillDepth = 4;
    record.Header.DecimalDigits = 3;
    for (int s = 0; s < 3; ++s) {
        InclinoSurvey survey;
        survey.SurveyDate = Day(2023, 6, 1 + 7 * s);
        InclinoModule::ResizeSurveyRows(survey, 8);
        for (int r = 0; r < 8; ++r) {
            const double lean = s * (7 - r) * 0.05;
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = 2.0 + lean;
            survey.X180[size_t(r)] = -2.0 + lean;
            survey.Y0[size_t(r)] = 1.0 + lean / 2;
            survey.Y180[size_t(r)] = -1.0 + lean / 2;
        }
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = 3;
    record.Loaded = true;
}
