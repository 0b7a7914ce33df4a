#pragma once

#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <optional>

class CHistogramFigure;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SoilSymbolPicker;
class SpreadGrid;

// "柱状記号入力": the layers of one borehole's soil and rock column in a grid,
// one row per layer (lower depth, symbol, name on the drawing), with the symbol
// pictures to pick from and the font of the names. OK checks the depths and
// rewrites the column; Cancel leaves it untouched.
class HistogramMakingForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40301;
    static constexpr int32_t RowCount = 100;

    explicit HistogramMakingForm(QWidget* parent = nullptr);
    ~HistogramMakingForm() override;

    // The column edited; read when the dialog is shown, rewritten only by OK. Not owned.
    CHistogramFigure* SetHistogramData = nullptr;
    // The borehole's excavation depth (m), shown for reference; MissingValue for none.
    double BoringDepth = MissingValue;
    // True only after OK has stored the column.
    bool DialogOK = false;

    // The whole road of a depth figure's settings: edits a copy of `column` and
    // copies it back on OK. True when the column was rewritten.
    static bool EditColumn(CHistogramFigure& column, double boringDepth, QWidget* parent = nullptr);

    // Checks the depths of the rows in use; 0 when they stand, -1 after the
    // message, with the failing depth cell active.
    int16_t LBoCheck();
    // 0 when `DoNowVal` lies below `DoSel1`; -1 after the message for row `LoRow`.
    int16_t LBoMiniCheck2(double DoSel1, double DoNowVal, int32_t LoRow);
    // Rebuilds the column from the grid and the working font.
    void LPostSave();
    // Fills the grid from the column's used layers, packed from row 1.
    void LPostLoad();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    int32_t RowsInUse() const;
    // The depth in a row; nothing for an empty cell or one that holds no number.
    std::optional<double> DepthAt(int32_t row) const;
    void SetWide(bool wide);
    void ActivateCell(int32_t row, int32_t col);

    void OkClick();
    void SymbolPicked(int32_t col, int32_t row);
    void GridKeyDown(int& keyCode, int shift);
    void GridLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool& cancel);
    void SetPatternClick();
    void RowInsertClick();
    void RowDeleteClick();
    void ClearClick();
    void FontClick();

    CFontParam workingFont_;
    bool movingCell_ = false;
    // The texts of the symbol list, by list position.
    QStringList symbolEntries_;

    QLineEdit* TxtKussaku;
    QCheckBox* chkShow;
    SpreadGrid* vasPost;
    QPushButton* CmdRowInsert;
    QPushButton* CmdRowDelete;
    QPushButton* CmdCopy;
    QPushButton* CmdPaste;
    QPushButton* CmdClear;
    QPushButton* CmdFont;
    QPushButton* cmdHelp;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    SoilSymbolPicker* picker_;
    QWidget* narrowPart_;
};
