#pragma once

#include "print/LayoutForm.h"

#include <cstdint>

// The layout-only bands of the depth-wise fluctuation list, each made afresh
// from its design on construction (loading a band) and never shown: the
// header band of the first page, the column header band of every page and one
// depth row. Positions in twips from the band's top left.

// "深度別変動量一覧表": title, page text, site, survey line and block.
class PDistFluctuationHeaderForm {
public:
    PDistFluctuationHeaderForm();
    LayoutForm& Form() { return form_; }
    int32_t EndLineY() const { return 1380; }

private:
    LayoutForm form_;
};

// Hole, base date, period, elevation, drilled depth, direction and page text
// over the column heads of the depth, six dates and the remarks.
class PDistFluctuationTopForm {
public:
    // Loaded: the six date and time labels empty.
    PDistFluctuationTopForm();
    LayoutForm& Form() { return form_; }
    int32_t EndLineY() const { return 1380; }

    // True hides the page text.
    bool IsFirstPage() const { return !pageVisible_; }
    void SetIsFirstPage(bool first) { pageVisible_ = !first; }
    bool PageVisible() const { return pageVisible_; }
    // 0 (daily readings): each date alone, lower in its cell, the time labels
    // disabled; any other value: date over time.
    int32_t DateTimeType() const { return dateTimeType_; }
    void SetDateTimeType(int32_t type);
    // 1 no direction caption, 2 "X方向", 3 "Y方向"; any other value is only kept.
    int32_t GuageDirection() const { return direction_; }
    void SetGuageDirection(int32_t direction);

private:
    LayoutForm form_;
    bool pageVisible_ = true;
    int32_t dateTimeType_ = 0;
    int32_t direction_ = 0;
};

// One depth row: depth, six values and the depth option's comment; the top
// line shows on a page's first row, the bottom line is thick on its last.
class PDistFluctuationRowForm {
public:
    PDistFluctuationRowForm();
    LayoutForm& Form() { return form_; }
    int32_t EndLineY() const { return 240; }

    bool isTopRow();
    void SetIsTopRow(bool top);
    bool isBottomRow();
    void SetIsBottomRow(bool bottom);

private:
    LayoutForm form_;
};
