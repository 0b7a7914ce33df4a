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
    // Turns the bar's ends into dates (true) or paper x. A bar with no date
    // under an end keeps its x and stays on paper.
    void SwitchDateBinding(CFigBar& bar, bool toDates);

    QPushButton* Command1;
    int16_t savedTextColor_ = 0;
};
