#pragma once

#include "document/ColFigure.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class CDrawInfo;
class CFigure;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class SpreadGrid;

// What the list editors of a sheet's texts, leaders, dimension lines and bars
// share: one grid row per figure of the sheet's own list, every edit acting at
// once with the current row's figure highlighted in the sheet window, a box
// that freezes the window's picture, delete and format buttons, and OK / Cancel.
// Cancel puts back copies of the figures as they were at the opening; any close
// that keeps an edit (OK, or the close box after edits) marks sheet and site.
class FigureListForm : public QDialog {
    Q_OBJECT
public:
    enum Result : int16_t { Closed = 0, Ok = 1, Cancelled = 2 };

    ~FigureListForm() override;

    // Edits `figs` (one of the sheet's lists) modally over the sheet's window.
    // Returns 1 OK, 2 Cancel, 0 the close box.
    int16_t ShowForm(ColFigure& figs, CDrawInfo& sheet);

    // An edit has been made since the opening.
    bool Edited() const { return edited_; }

    // Writes every figure of the list into the grid.
    virtual void FillGrid() = 0;
    // Writes a row's cells into its figure.
    virtual void ApplyRow(int32_t row) = 0;
    // Moves the highlight to a row; only refreshes the sheet for a row outside the list.
    void HighlightRow(int32_t row);

protected:
    FigureListForm(const QString& caption, QWidget* parent);

    // Lays the grid out over the buttons; `topRight` (the sketch button of an
    // editor that has one) stands beside the freeze box above the grid. Called
    // once by the editor after it has set up its grid.
    void BuildLayout(QPushButton* topRight);

    // The figure of a grid row (1-based), or null outside the list.
    CFigure* FigureAt(int32_t row) const;
    ColFigure* Figures() const { return figs_; }
    CDrawInfo* Sheet() const { return sheet_; }
    void RefreshSheet();
    void MarkEdited() { edited_ = true; }

    // The colour the highlight stands in for; texts keep theirs in the font.
    virtual int16_t OwnColor(const CFigure& figure) const;
    virtual void SetOwnColor(CFigure& figure, int16_t colour);

    // A cell of a row was changed by the user: checks it, writes the row into
    // its figure (or puts the cell back) and moves the highlight there. The
    // base writes the row and highlights it.
    virtual void GridChange(int32_t col, int32_t row);
    // Shows the format dialog for the figure of a row, with `ownColor` (its
    // own colour, not the highlight) in and the chosen colour out; true when
    // the figure was changed.
    virtual bool FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor) = 0;
    // The column the cursor goes to after a delete when none is current.
    virtual int32_t ColumnAfterDelete() const { return 1; }

    // The text of a cell.
    QString Cell(int32_t col, int32_t row) const;
    // The colour the highlighted figure owns (while highlighted it shows another).
    int16_t HighlightedOwnColor() const { return savedColor_; }
    int32_t HighlightedRow() const { return highlightedRow_; }

    SpreadGrid* figSpread;
    QCheckBox* FixedScreenCheckbox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* DeleteRowButton;
    QPushButton* FormatSettingButton;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int code) override;

private:
    void RestoreHighlightedColour();
    void DeleteRowButtonClick();
    void FormatSettingButtonClick();
    void FixedScreenCheckboxClick();

    ColFigure* figs_ = nullptr;
    CDrawInfo* sheet_ = nullptr;
    ColFigure kept_;
    int16_t result_ = Closed;
    int32_t highlightedRow_ = -1;
    int16_t savedColor_ = 0;
    bool activated_ = false;
    bool edited_ = false;
    bool closingByBox_ = false;
};
