#pragma once

#include "common/Values.h"
#include "reports/pipestrain/CDistFluctuationRptRow.h"

#include <cstdint>
#include <memory>
#include <vector>

// One page of the depth-wise fluctuation list: its dates (one per date
// column, at most six), its rows and the gauge direction it shows (1 one
// direction, 2 X, 3 Y; 0 until set).
class CDistFluctuationRptPage {
public:
    void AddDate(double datevalue) { dates_.push_back(datevalue); }
    int16_t datecount() const { return int16_t(dates_.size()); }
    // The date at `position` (1 to datecount); NoDate for any other.
    double ADate(int32_t position) const
    {
        return position >= 1 && size_t(position) <= dates_.size() ? dates_[size_t(position - 1)] : NoDate;
    }

    void AddRow(std::unique_ptr<CDistFluctuationRptRow> aRow) { rows_.push_back(std::move(aRow)); }
    int32_t count() const { return int32_t(rows_.size()); }
    // The row at `position` (1 to count); nullptr for any other.
    const CDistFluctuationRptRow* Row(int32_t position) const
    {
        return position >= 1 && size_t(position) <= rows_.size() ? rows_[size_t(position - 1)].get() : nullptr;
    }

    bool IsFirstPage() const { return isFirstPage_; }
    void SetIsFirstPage(bool first) { isFirstPage_ = first; }
    int32_t GuageDirection() const { return direction_; }
    void SetGuageDirection(int32_t direction) { direction_ = direction; }

private:
    std::vector<double> dates_;
    std::vector<std::unique_ptr<CDistFluctuationRptRow>> rows_;
    bool isFirstPage_ = false;
    int32_t direction_ = 0;
};
