#pragma once

// Driving the grids of the plot-date dialogs as a user does, and the caller's
// side of those dialogs: survey dates and figures of one instrument on a sheet
// whose settings wizard is open.

#include "WindowDriving.h"
#include "../TestFigures.h"

#include "common/ColDate.h"
#include "document/ColFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "platform/grid/SpreadGrid.h"

#include <QTableView>

#include <initializer_list>
#include <vector>

inline QTableView* GridView(QWidget& dialog, const QString& gridName)
{
    return Child<SpreadGrid>(dialog, gridName)->findChild<QTableView*>();
}

inline QPoint CellCentre(QTableView* view, int32_t row, int32_t col)
{
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

inline void ClickCell(QTableView* view, int32_t row, int32_t col)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellCentre(view, row, col));
}

inline void DoubleClickCell(QTableView* view, int32_t row, int32_t col)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellCentre(view, row, col));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, CellCentre(view, row, col));
}

inline QString CellText(QWidget& dialog, const QString& gridName, int32_t row, int32_t col)
{
    QString text;
    Child<SpreadGrid>(dialog, gridName)->GetText(col, row, text);
    return text;
}

// The rows of a column whose text is `text`.
inline std::vector<int32_t> RowsReading(QWidget& dialog, const QString& gridName, int32_t col, const QString& text)
{
    std::vector<int32_t> rows;
    const int32_t count = Child<SpreadGrid>(dialog, gridName)->MaxRows();
    for (int32_t row = 1; row <= count; ++row) {
        if (CellText(dialog, gridName, row, col) == text)
            rows.push_back(row);
    }
    return rows;
}

inline ColDate DateList(std::initializer_list<double> dates)
{
    ColDate list;
    for (double date : dates)
        list.Add(date);
    return list;
}

inline std::vector<double> DatesOf(const ColDate& list)
{
    std::vector<double> dates;
    for (int32_t i = 1; i <= list.count(); ++i)
        dates.push_back(list.Item(i));
    return dates;
}

// The settings wizard's working list registered with the copier for the life
// of the object, with the cell of the figure whose settings are open.
class OpenWizard {
public:
    OpenWizard(int16_t targetRow, int16_t targetCol)
    {
        DrawingCheckDataCopier_::TargetLstFigure = &figures;
        DrawingCheckDataCopier_::TargetRowIndex = targetRow;
        DrawingCheckDataCopier_::TargetColIndex = targetCol;
    }
    ~OpenWizard()
    {
        DrawingCheckDataCopier_::TargetLstFigure = nullptr;
        DrawingCheckDataCopier_::TargetRowIndex = 0;
        DrawingCheckDataCopier_::TargetColIndex = 0;
    }
    OpenWizard(const OpenWizard&) = delete;
    OpenWizard& operator=(const OpenWizard&) = delete;

    // Appends a figure of one instrument with its undrawn dates.
    TestInstrumentFigure* Add(int16_t type, const QString& instrument, const ColDate& undrawn = {})
    {
        auto figure = std::make_unique<TestInstrumentFigure>(type, int16_t(figures.count() + 1), instrument);
        figure->SetLstDateUndraw(undrawn.Copy());
        return static_cast<TestInstrumentFigure*>(figures.Add(std::move(figure)));
    }

    ColFigure figures;
};
