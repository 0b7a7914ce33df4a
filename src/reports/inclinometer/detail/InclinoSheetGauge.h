#pragma once

#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "reports/inclinometer/InclinoRptModule.h"

#include <algorithm>

// What the printed inclinometer sheet and its workbook both read of the
// computed table and its inclinometer: the surveys they hold, the survey
// dates, the readings' decimals and the base date's text.
class InclinoSheetGauge {
public:
    InclinoSheetGauge(const InclinoRptModule::InclinoCalcSheetTable& t, const InclinoGaugeRecord& gauge)
        : t_(t), gauge_(gauge),
          readingDecimals_(gauge.Header.DecimalDigits >= 0 ? gauge.Header.DecimalDigits
                                                           : InstModule::GetDefaultDecimalDigits(KindInclino)),
          baseText_(InclinoRptModule::SheetDateText(SurveyDate(t.BaseIndex), gauge.InputInterval))
    {
    }
    int32_t Surveys() const
    {
        return std::min<int32_t>({t_.Count, int32_t(t_.Records.size()), int32_t(gauge_.Surveys.size()),
                                  gauge_.SurveyCount});
    }
    double SurveyDate(int32_t i) const
    {
        return i >= 0 && i < Surveys() ? gauge_.Surveys[size_t(i)].SurveyDate : NoDate;
    }
    const InclinoRptModule::InclinoCalcSheetTable& Table() const { return t_; }
    const InclinoGaugeRecord& Gauge() const { return gauge_; }
    int16_t ReadingDecimals() const { return int16_t(readingDecimals_); }
    const QString& BaseText() const { return baseText_; }

private:
    const InclinoRptModule::InclinoCalcSheetTable& t_;
    const InclinoGaugeRecord& gauge_;
    const int32_t readingDecimals_;
    const QString baseText_;
};
