/*
 * Computes the shared work table for the selected gauge and turns its numbers into the texts that
 * the printed sheet and the workbook show. Compute has to succeed first: it borrows the gauge and
 * the table by pointer, limits the print range, builds the page plan and links each survey to the
 * one printed before it. After that, RowText serves the cells, and the other text methods serve
 * the headings and header fields. The gauge's value mode decides which of two table columns counts
 * as stored and which as derived, so titles, note and cells all ask StoresCumulative.
 */
#include "reports/multilayer/detail/StratumSheetSource.h"

#include "common/Values.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"

#include <algorithm>

using StratumRptModule::StratumSheetRow;

const std::vector<StratumSheetSource::RowField>& StratumSheetSource::RowFields()
{
    static const std::vector<RowField> fields{
        {QStringLiteral("strSindo"), Column::Depth, false},
        {QStringLiteral("strValue"), Column::Stored, false},
        {QStringLiteral("strLastValue"), Column::LastCumulative, false},
        {QStringLiteral("strRuiseki"), Column::Other, false},
        {QStringLiteral("strKijun"), Column::Base, true},
        {QStringLiteral("strDelta"), Column::Elongation, true},
        {QStringLiteral("strDepthDelta"), Column::Interval, true},
        {QStringLiteral("strDepthRuiseki"), Column::Accumulation, true},
    };
    return fields;
}

bool StratumSheetSource::Compute()
{
    // CalcSheet reports no failure and does nothing for an unknown gauge, so the gauge is looked
    // up again here and the table emptied if that fails.
    StratumRptModule::CalcSheet();
    const int32_t index = StratumModule::FindStratumGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= StratumModule::StratumRecords.size()) {
        StratumRptModule::ClearCalcSheet();
        return false;
    }
    gauge_ = &StratumModule::StratumRecords[size_t(index)];
    table_ = &StratumRptModule::SheetTable();
    water_ = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    // The smallest of the four counts bounds every survey index, so an index below surveys_ is
    // valid in both the table's rows and the gauge's surveys.
    surveys_ = std::min<int32_t>({table_->Count, int32_t(table_->Rows.size()), int32_t(gauge_->Surveys.size()),
                                  gauge_->SurveyCount});
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    // With 10 surveys, a range of -1 to 12 becomes 0 to 9. With no surveys, last is -1 and the
    // loop below does not run.
    const int32_t first = std::max(h.StartIndex, 0), last = std::min(h.EndIndex, surveys_ - 1);
    plan_ = DepthSheetFrame::Plan::Of(FirstPageRows, OtherPageRows, first, last, [&](int32_t i) {
        const StratumSheetRow& d = table_->Rows[size_t(i)];
        return d.Selected == -1 ? d.RowCount : 0;
    });
    // Surveys that do not print are passed over as predecessors. For a range of 2 to 5 with survey
    // 3 unticked and rows in the others, the entries for 2, 3, 4 and 5 are 0, 2, 2 and 4.
    previous_.assign(size_t(std::max(surveys_, 0)), 0);
    int32_t previous = 0;
    for (int32_t i = first; i <= last; ++i) {
        previous_[size_t(i)] = previous;
        if (plan_.Rows(i) > 0)
            previous = i;
    }
    return true;
}

bool StratumSheetSource::StoresCumulative() const
{
    return gauge_->Header.ValueMode != 0;
}

double StratumSheetSource::SurveyDate(int32_t survey) const
{
    // The range check comes first, so a base index of -1 gives NoDate without touching the gauge.
    return survey >= 0 && survey < surveys_ ? gauge_->Surveys[size_t(survey)].SurveyDate : NoDate;
}

QString StratumSheetSource::SurveyDateText(int32_t survey) const
{
    return DepthSheetFrame::SheetDateText(SurveyDate(survey), 0);
}

QString StratumSheetSource::PeriodText() const
{
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    return SurveyDateText(h.StartIndex) + QStringLiteral("～") + SurveyDateText(h.EndIndex);
}

QString StratumSheetSource::BaseDateText() const
{
    return SurveyDateText(table_->BaseIndex);
}

QString StratumSheetSource::ObservedText(int32_t survey) const
{
    return SurveyDateText(survey) + (IsBase(survey) ? QStringLiteral("(基準日)") : QString());
}

QString StratumSheetSource::RemarkOf(int32_t survey) const
{
    return survey >= 0 && survey < surveys_ ? gauge_->Surveys[size_t(survey)].Remark : QString();
}

QString StratumSheetSource::WaterText(int32_t survey) const
{
    return DepthSheetFrame::WaterLevelText(water_, SurveyDate(survey), 0);
}

QString StratumSheetSource::ElevationText() const
{
    return DepthSheetFrame::NumberText(PrintModule::SheetPrintHeader.Hyoukou, 4, 3);
}

QString StratumSheetSource::DrillDepthText() const
{
    return DepthSheetFrame::NumberText(gauge_->Header.DrillDepth, 4, 2);
}

QString StratumSheetSource::ValueTitle(int element) const
{
    // Element 0 heads the Stored column and any other element the Other column; the choice must
    // match the one RowText makes for the cells.
    if (element == 0)
        return StoresCumulative() ? QStringLiteral("観測累積値") : QStringLiteral("観測前回差");
    return StoresCumulative() ? QStringLiteral("前回差") : QStringLiteral("累積値");
}

QString StratumSheetSource::ExplainText() const
{
    return StoresCumulative() ? QStringLiteral("※前回差…前回の観測値との差分。基準値…基準日の累積値。")
                              : QStringLiteral("※累積値…観測初日からの観測値(前回差)を累積した値。基準値…基準日の累積値。");
}

double StratumSheetSource::LastCumulative(int32_t survey, int32_t row)
{
    // The row is not checked here; RowText has already held it below the survey's RowCount.
    const int32_t p = survey >= 0 && survey < surveys_ ? previous_[size_t(survey)] : -1;
    if (p < 0 || p >= surveys_)
        return MissingValue;
    const StratumSheetRow& before = table_->Rows[size_t(p)];
    const double depth = table_->Rows[size_t(survey)].Depth[size_t(row)];
    if (rowsOf_ != p) {
        // A survey's pages ask for every one of its rows: one look-up table per previous survey.
        rowOfDepth_.clear();
        // try_emplace keeps the first row of a repeated depth: depths 1.0, 1.0, 2.0 map to rows 0
        // and 2.
        for (int32_t r = 0; r < before.RowCount; ++r)
            rowOfDepth_.try_emplace(before.Depth[size_t(r)], r);
        rowsOf_ = p;
    }
    const auto it = rowOfDepth_.find(depth);
    return it == rowOfDepth_.end() ? MissingValue : before.Cumulative[size_t(it->second)];
}

QString StratumSheetSource::RowText(int32_t survey, Column column, int32_t row)
{
    if (survey < 0 || survey >= surveys_)
        return {};
    const StratumSheetRow& d = table_->Rows[size_t(survey)];
    if (row < 0 || row >= d.RowCount)
        return {};
    const bool cumulative = StoresCumulative();
    // Reads without a bounds check, relying on the row test above and on every column holding
    // RowCount values.
    const auto at = [&](const std::vector<double>& values) { return values[size_t(row)]; };
    double value = MissingValue;
    switch (column) {
    case Column::Depth: return DepthSheetFrame::NumberText(at(d.Depth), 3, 2);
    case Column::Stored: value = at(cumulative ? d.StoredCumulative : d.StoredIncrement); break;
    case Column::LastCumulative: value = LastCumulative(survey, row); break;
    case Column::Other: value = at(cumulative ? d.Difference : d.Cumulative); break;
    case Column::Base: value = at(d.BaseValue); break;
    case Column::Elongation: value = at(d.Elongation); break;
    case Column::Interval: value = at(d.IntervalElongation); break;
    case Column::Accumulation: value = at(d.DepthAccumulation); break;
    }
    return DepthSheetFrame::NumberText(value, 5, 1);
}
