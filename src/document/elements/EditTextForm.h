#pragma once

#include "document/elements/FigureListForm.h"

#include <QString>

#include <cstdint>
#include <functional>

class CFigText;

// The free texts of one sheet in a grid, one row per text: positions, anchor
// dates and strings are edited there, texts deleted and their format changed.
// Every edit acts at once on the sheet's own list, so that the sheet window
// shows it with the current row's text highlighted; Cancel puts back the list
// as it was at the opening.
class EditTextForm : public FigureListForm {
    Q_OBJECT
public:
    // Checks the date cells of an anchored text after the user changed one
    // (part 1 year .. 5 minute), against the previous date; true when they can
    // stand. Entered by the site code; without it every entry stands.
    static inline std::function<bool(double previous, int16_t changedPart, const QString& year, const QString& month,
                                     const QString& day, const QString& hour, const QString& minute,
                                     const QString& second)>
        CheckEntryDate;

    explicit EditTextForm(QWidget* parent = nullptr);
    ~EditTextForm() override;

    void FillGrid() override;
    void ApplyRow(int32_t row) override;

protected:
    int16_t OwnColor(const CFigure& figure) const override;
    void SetOwnColor(CFigure& figure, int16_t colour) override;
    void GridChange(int32_t col, int32_t row) override;
    bool FormatFigure(int32_t row, CFigure& figure, int16_t& ownColor) override;
    int32_t ColumnAfterDelete() const override;

private:
    CFigText* TextAt(int32_t row) const;
    void WriteDateCells(int32_t row, double date);
};
