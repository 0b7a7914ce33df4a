#pragma once

// The shared core of the entry windows of borehole instruments that show one
// survey at a time: a SpreadGrid of a depth column and the kind's reading
// columns, grid row r showing survey row r - 1, kept in step with the survey
// as the user types, pastes, clears, inserts and deletes. The window supplies
// the survey through DepthSurveyAccess, which looks its instrument and current
// survey up afresh on every call; every operation does nothing without one.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;
class SpreadGrid;

// What Enter does after a typed cell: down the column, within the reading
// pairs (XN-XR, YN-YR), or along the row to the next row's first empty cell.
enum class DepthEnterWalk { Down, Pairs, AlongRow };

// A kind's grid: its columns (the depth first) and what each code of the
// kind's Enter-direction setting does.
struct DepthSheetShape {
    static constexpr int32_t MaxCols = 5;
    int32_t cols = MaxCols;
    std::vector<DepthEnterWalk> walks{DepthEnterWalk::Down, DepthEnterWalk::Pairs, DepthEnterWalk::AlongRow};
};

// The current survey's rows as the sheet edits them: RowCount rows in each
// column array (RowCount + 1 elements with the spare; empty with none), the
// first `cols` of the sheet's shape in use.
struct DepthSurveyRows {
    int16_t* RowCount = nullptr;
    std::array<std::vector<double>*, DepthSheetShape::MaxCols> Columns{};
    bool Valid() const { return RowCount != nullptr; }
};

class DepthSurveyAccess {
public:
    virtual ~DepthSurveyAccess() = default;
    // The current survey of the instrument; invalid when either is gone.
    virtual DepthSurveyRows Current() = 0;
    // Grows the survey to n rows (new cells missing), or trims its trailing
    // rows empty in every column.
    virtual void Resize(int32_t n) = 0;
    virtual void MarkModified() = 0;
};

// The limits of one column for typed and for pasted values.
struct DepthColumnLimits {
    double typedMin = 0;
    double typedMax = 0;
    double pastedMin = 0;
    double pastedMax = 0;
    int16_t intDigits = 0;
    int16_t decimals = 0;
    QString rangeText; // of the typed-value message
};

class DepthEntrySheet : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t RowLimit = 1000;

    // `formKind` and `enterKind` name the window kind to the edit pop-up and
    // to the Enter-direction setting; `owner` parents the messages and names
    // its pool slot in its "Tag" property.
    DepthEntrySheet(SpreadGrid& grid, DepthSurveyAccess& access, QWidget& owner, int16_t formKind, int16_t enterKind,
                    const DepthSheetShape& shape = {});

    SpreadGrid& Grid() const { return grid_; }
    int32_t ColCount() const { return colCount_; }

    // Headings (one a column), colours, widths and the 1000 rows.
    void SetUpGrid(const QStringList& headings);
    void SetLimits(int32_t col, const DepthColumnLimits& limits) { limits_[size_t(col - 1)] = limits; }
    const DepthColumnLimits& Limits(int32_t col) const { return limits_[size_t(col - 1)]; }
    // Locks every cell: another site's instrument.
    void SetReferenced(bool referenced);
    bool Referenced() const { return referFlg_; }
    // Locks (or unlocks) the depth column; the block commands then leave it alone.
    void SetDepthLocked(bool locked);
    bool DepthLocked() const { return depthLocked_; }
    // Only columns 1 to `cols` take values (a one-direction pipe strain gauge
    // has no Y readings): the others are locked, pastes leave them alone and
    // Enter along a row goes to the next row after column `cols`.
    void SetUsedCols(int32_t cols);
    int32_t UsedCols() const { return usedCols_; }

    // Empties the grid and writes every row of the current survey.
    void Fill();
    // Writes survey row r - 1 into grid row r (empty past the rows).
    void ShowSurveyRow(int32_t r);
    // The text of a value in a column: 2 decimals for depth, the readings' decimals else.
    QString CellTextOf(int32_t col, double value) const;

    // ---- Cells ----
    bool Editing() const { return editingFlg_; }
    void StoreEditedCell(int32_t col, int32_t row);
    void MoveAfterEnter(int16_t direction);

    // ---- Blocks ----
    // The selection bounded to `rowCount` survey rows and the sheet's columns.
    void SetBlock(int32_t rowCount, int32_t& row, int32_t& col, int32_t& row2, int32_t& col2) const;
    void DeleteCells();
    // Asks first for more than one cell.
    void ClearCells();
    void InsertWithShift();
    void DeleteWithShift();

    // ---- Clipboard ----
    void Copy();
    void Cut();
    void Paste();

    // ---- The survey's note ----
    // Takes the note from its box: at most 30 bytes in the code page; a longer
    // one gets the range message and the box shows `note` again. True when
    // `note` took a new text.
    static bool TakeNote(QWidget& owner, QLineEdit& box, QString& note);

private:
    void OnEditMode(int32_t col, int32_t row, int mode, bool changeMade);
    void OnKeyPress(int& keyAscii);
    void OnKeyDown(int& keyCode, int shift);
    void OnMouseDown(int button, int shift, int x, int y);
    void FocusGrid();
    void LockDepthCells(bool locked);
    void LockReadingCells();
    void ShowSurveyRow(const DepthSurveyRows& rows, int32_t r);
    // Rewrites grid rows `from` to `to` from the survey.
    void ShowRows(int32_t from, int32_t to);
    // The columns that a shift moves: the selection's, without the locked depths.
    // False when nothing is left to move.
    bool ShiftColumns(int32_t& c1, int32_t& c2) const;
    void ReadPastedRow(const DepthSurveyRows& rows, int32_t r, const std::vector<QString>& texts);
    double Cell(const DepthSurveyRows& rows, int32_t r, int32_t col) const;
    void SetCell(const DepthSurveyRows& rows, int32_t r, int32_t col, double value) const;

    SpreadGrid& grid_;
    DepthSurveyAccess& access_;
    QWidget& owner_;
    int16_t formKind_;
    int16_t enterKind_;
    int32_t colCount_;
    int32_t usedCols_;
    std::vector<DepthEnterWalk> walks_;
    std::array<DepthColumnLimits, DepthSheetShape::MaxCols> limits_{};
    bool referFlg_ = false;
    bool depthLocked_ = false;
    bool editingFlg_ = false;
    bool enterFlg_ = false;
    QString oldCellText_;
};
