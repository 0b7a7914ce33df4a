/*
 * Overrides each call of the scan's view to store its arguments in public members, which are read
 * directly or through Text and Heads. Cell texts and cell colours are keyed by column first, then
 * row. Counters and message lists only grow, so two scans run on one view add up. onYield runs
 * inside LetEventsRun and so can act in the middle of a scan.
 */
#pragma once

// A scan view that keeps what the condition scan showed: the grid cells and
// their colours, the active cell, hidden columns, labels, progress and the
// messages, with a hook on each yield to the event loop.

#include "analysis/regression/scan/ARWScanView.h"

#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <utility>

class RecordingScanView : public ARWScanView {
public:
    using Cell = std::pair<int32_t, int32_t>; // col, row

    void SetGridSize(int32_t c, int32_t r) override
    {
        cols = c;
        rows = r;
    }
    void SetCellText(int32_t col, int32_t row, const QString& text) override { cells[{col, row}] = text; }
    void ClearCells(int32_t col, int32_t row, int32_t col2, int32_t row2) override
    {
        // Both corners belong to the cleared block. erase returns the next element, which keeps
        // the loop valid while cells are removed.
        for (auto it = cells.begin(); it != cells.end();) {
            const auto [c, r] = it->first;
            it = c >= col && c <= col2 && r >= row && r <= row2 ? cells.erase(it) : std::next(it);
        }
    }
    void SetAllCellsBackColor(const QColor& colour) override
    {
        // Forgetting the single colours means that an entry in colours was painted after the last
        // overall colour.
        colours.clear();
        allColour = colour;
    }
    void SetCellBackColor(int32_t col, int32_t row, const QColor& colour) override { colours[{col, row}] = colour; }
    void SetActiveCell(int32_t col, int32_t row) override { active = {col, row}; }
    void SetColumnHidden(int32_t col, bool hidden) override
    {
        if (hidden)
            hiddenCols.insert(col);
        else
            hiddenCols.erase(col);
    }
    void SetPatternLabel(const QString& text) override { label = text; }
    void SetProgress(int value, bool visible) override
    {
        progress = value;
        progressVisible = visible;
    }
    void ShowBestResult() override { ++bestShown; }
    void ShowStopMessage(const QString& text) override { messages << text; }
    void ShowCalcFault(const QString& text) override { faults << text; }
    void LetEventsRun() override
    {
        ++yields;
        if (onYield)
            onYield();
    }

    QString Text(int32_t col, int32_t row) const
    {
        // A cell never written and a cell written with an empty text both come back empty.
        const auto it = cells.find({col, row});
        return it == cells.end() ? QString() : it->second;
    }
    QStringList Heads() const
    {
        QStringList heads;
        // Column 0 is left out and column cols is included: with cols = 3 the heads are those of
        // columns 1, 2 and 3.
        for (int32_t c = 1; c <= cols; ++c)
            heads << Text(c, 0);
        return heads;
    }

    int32_t cols = 0, rows = 0;
    std::map<Cell, QString> cells;
    std::map<Cell, QColor> colours;
    QColor allColour;
    Cell active{0, 0};
    std::set<int32_t> hiddenCols;
    QString label;
    int progress = -1;
    bool progressVisible = false;
    int bestShown = 0;
    QStringList messages;
    QStringList faults;
    int yields = 0;
    std::function<void()> onYield;
};
