#pragma once

#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/DistRptModule.h"

#include <QString>

#include <cstdint>
#include <vector>

struct DistGaugeRecord;

// What the printed pipe strain sheets and their workbooks read: the computed
// work table of the selected gauge, the gauge, its hole water level and the
// texts that both outputs show alike.
class DistSheetSource {
public:
    // One row column of the sheet: its field or key, the value it shows and
    // whether it compares with the base survey (blank on the base's pages).
    struct RowField {
        QString name;
        std::vector<double> DistRptModule::DistSheetDate::*column;
        int16_t decimals;
        int16_t width;
        bool comparison;
    };

    // Computes the table; false (and the table erased) when the gauge is not there.
    bool Compute();

    const DistGaugeRecord& Gauge() const { return *gauge_; }
    const DistRptModule::DistSheetTable& Table() const { return table_; }
    // The surveys of the print range that print, by their rows.
    DepthSheetFrame::Plan Plan(int32_t firstRows, int32_t otherRows) const;
    bool IsBase(int32_t survey) const { return survey == table_.BaseIndex; }

    QString SurveyDateText(int32_t survey) const;
    // The print range: first date " ～ " last date.
    QString PeriodText() const;
    // The base date, with its time for timed input when `withTime`.
    QString BaseDateText(bool withTime) const;
    QString RemarkOf(int32_t survey) const;
    QString CoefficientText(int32_t survey) const;
    QString WaterText(int32_t survey, int16_t width) const;

    // The row columns in the order of the sheet.
    std::vector<RowField> RowFields(bool twoDirections, bool printInputValues) const;
    // Row `row` of the survey in a column; empty past its rows.
    QString RowText(int32_t survey, const RowField& field, int32_t row) const;

private:
    double SurveyDate(int32_t survey) const;

    const DistGaugeRecord* gauge_ = nullptr;
    DistRptModule::DistSheetTable table_;
    int32_t water_ = -1;
    int32_t surveys_ = 0;
};
