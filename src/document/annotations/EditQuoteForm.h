#pragma once

#include "document/elements/FigureListForm.h"

#include <cstdint>

class CFigQuote;
class QPushButton;

// The leaders of one sheet in a grid, one row per leader: the pointed point
// (its x or its date), the text point and both texts are edited there, leaders
// deleted and their format and date binding changed. Every edit acts at once on
// the sheet's own list, so that the sheet window shows it with the current
// row's leader highlighted; Cancel puts back the list as it was at the opening.
class EditQuoteForm : public FigureListForm {
    Q_OBJECT
public:
    explicit EditQuoteForm(QWidget* parent = nullptr);
    ~EditQuoteForm() override;

    void FillGrid() override;
    void ApplyRow(int32_t row) override;

protected:
    void GridChange(int32_t col, int32_t row) override;
    bool FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor) override;

private:
    CFigQuote* QuoteAt(int32_t row) const;
    void SetUpGrid();
    // The pointed point typed onto the text point: refused, the changed
    // coordinate cell shows the stored value again; true when refused.
    bool RefusedAsOnePoint(int32_t col, int32_t row, const CFigQuote& quote);
    // Changes a leader's date binding in place, keeping it where it stands.
    void Rebind(CFigQuote& quote, bool toDate);

    QPushButton* Command1;
};
