#pragma once

// The survey-date grid of a depth-profile figure's settings, as the tests of
// each kind's dialog read and click it.

#include "GridTyping.h"

#include "document/depthprofile/DepthProfileCtlForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QTableView>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace DepthProfileCtlGrid {

using GridTyping::CellText;

inline void ClickCell(SpreadGrid& grid, int32_t row, int32_t col)
{
    auto* view = grid.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // No events run here: a sub-dialog's actions may be waiting for the click.
    grid.ShowCell(col, row, 3);
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The rows whose cell of the column reads `text`.
inline std::vector<int32_t> RowsReading(const SpreadGrid& grid, int32_t col, const QString& text)
{
    std::vector<int32_t> rows;
    for (int32_t r = 1; r <= grid.MaxRows(); ++r) {
        if (CellText(grid, r, col) == text)
            rows.push_back(r);
    }
    return rows;
}

inline std::vector<int32_t> DrawnRows(const SpreadGrid& grid)
{
    return RowsReading(grid, DepthProfileCtlForm::DrawColumn, QStringLiteral("1"));
}

inline std::vector<int32_t> MarkedRows(const SpreadGrid& grid)
{
    return RowsReading(grid, DepthProfileCtlForm::ReferenceColumn, QStringLiteral("○"));
}

} // namespace DepthProfileCtlGrid
