#pragma once

// Surveys of a one-inclinometer store for the correction model's tests.

#include "common/Values.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"

#include <gtest/gtest.h>

#include <vector>

struct SurveyColumns {
    std::vector<double> depth, x0, x180, y0, y180;
};

// A survey holding the columns as its rows, with the spare missing row behind them.
inline InclinoSurvey MakeCorrectionSurvey(double date, SurveyColumns c, double coefficient = 1.0)
{
    InclinoSurvey s;
    s.SurveyDate = date;
    s.RowCount = static_cast<int16_t>(c.depth.size());
    for (std::vector<double>* column : {&c.depth, &c.x0, &c.x180, &c.y0, &c.y180}) {
        column->resize(c.depth.size(), MissingValue);
        column->push_back(MissingValue);
    }
    s.Depth = c.depth;
    s.X0 = c.x0;
    s.X180 = c.x180;
    s.Y0 = c.y0;
    s.Y180 = c.y180;
    s.Coefficient = coefficient;
    return s;
}

// Every test starts and ends with an empty store.
class CorrectionStoreTest : public ::testing::Test {
protected:
    void SetUp() override { InclinoModule::InclinoRecords.clear(); }
    void TearDown() override { InclinoModule::InclinoRecords.clear(); }

    // Adds an inclinometer holding the surveys; returns its index.
    static int32_t AddGauge(std::vector<InclinoSurvey> surveys, int16_t usePreviousReading = 0)
    {
        InclinoGaugeRecord record;
        record.SurveyCount = static_cast<int32_t>(surveys.size());
        record.Surveys = std::move(surveys);
        record.UsePreviousReading = usePreviousReading;
        record.Loaded = true;
        InclinoModule::InclinoRecords.push_back(std::move(record));
        return static_cast<int32_t>(InclinoModule::InclinoRecords.size()) - 1;
    }
};
