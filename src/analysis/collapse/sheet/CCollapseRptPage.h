#pragma once

#include "analysis/collapse/sheet/CCollapseRptRow.h"

#include <QString>

#include <cstdint>
#include <vector>

// One page of the failure-prediction sheet: its rows in order, addressed by
// 1-based position, and the displacement unit of a page built from the
// calculation start ("mm"; empty on a deciding page).
class CCollapseRptPage {
public:
    int16_t count() const { return int16_t(rows_.size()); }
    // Appends at the end; the key is accepted and not used.
    void Add(const CCollapseRptRow& aItem, const QString& Key = {})
    {
        (void)Key;
        rows_.push_back(aItem);
    }
    // Appends a row of construction values and answers it, to be filled in place.
    CCollapseRptRow& Append() { return rows_.emplace_back(); }
    // Removes the row at `Index` (1 to count); nothing for any other.
    void Remove(int16_t Index)
    {
        if (Index >= 1 && size_t(Index) <= rows_.size())
            rows_.erase(rows_.begin() + (Index - 1));
    }
    // The row at `Index` (1 to count); a position outside throws std::out_of_range.
    const CCollapseRptRow& Item(int16_t Index) const { return rows_.at(size_t(Index - 1)); }
    CCollapseRptRow& Item(int16_t Index) { return rows_.at(size_t(Index - 1)); }
    void Clear() { rows_.clear(); }
    void Reserve(int32_t rows) { rows_.reserve(size_t(rows)); }

    const QString& UnitHeni() const { return unitHeni_; }
    void SetUnitHeni(const QString& unit) { unitHeni_ = unit; }

private:
    std::vector<CCollapseRptRow> rows_;
    QString unitHeni_;
};
