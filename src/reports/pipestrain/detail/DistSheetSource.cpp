/*
 * Feeds the printed pipe strain sheets from the shared calculation table. Compute must succeed
 * first: it has DistRptModule fill the table for the gauge named by PrintItemName, then keeps a
 * copy of it, a pointer to the gauge and the matching water gauge. The other methods read only
 * that state and the print header, turning a survey index, or a survey and row, into finished
 * text. RowFields picks the columns and RowText formats one cell of a column.
 */
#include "reports/pipestrain/detail/DistSheetSource.h"

#include "common/Values.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"

#include <algorithm>

using DistRptModule::DistSheetDate;

bool DistSheetSource::Compute()
{
    DistRptModule::ComputeSheetValues();
    const int32_t index = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    // ComputeSheetValues does nothing for an unknown gauge, so the table could still hold another
    // gauge's values; it is emptied here.
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size()) {
        DistRptModule::ClearCalcSheet();
        return false;
    }
    // Points into the global gauge list, so it holds only until that list is resized or reloaded;
    // call Compute again after that.
    gauge_ = &DistModule::DistGauges[size_t(index)];
    DistRptModule::GetSheetValues(table_, true);
    water_ = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    // The smallest of the four counts bounds every index below surveys_ in both the table and the
    // gauge's survey list.
    surveys_ = std::min<int32_t>({table_.DateCount, int32_t(table_.Dates.size()), int32_t(gauge_->Surveys.size()),
                                  gauge_->SurveyCount});
    return true;
}

DepthSheetFrame::Plan DistSheetSource::Plan(int32_t firstRows, int32_t otherRows) const
{
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    // A header range of -1 to -1 becomes 0 to -1, which contains no survey.
    return DepthSheetFrame::Plan::Of(firstRows, otherRows, std::max(h.StartIndex, 0),
                                     std::min(h.EndIndex, surveys_ - 1), [&](int32_t i) {
                                         const DistSheetDate& d = table_.Dates[size_t(i)];
                                         // An unticked survey counts as 0 rows, whatever the table
                                         // holds for it.
                                         return d.PrintFlag != 0 ? d.RowCount : 0;
                                     });
}

double DistSheetSource::SurveyDate(int32_t survey) const
{
    // The range check also covers a BaseIndex of -1, so a table without a base survey gives
    // NoDate.
    return survey >= 0 && survey < surveys_ ? gauge_->Surveys[size_t(survey)].SurveyDate : NoDate;
}

QString DistSheetSource::SurveyDateText(int32_t survey) const
{
    return DepthSheetFrame::SheetDateText(SurveyDate(survey), gauge_->InputInterval);
}

QString DistSheetSource::PeriodText() const
{
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    return SurveyDateText(h.StartIndex) + QStringLiteral(" ～ ") + SurveyDateText(h.EndIndex);
}

QString DistSheetSource::BaseDateText(bool withTime) const
{
    return DepthSheetFrame::SheetDateText(SurveyDate(table_.BaseIndex), withTime ? gauge_->InputInterval : 0);
}

QString DistSheetSource::RemarkOf(int32_t survey) const
{
    // Unlike SurveyDate, this does not check the index: pass 0 to surveys_ - 1.
    return gauge_->Surveys[size_t(survey)].Remark;
}

QString DistSheetSource::CoefficientText(int32_t survey) const
{
    return DepthSheetFrame::NumberText(gauge_->Surveys[size_t(survey)].Coefficient, 3, 4);
}

QString DistSheetSource::WaterText(int32_t survey, int16_t width) const
{
    return DepthSheetFrame::WaterLevelText(water_, SurveyDate(survey), width);
}

// One axis without readings gives 5 fields; two axes with readings give 1 + 6 + 6 = 13. The last
// flag is true for columns that depend on the base survey.
std::vector<DistSheetSource::RowField> DistSheetSource::RowFields(bool two, bool printInputValues) const
{
    const bool difference = table_.Kind == 1;
    std::vector<RowField> fields{{QStringLiteral("strSindo"), &DistSheetDate::Depth, 2, 3, false}};
    const auto axis = [&](const QString& a, auto n, auto r, auto strain, auto base, auto change, auto sum, auto diff,
                          const QString& readingPrefix) {
        if (printInputValues) {
            fields.push_back({readingPrefix + QStringLiteral("N"), n, 0, 6, false});
            fields.push_back({readingPrefix + QStringLiteral("R"), r, 0, 6, false});
        }
        fields.push_back({"str" + a + "Hosei", strain, 0, 6, false});
        fields.push_back({"str" + a + "Kijun", base, 0, 6, true});
        fields.push_back({"str" + a + "DeltaM", change, 0, 6, true});
        // Both sheet kinds share this field name: kind 1 puts the difference between depths there,
        // the other the sum from the bottom.
        fields.push_back({"str" + a + "Ruiseki", difference ? diff : sum, 0, 6, true});
    };
    // With a single axis only the reading names lose the letter: strN and strR, but still
    // strXHosei.
    axis(QStringLiteral("X"), &DistSheetDate::ReadingXN, &DistSheetDate::ReadingXR, &DistSheetDate::StrainX,
         &DistSheetDate::BaseStrainX, &DistSheetDate::ChangeX, &DistSheetDate::CumulativeX, &DistSheetDate::ChangeDiffX,
         two ? QStringLiteral("strX") : QStringLiteral("str"));
    if (two)
        axis(QStringLiteral("Y"), &DistSheetDate::ReadingYN, &DistSheetDate::ReadingYR, &DistSheetDate::StrainY,
             &DistSheetDate::BaseStrainY, &DistSheetDate::ChangeY, &DistSheetDate::CumulativeY,
             &DistSheetDate::ChangeDiffY, QStringLiteral("strY"));
    return fields;
}

QString DistSheetSource::RowText(int32_t survey, const RowField& field, int32_t row) const
{
    const DistSheetDate& d = table_.Dates[size_t(survey)];
    const std::vector<double>& values = d.*field.column;
    // A row past the survey's own count gives empty text, so surveys of different depths can share
    // a layout.
    if (row < 0 || row >= d.RowCount || size_t(row) >= values.size())
        return {};
    return DepthSheetFrame::NumberText(values[size_t(row)], field.width, field.decimals);
}
