#pragma once

#include "platform/grid/SpreadModel.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class SpreadHeaderView;
class SpreadView;

// Codes written to SpreadGrid::SetAction; each acts on the cursor cells.
enum SpreadAction : int16_t {
    SpreadActionActiveCell = 0, // make (Col, Row) the active cell
    SpreadActionSelectBlock = 2, // select Col/Row to Col2/Row2
    SpreadActionClear = 12, // empty the texts of the cursor cells
    SpreadActionMoveRange = 20, // move the block Col/Row to Col2/Row2 to DestCol/DestRow
    SpreadActionClipboardCopy = 22, // the selected block to the clipboard
    SpreadActionClipboardPaste = 24, // the clipboard into the grid at the selected block
};

// How the user works in a grid. Normal: cells are selected and typed into.
// SingleSelect: a list; the active row is highlighted as a whole, one row at a
// time, and nothing is typed. ReadOnly: only the active cell moves; nothing is
// selected or highlighted and nothing is typed, so the cells show their own colours.
enum class SpreadOperationMode { Normal, SingleSelect, ReadOnly };

// The spreadsheet grid of the entry windows and dialogs. Rows and columns count
// from 1; row 0 holds the column headers and column 0 the row headers; -1 in a
// row or column stands for every row or column. The cell cursor (Row, Col and the
// far corner Row2, Col2) addresses the cells that Text, Clip, Lock, colours, cell
// types and actions read and write; it is apart from the active cell (where the
// user types) and from the selected block. Texts are kept compactly per column, so
// grids of hundreds of thousands of rows stay light. Clipboard text is cells
// separated by TAB with every row ended by CR LF.
class SpreadGrid : public QWidget {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    int32_t MaxRows() const;
    void SetMaxRows(int32_t rows);
    int32_t MaxCols() const;
    void SetMaxCols(int32_t cols);
    // The last row that holds any text (0 for none).
    int32_t DataRowCnt() const;

    int32_t Row() const { return m_row; }
    void SetRow(int32_t row) { m_row = row; }
    int32_t Col() const { return m_col; }
    void SetCol(int32_t col) { m_col = col; }
    int32_t Row2() const { return m_row2; }
    void SetRow2(int32_t row) { m_row2 = row; }
    int32_t Col2() const { return m_col2; }
    void SetCol2(int32_t col) { m_col2 = col; }
    int32_t DestRow() const { return m_destRow; }
    void SetDestRow(int32_t row) { m_destRow = row; }
    int32_t DestCol() const { return m_destCol; }
    void SetDestCol(int32_t col) { m_destCol = col; }
    // While on, Text, Lock, colours and cell types act on the whole cursor block.
    bool BlockMode() const { return m_blockMode; }
    void SetBlockMode(bool on) { m_blockMode = on; }
    void SetAction(int16_t code);

    int32_t ActiveRow() const;
    int32_t ActiveCol() const;
    // Leaves no cell active, so none is marked until the user picks one (or
    // SpreadActionActiveCell makes one); taking the focus marks none either.
    void ClearActiveCell();
    // Whether a cell is active. Without one ActiveRow and ActiveCol still
    // answer the first cell, as a new grid does.
    bool HasActiveCell() const;
    // The selected block; with nothing selected, the active cell. SelBlockCol is -1
    // when whole rows are selected, SelBlockRow -1 when whole columns are.
    int32_t SelBlockCol() const { return Selection().col; }
    int32_t SelBlockCol2() const { return Selection().col2; }
    int32_t SelBlockRow() const { return Selection().row; }
    int32_t SelBlockRow2() const { return Selection().row2; }
    void SetSelection(int32_t col, int32_t row, int32_t col2, int32_t row2);
    // Scrolls the cell into view: positions 0 to 2 at the top, 3 to 5 in the
    // middle, 6 to 8 at the bottom; any other only as far as needed.
    void ShowCell(int32_t col, int32_t row, int16_t position);

    // The text of the cursor cell; a write fills the cursor cells.
    QString Text() const;
    void SetText(const QString& text);
    // The block Col/Row to Col2/Row2 as clipboard text; a write fills the block from its top left.
    QString Clip() const;
    void SetClip(const QString& text);
    // The text of one cell; false for a cell outside the grid.
    bool GetText(int32_t col, int32_t row, QString& value) const;
    void SetText(int32_t col, int32_t row, const QString& value);
    // A picture shown in one cell (a style swatch); a null image removes it.
    void SetPicture(int32_t col, int32_t row, const QImage& picture);
    QImage Picture(int32_t col, int32_t row) const;

    // Settings of the cursor cells.
    bool Lock() const;
    void SetLock(bool locked);
    void SetBackColor(const QColor& color);
    void SetForeColor(const QColor& color);
    void SetFontBold(bool bold);
    // Where the text sits in the cell; number cells sit right unless told otherwise.
    void SetAlignment(Qt::Alignment alignment);
    void SetCellType(const SpreadCellType& type);
    SpreadCellType CellType() const;

    QColor LockBackColor() const;
    void SetLockBackColor(const QColor& color);
    // The header colour.
    QColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor& color);
    void SetGridColor(const QColor& color);
    void SetColWidth(int32_t col, int pixels);
    // The column takes the width that the others leave, so the columns fill the
    // grid as it is resized; 0 gives every column its own width again.
    void SetFillCol(int32_t col);
    bool ColHidden(int32_t col) const;
    void SetColHidden(int32_t col, bool hidden);
    bool RowHidden(int32_t row) const;
    void SetRowHidden(int32_t row, bool hidden);

    void SetOperationMode(SpreadOperationMode mode);
    // False: in the normal mode one cell is selected at a time, never a block.
    void SetBlockSelection(bool allowed);
    // Whether the column headers (row 0) and the row headers (column 0) are shown.
    void SetColHeadersShow(bool show);
    // Column headers in more than one row: header row 0 holds the texts of row 0
    // of the grid, the rows below it texts of their own. A span joins the header
    // cells of consecutive columns (and rows) into one that shows the first
    // cell's text.
    int ColHeaderRows() const;
    void SetColHeaderRows(int rows);
    void SetColHeaderText(int32_t col, int headerRow, const QString& text);
    QString ColHeaderText(int32_t col, int headerRow) const;
    void AddColHeaderSpan(int32_t col, int headerRow, int32_t cols, int rows);
    // The number of columns joined by the span covering the header cell (1
    // when none does); its first column goes to `firstCol`.
    int32_t ColHeaderSpan(int32_t col, int headerRow, int32_t* firstCol = nullptr) const;
    // Removes every span and the texts of the header rows below the first.
    void ClearColHeaderSpans();
    void SetRowHeadersShow(bool show);

    // While off, the grid neither repaints nor reports cell changes to its view.
    bool ReDraw() const { return m_redraw; }
    void SetReDraw(bool on);
    // True: the arrow keys end an edit and move to the next cell; false: they move the caret.
    bool ArrowsExitEditMode() const { return m_arrowsExitEditMode; }
    void SetArrowsExitEditMode(bool on) { m_arrowsExitEditMode = on; }
    // True: Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the selection by themselves.
    bool AutoClipboard() const { return m_autoClipboard; }
    void SetAutoClipboard(bool on) { m_autoClipboard = on; }
    // Caret and selected characters of the cell being edited (0 when none is).
    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    bool IsEditing() const;
    // The text in the cell editor while one is open; empty otherwise.
    QString EditText() const;
    // Ends an open cell edit as leaving the cell does: the typed text goes to
    // the cell and EditMode reports the end. Nothing without an open edit.
    void EndEdit();
    // During the end of an edit (EditMode 0) and after it: whether the user
    // typed into the cell or picked from its list. An edit opened and left, or
    // cancelled, with the cell's own text is no typing.
    bool LastEditTyped() const;

    // Heap bytes of the cell texts.
    size_t StorageBytes() const;

    // Columns that the user sorts by a click on their header: each click of
    // the same column turns the order (ascending first). A sort moves whole
    // rows, with their ticks, colours and pictures; BeforeUserSort and
    // AfterUserSort are raised around it.
    void SetColUserSortable(int32_t col, bool sortable);
    bool ColUserSortable(int32_t col) const;
    // The user sort of a header click, in a given order.
    void UserSort(int32_t col, bool ascending);
    // The whole table as clipboard text: every header row, then rows 1 to
    // MaxRows, each from the row header (when shown) to the last column. A
    // cell holding a TAB, a line break or a quote is quoted, so that a
    // spreadsheet reads it back as one cell.
    QString TableClip() const;
    // TableClip onto the clipboard.
    void CopyTable();

signals:
    void Click(int32_t col, int32_t row);
    void DblClick(int32_t col, int32_t row);
    void ButtonClicked(int32_t col, int32_t row, int buttonDown);
    // Qt key code and modifiers; a handler that sets keyCode to 0 swallows the key.
    void KeyDown(int& keyCode, int shift);
    // The character typed; a handler that sets it to 0 swallows it.
    void KeyPress(int& keyAscii);
    // mode 1 when an edit starts, 0 when it ends (changeMade: the text changed).
    void EditMode(int32_t col, int32_t row, int mode, bool changeMade);
    // Before the active cell moves; a handler that sets cancel keeps it where it is.
    void LeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool& cancel);
    // The user changed a cell's text (an edit or a tick).
    void Change(int32_t col, int32_t row);
    // The user picked an entry in the list of a list cell; its text is the entry's.
    void ComboSelChange(int32_t col, int32_t row);
    void MouseDown(int button, int shift, int x, int y);
    // The active cell has moved to (col, row), by the user or the program.
    void EnterCell(int32_t col, int32_t row);
    void BeforeUserSort(int32_t col);
    void AfterUserSort(int32_t col);

protected:
    // A press on the header of a user-sortable column sorts and goes no
    // further: it neither selects the column nor moves the active cell.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SpreadView;
    friend class SpreadDelegate;
    struct Block {
        int32_t col, row, col2, row2;
    };
    enum class SelectKind { Cells, Rows, Columns, All };

    Block Selection() const;
    Block CursorBlock(bool block) const;
    static Block Bounded(const Block& b, int32_t maxCols, int32_t maxRows);
    void ApplyStyle(SpreadStyleField field, const SpreadCellStyle& value);
    void SelectBlock(const Block& b);
    void CopyToClipboard();
    void PasteFromClipboard();
    void CutToClipboard();
    void OnUserSelection();
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void UpdateStyleSheet();
    SpreadHeaderView* ColHeader() const;
    // Raises KeyDown and KeyPress; false when a handler swallowed the key.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // 1 Shift, 2 Ctrl, 4 Alt, as the events report them.
    static int ShiftMask(Qt::KeyboardModifiers modifiers);

    std::unique_ptr<SpreadModel> m_model;
    SpreadView* m_view = nullptr;
    int32_t m_row = 1, m_col = 1, m_row2 = 1, m_col2 = 1;
    int32_t m_destRow = 1, m_destCol = 1;
    bool m_blockMode = false;
    bool m_redraw = true;
    bool m_arrowsExitEditMode = true;
    bool m_autoClipboard = true;
    bool m_blockSelection = true;
    SpreadOperationMode m_mode = SpreadOperationMode::Normal;
    Block m_selection{0, 0, 0, 0};
    bool m_hasSelection = false;
    SelectKind m_selectKind = SelectKind::Cells;
    bool m_syncing = false;
    QColor m_shadowColor;
    QColor m_gridColor;
    // The user-sortable columns and the order the next click of each gives.
    QHash<int32_t, bool> m_sortNextAscending;
};
