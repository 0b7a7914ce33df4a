#pragma once

// An inclinometer and a two-direction pipe strain gauge beside it, made as
// the program makes its instruments, each survey with five rows 1 m apart
// whose readings are the same at every depth.

#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>

// What survey k reads at each depth: the inclinometer's 0 readings, the
// strain gauge's N readings; the 180 and R readings are 0.
struct BoreholePairSurvey {
    double date;
    double x0;
    double y0;
    double xn;
    double yn;
};

inline void AddBoreholePair(const QString& inclinometer, const QString& strainGauge, int surveys,
                            const std::function<BoreholePairSurvey(int k)>& survey)
{
    const int32_t b = KindRegistry::Find(KindInclino)->New(inclinometer);
    const int32_t p = KindRegistry::Find(KindDist)->New(strainGauge);
    ASSERT_TRUE(b >= 0 && p >= 0);
    InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
    DistGaugeRecord& dist = DistModule::DistGauges[size_t(p)];
    dist.GaugeLayout = 1;
    for (int k = 0; k < surveys; ++k) {
        const BoreholePairSurvey s = survey(k);
        InclinoSurvey a;
        a.SurveyDate = s.date;
        InclinoModule::ResizeSurveyRows(a, 5);
        DistSurvey d;
        d.SurveyDate = s.date;
        DistModule::SizeSurveyRows(d, 5, false);
        for (size_t r = 0; r < 5; ++r) {
            a.Depth[r] = d.Depth[r] = double(r + 1);
            a.X0[r] = s.x0;
            a.Y0[r] = s.y0;
            a.X180[r] = a.Y180[r] = 0.0;
            d.XN[r] = s.xn;
            d.YN[r] = s.yn;
            d.XR[r] = d.YR[r] = 0.0;
        }
        inclino.Surveys.push_back(a);
        dist.Surveys.push_back(d);
    }
    inclino.SurveyCount = dist.SurveyCount = surveys;
    inclino.Loaded = dist.Loaded = true;
}
