#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// One survey of a depth instrument as flat arrays bounded once: its rows
// (those with a depth cell), each reading column with the rows it can give,
// its coefficient, and the depth index a walk over its rows asks. A walk
// takes the view of each survey once and then reads rows by position, never
// going back to the record per cell. The survey must outlive the view and
// stay unchanged while it is used. An absent survey has no rows, no cells
// and a missing coefficient.
namespace DepthCalc {

template <size_t Columns>
class DepthSurveyRows {
public:
    DepthSurveyRows() = default;

    DepthSurveyRows(const std::vector<double>& depth, int32_t rows, const std::array<const std::vector<double>*, Columns>& cells,
                    double coefficient, DepthRowIndex::Match match)
        : depthColumn_(&depth),
          depth_(depth.data()),
          rows_(std::clamp<int32_t>(rows, 0, int32_t(std::min<size_t>(depth.size(), INT16_MAX)))),
          coefficient_(coefficient),
          match_(match)
    {
        fullRows_ = rows_;
        for (size_t c = 0; c < Columns; ++c) {
            cells_[c] = cells[c]->data();
            cellRows_[c] = int32_t(std::min<size_t>(size_t(rows_), cells[c]->size()));
            fullRows_ = std::min(fullRows_, cellRows_[c]);
        }
    }

    bool Held() const { return depthColumn_ != nullptr; }
    int32_t Rows() const { return rows_; }
    double Coefficient() const { return coefficient_; }

    double DepthAt(int32_t row) const { return row >= 0 && row < rows_ ? depth_[row] : MissingValue; }
    // The depths of rows 0 .. Rows() - 1.
    const double* Depths() const { return depth_; }

    // The value of column slot `c` at a row; missing for a row the column
    // does not hold and for a stored infinity or NaN, which is no reading.
    double Cell(int32_t row, size_t c) const
    {
        if (row < 0 || row >= cellRows_[c])
            return MissingValue;
        const double v = cells_[c][row];
        return std::isfinite(v) ? v : MissingValue;
    }

    // Asked for every row of every walk: the common case, a row every column
    // holds, is inlined into the walk.
    [[gnu::always_inline]] std::array<double, Columns> Cells(int32_t row) const
    {
        if (row < 0 || row >= fullRows_) [[unlikely]]
            return CellsOfShortColumns(row);
        std::array<double, Columns> v;
        for (size_t c = 0; c < Columns; ++c)
            v[c] = std::isfinite(cells_[c][row]) ? cells_[c][row] : MissingValue;
        return v;
    }

    // The depth index (see DepthRowIndex): the first row whose depth matches,
    // as the store's look-up answers it. Built on the first call; a walk
    // takes it once and asks it row after row.
    const DepthRowIndex& Index() const
    {
        if (!indexed_)
            BuildIndex();
        return index_;
    }

    // Index().FindNear: the first matching row, trying row `guess` first.
    int32_t FindRow(double depth, int32_t guess) const
    {
        return AtPosition(depth, guess) ? guess : Index().FindNear(depth, guess);
    }

    // Index().FindOwn: the first row matching row `row`'s own depth.
    int32_t OwnRow(int32_t row) const { return row >= 0 && row < positionalRows_ ? row : Index().FindOwn(row); }

    // Rows 0 .. n - 1 are the first match of their own depths: the reader
    // counts them against another survey's index (DepthRowIndex::AlignedRows),
    // so that look-ups of those depths need no index of this survey.
    void SetPositionalRows(int32_t n) { positionalRows_ = std::clamp(n, 0, rows_); }
    int32_t PositionalRows() const { return positionalRows_; }

    // Whether row `guess` answers a look-up of `depth` without the index.
    bool AtPosition(double depth, int32_t guess) const
    {
        return guess >= 0 && guess < positionalRows_ && depth_[guess] == depth;
    }

    bool Indexed() const { return indexed_; }

    // `tilt()`, the family's profile tilt of axis 0 (X) or 1 (Y) at a row,
    // worked out once per row and axis for the view's life: a base survey
    // walked against every target of a pass rounds its tilts once.
    template <class Tilt>
    double KeptTilt(int32_t row, size_t axis, Tilt tilt) const
    {
        if (row < 0 || row >= rows_ || axis > 1)
            return tilt();
        std::vector<double>& kept = tilts_[axis];
        std::vector<char>& known = tiltKnown_[axis];
        if (known.empty()) {
            kept.assign(size_t(rows_), 0.0);
            known.assign(size_t(rows_), 0);
        }
        if (!known[size_t(row)]) {
            kept[size_t(row)] = tilt();
            known[size_t(row)] = 1;
        }
        return kept[size_t(row)];
    }

    void BuildIndex() const
    {
        if (depthColumn_ != nullptr)
            index_.Build(*depthColumn_, rows_, match_);
        indexed_ = true;
    }

private:
    std::array<double, Columns> CellsOfShortColumns(int32_t row) const
    {
        std::array<double, Columns> v;
        for (size_t c = 0; c < Columns; ++c)
            v[c] = Cell(row, c);
        return v;
    }

    const std::vector<double>* depthColumn_ = nullptr;
    const double* depth_ = nullptr;
    int32_t rows_ = 0;
    std::array<const double*, Columns> cells_{};
    std::array<int32_t, Columns> cellRows_{};
    // The rows every column holds.
    int32_t fullRows_ = 0;
    int32_t positionalRows_ = 0;
    double coefficient_ = MissingValue;
    DepthRowIndex::Match match_ = DepthRowIndex::Match::WithinTolerance;
    // Built on first use: a view read only by position never pays for it.
    mutable bool indexed_ = false;
    mutable DepthRowIndex index_;
    mutable std::array<std::vector<double>, 2> tilts_;
    mutable std::array<std::vector<char>, 2> tiltKnown_;
};

} // namespace DepthCalc
