/*
 * Keeps surveys in plain vectors and serves them through DepthGridTarget. A survey is chosen by an
 * index from 0; Rows lends out pointers to its row count and columns, and Resize grows or trims
 * it. Those pointers lead into the survey object, so they do not outlast a change that moves the
 * surveys vector's elements.
 */
#pragma once

// Borehole surveys held in memory for the depth sheet and the depth-grid
// dialog: `cols` columns (the depth first), trimmed as the stores trim them.

#include "common/Values.h"
#include "site/entry/DepthGridLayout.h"
#include "site/entry/DepthGridTarget.h"

#include <algorithm>
#include <array>
#include <vector>

struct FakeDepthSurvey {
    // At most DepthSheetShape::MaxCols columns, since the array of columns has that fixed length.
    explicit FakeDepthSurvey(int32_t columns = 2) : cols(columns) {}

    // Depth r + 1 and readings 10 (r + 1) + column in every row.
    static FakeDepthSurvey Filled(int32_t columns, int32_t rows)
    {
        FakeDepthSurvey s(columns);
        s.Resize(rows);
        // With three columns the first row is 1, 11, 12 and the second 2, 21, 22, so a value tells
        // where it came from.
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c)
                s.columns[size_t(c)][size_t(r)] = c == 0 ? r + 1 : 10 * (r + 1) + c;
        return s;
    }

    DepthSurveyRows Rows()
    {
        DepthSurveyRows rows;
        rows.RowCount = &rowCount;
        for (int32_t c = 0; c < cols; ++c)
            rows.Columns[size_t(c)] = &columns[size_t(c)];
        return rows;
    }
    // Growing adds missing values. Otherwise n is not the new size: only empty rows at the end go.
    // Five rows with the last two empty become three even for Resize(0).
    void Resize(int32_t n)
    {
        if (n > rowCount) {
            for (int32_t c = 0; c < cols; ++c)
                columns[size_t(c)].resize(size_t(n) + 1, MissingValue);
            rowCount = int16_t(n);
            return;
        }
        auto empty = [this](int32_t r) {
            for (int32_t c = 0; c < cols; ++c)
                if (columns[size_t(c)][size_t(r)] != MissingValue)
                    return false;
            return true;
        };
        while (rowCount > 0 && empty(rowCount - 1))
            --rowCount;
        // One spare row stays behind the counted ones, so three rows give vectors of four; with no
        // rows the vectors are empty.
        for (int32_t c = 0; c < cols; ++c)
            columns[size_t(c)].resize(rowCount > 0 ? size_t(rowCount) + 1 : 0, MissingValue);
    }

    int32_t cols;
    int16_t rowCount = 0;
    std::array<std::vector<double>, DepthSheetShape::MaxCols> columns;
};

class FakeDepthTarget final : public DepthGridTarget {
public:
    int32_t SurveyCount() override { return int32_t(surveys.size()); }
    int32_t CurrentSurvey() override { return current < int32_t(surveys.size()) ? current : -1; }
    DepthSurveyRows Rows(int32_t i) override
    {
        return i >= 0 && i < SurveyCount() ? surveys[size_t(i)].Rows() : DepthSurveyRows{};
    }
    void Resize(int32_t i, int32_t n) override
    {
        if (i >= 0 && i < SurveyCount())
            surveys[size_t(i)].Resize(n);
    }
    void MarkModified() override { ++marks; }
    double DrillDepth() override { return drillDepth; }
    void LayDepths(int32_t first, int32_t last, const std::vector<double>& depths) override
    {
        // The range is clipped to the surveys that exist. Apply may resize while it holds the
        // rows, which works because they point to the vectors and not to their elements.
        for (int32_t i = std::max(first, 0); i <= last && i < SurveyCount(); ++i)
            DepthGridLayout::Apply(Rows(i), [this, i](int32_t n) { Resize(i, n); }, depths);
    }

    std::vector<FakeDepthSurvey> surveys;
    int32_t current = 0;
    int marks = 0;
    double drillDepth = 10.0;
};
