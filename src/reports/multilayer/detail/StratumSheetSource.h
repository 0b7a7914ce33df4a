#pragma once

#include "reports/DepthSheetFrame.h"
#include "reports/multilayer/StratumRptModule.h"

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

struct StratumGaugeRecord;

// What the printed multi-layer sheet and its workbook read: the computed work
// table of the selected gauge, the gauge, its hole water level, the survey
// printed before each one and the texts that both outputs show alike.
class StratumSheetSource {
public:
    // The eight columns of a row, by their field or key.
    enum class Column { Depth, Stored, LastCumulative, Other, Base, Elongation, Interval, Accumulation };
    struct RowField {
        QString name;
        Column column;
        // Blank on the base survey's pages.
        bool comparison;
    };
    static const std::vector<RowField>& RowFields();

    // Computes the table; false (and the table erased) when the gauge is not there.
    bool Compute();

    const StratumGaugeRecord& Gauge() const { return *gauge_; }
    // The surveys of the print range that print (ticked, with rows), by their rows.
    DepthSheetFrame::Plan Plan() const { return plan_; }
    bool IsBase(int32_t survey) const { return survey == table_->BaseIndex; }
    // Whether the gauge stores cumulative values (else differences to the previous reading).
    bool StoresCumulative() const;

    QString SurveyDateText(int32_t survey) const;
    // The print range: first date "～" last date.
    QString PeriodText() const;
    QString BaseDateText() const;
    // The survey's date, marked on the base survey.
    QString ObservedText(int32_t survey) const;
    QString RemarkOf(int32_t survey) const;
    QString WaterText(int32_t survey) const;
    QString ElevationText() const;
    QString DrillDepthText() const;
    // The headings of columns 2 and 4 and the note of the value mode.
    QString ValueTitle(int element) const;
    QString ExplainText() const;

    // Row `row` of the survey in a column; empty past its rows.
    QString RowText(int32_t survey, Column column, int32_t row);

    static constexpr int32_t FirstPageRows = 38;
    static constexpr int32_t OtherPageRows = 48;

private:
    double SurveyDate(int32_t survey) const;
    // Cumulative value of the survey printed before `survey` at the row's depth.
    double LastCumulative(int32_t survey, int32_t row);

    const StratumGaugeRecord* gauge_ = nullptr;
    const StratumRptModule::StratumSheetTable* table_ = nullptr;
    DepthSheetFrame::Plan plan_;
    int32_t water_ = -1;
    int32_t surveys_ = 0;
    // The survey printed before each survey of the range (survey 0 before the first).
    std::vector<int32_t> previous_;
    // The first row of each depth of the survey last asked for as a previous one.
    int32_t rowsOf_ = -1;
    std::unordered_map<double, int32_t> rowOfDepth_;
};
