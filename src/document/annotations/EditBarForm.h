#pragma once

#include "document/elements/FigureListForm.h"

#include <cstdint>

class CFigBar;
class QPushButton;

// The bars of one sheet in a grid, one row per bar: ends (paper x or dates),
// centre, height and both texts are edited there, bars deleted and their look
// changed in the bar format dialog. Every edit acts at once on the sheet's own
// bars; the current row's bar is drawn in the highlight colour with its centre
// line. Cancel puts back the bars as they were at the opening.
class EditBarForm : public FigureListForm {
    Q_OBJECT
public:
    explicit EditBarForm(QWidget* parent = nullptr);
    ~EditBarForm() override;

    void FillGrid() override;
    void ApplyRow(int32_t row) override;

protected:
    // A highlighted bar shows the highlight in its lines and texts and its
    // centre line; the text colour it owns is kept aside with the line colour.
    void SetOwnColor(CFigure& figure, int16_t colour) override;
    void GridChange(int32_t col, int32_t row) override;
    bool FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor) override;
    int32_t ColumnAfterDelete() const override;

private:
    CFigBar* BarAt(int32_t row) const;
    // The five date cells from `firstCol` on; an unreadable date leaves them blank.
    void WriteDateCells(int32_t row, int32_t firstCol, double date);
    // The date the five cells from `firstCol` on make, a blank cell taking the
    // part of `previous`; `previous` when they make none.
    double ReadDateCells(int32_t row, int32_t firstCol, double previous) const;
    // Checks the date cells of one end after the user changed one of them; a
    // refused entry is answered with the message and the cells show `date` again.
    void CheckDateEntry(int32_t col, int32_t row, int32_t firstCol, double date);
    // Turns the bar's ends into dates (true) or paper x. Ends with no date
    // under them keep their x and the bar stays on paper.
    void SwitchDateBinding(CFigBar& bar, bool toDates);

    QPushButton* Command1;
    int16_t savedTextColor_ = 0;
};
