#pragma once

#include "document/ColFigure.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class CDrawInfo;
class CFigText;
class QCheckBox;
class QPushButton;
class SpreadGrid;

// The free texts of one sheet in a grid, one row per text: positions, anchor
// dates and strings are edited there, texts deleted and their format changed.
// Every edit acts at once on the sheet's own list, so that the sheet window
// shows it with the current row's text highlighted; Cancel puts back the list
// as it was at the opening.
class EditTextForm : public QDialog {
    Q_OBJECT
public:
    enum Result : int16_t { Closed = 0, Ok = 1, Cancelled = 2 };

    // Checks the date cells of an anchored text after the user changed one
    // (part 1 year .. 5 minute), against the previous date; true when they can
    // stand. Entered by the site code; without it every entry stands.
    static inline std::function<bool(double previous, int16_t changedPart, const QString& year, const QString& month,
                                     const QString& day, const QString& hour, const QString& minute,
                                     const QString& second)>
        CheckEntryDate;

    explicit EditTextForm(QWidget* parent = nullptr);
    ~EditTextForm() override;

    // Edits `figs` (the sheet's text list) modally over the sheet's window.
    // After Cancel the list holds again copies of the texts as they were. Any
    // close that keeps an edit (OK, or the close box after edits) marks the
    // sheet and the site changed. Returns 1 OK, 2 Cancel, 0 the close box.
    int16_t ShowForm(ColFigure& figs, CDrawInfo& sheet);

    // An edit has been made since the opening.
    bool Edited() const { return edited_; }

    void FillGrid();
    // Moves the highlight to a row; only refreshes the sheet for a row outside the list.
    void HighlightRow(int32_t row);
    // Writes a row's cells into its text.
    void ApplyRow(int32_t row);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int code) override;

private:
    CFigText* TextAt(int32_t row) const;
    void RefreshSheet();
    void WriteDateCells(int32_t row, double date);
    void GridChange(int32_t col, int32_t row);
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

    SpreadGrid* figSpread;
    QCheckBox* FixedScreenCheckbox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* DeleteRowButton;
    QPushButton* FormatSettingButton;
};
