#pragma once

#include "document/elements/FigureListForm.h"

#include <cstdint>

class CFigDimensionLine;
class QPushButton;

// The dimension lines of one sheet in a grid, one row per line: the measured
// points (or the dates that place their x), the offset of the line and its two
// texts are edited there, lines deleted and their format changed. Every edit
// acts at once on the sheet's own lines, so that the sheet window shows it
// with the current row's line highlighted; Cancel puts back the list as it was
// at the opening.
class EditDimensionForm : public FigureListForm {
    Q_OBJECT
public:
    explicit EditDimensionForm(QWidget* parent = nullptr);
    ~EditDimensionForm() override;

    void FillGrid() override;
    // Builds the row's line anew from its cells: measured points, length and texts.
    void ApplyRow(int32_t row) override;

protected:
    void GridChange(int32_t col, int32_t row) override;
    bool FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor) override;
    int32_t ColumnAfterDelete() const override;

private:
    CFigDimensionLine* LineAt(int32_t row) const;
    // The value the line holds for a number cell, written back into it.
    void RestoreCell(int32_t col, int32_t row, const CFigDimensionLine& line);
    // A horizontal line's measured points share their y, a vertical one's their x.
    void CopyToPartner(int32_t col, int32_t row);
    // Switches the line's binding to dates; false when there is no date under one of its x.
    bool BindToDates(CFigDimensionLine& line);
    void FreeFromDates(CFigDimensionLine& line, int32_t row);

    QPushButton* Command1;
};
