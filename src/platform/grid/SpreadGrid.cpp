/*
 * Puts a spreadsheet control with a cell cursor and columns and rows counted from 1 on top of a Qt
 * table view and a model. Operations without coordinates of their own work on m_col, m_row, m_col2
 * and m_row2, where 0 means a header and a negative number a whole row or column; Bounded turns
 * such a block into real cells. SelectBlock pushes a selection to the view and OnUserSelection
 * reads the user's back, with m_syncing keeping the first from setting off the second. Texts and
 * styles live in the model, whose indexes count from 0.
 */
#include "platform/grid/SpreadGrid.h"

#include "platform/grid/detail/SpreadHeaderView.h"
#include "platform/grid/detail/SpreadView.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Clipboard text as rows of cells: rows end with CR LF (a lone CR or LF is taken
// as well), cells are separated by TAB; a final line break ends the last row.
std::vector<QStringList> SplitClipText(const QString& text)
{
    // "a TAB b CR LF c" gives the rows {a, b} and {c}. An empty line gives a row with one empty
    // cell, and an empty text gives no rows.
    std::vector<QStringList> rows;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        rows.push_back(text.mid(start, end - start).split(u'\t'));
        // CR LF counts as one break; taken singly, the LF would add an empty row.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return rows;
}

} // namespace

SpreadGrid::SpreadGrid(QWidget* parent) : QWidget(parent), m_model(std::make_unique<SpreadModel>())
{
    m_view = new SpreadView(*this);
    m_view->setModel(m_model.get());
    m_view->setItemDelegate(new SpreadDelegate(*this, m_view));
    // Called here so that the view starts with the selection behaviour and edit triggers of the
    // normal mode instead of Qt's defaults.
    SetOperationMode(SpreadOperationMode::Normal);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to the grid goes on to the view, which handles the keys.
    setFocusProxy(m_view);

    // These connections have to follow setModel, which gives the view a new selection model; made
    // earlier, they would hang on the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnUserSelection(); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &SpreadGrid::OnCurrentChanged);
    connect(m_model.get(), &SpreadModel::CellEdited, this, &SpreadGrid::Change);
    // The view counts from 0 and the signals from 1, which leaves 0 free for clicks on the
    // headers.
    connect(m_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit Click(i.column() + 1, i.row() + 1); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit DblClick(i.column() + 1, i.row() + 1); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        // The view has already selected the column; read it again as a whole column.
        m_selectKind = SelectKind::Columns;
        OnUserSelection();
        emit Click(section + 1, 0);
    });
    m_view->horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_view->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        // The kind has to be set before the selection is read, because OnUserSelection uses it to
        // tell whole rows from a block that merely spans all columns.
        m_selectKind = SelectKind::Rows;
        OnUserSelection();
        emit Click(0, section + 1);
    });
    // QTableView gives no access to its corner button, so it is looked up among the view's
    // children.
    if (auto* corner = m_view->findChild<QAbstractButton*>())
        connect(corner, &QAbstractButton::pressed, this, [this] {
            m_selectKind = SelectKind::All;
            OnUserSelection();
        });
}

SpreadGrid::~SpreadGrid()
{
    // The view goes before the model it shows, and tells this grid nothing
    // on its way out.
    m_view->horizontalHeader()->viewport()->removeEventFilter(this);
    // Members are destroyed before QWidget deletes its children, so if the view were left to its
    // parent the model would be gone first.
    delete m_view;
}

int32_t SpreadGrid::MaxRows() const
{
    return m_model->MaxRows();
}

void SpreadGrid::SetMaxRows(int32_t rows)
{
    m_model->SetMaxRows(rows);
}

int32_t SpreadGrid::MaxCols() const
{
    return m_model->MaxCols();
}

void SpreadGrid::SetMaxCols(int32_t cols)
{
    m_model->SetMaxCols(cols);
}

int32_t SpreadGrid::DataRowCnt() const
{
    return m_model->DataRowCount();
}

// Orders the corners and cuts them to the grid. With 10 columns, col -1 gives 1 to 10, col 4 with
// col2 -1 gives 4 to 10, and col 4 with col2 2 gives 2 to 4. A block wholly outside comes back
// with its first number above its last, as 12 to 10 or, for the header alone, 1 to 0, so loops
// over it do nothing.
SpreadGrid::Block SpreadGrid::Bounded(const Block& b, int32_t maxCols, int32_t maxRows)
{
    Block r;
    r.col = b.col < 0 ? 1 : std::min(b.col, b.col2 < 0 ? b.col : b.col2);
    r.col2 = b.col < 0 || b.col2 < 0 ? maxCols : std::max(b.col, b.col2);
    r.row = b.row < 0 ? 1 : std::min(b.row, b.row2 < 0 ? b.row : b.row2);
    r.row2 = b.row < 0 || b.row2 < 0 ? maxRows : std::max(b.row, b.row2);
    r.col = std::max(r.col, 1);
    r.row = std::max(r.row, 1);
    r.col2 = std::min(r.col2, maxCols);
    r.row2 = std::min(r.row2, maxRows);
    return r;
}

// Without block, the second corner repeats the first and m_col2 and m_row2 are ignored.
SpreadGrid::Block SpreadGrid::CursorBlock(bool block) const
{
    if (block)
        return {m_col, m_row, m_col2, m_row2};
    return {m_col, m_row, m_col, m_row};
}

void SpreadGrid::SetAction(int16_t code)
{
    switch (code) {
    case SpreadActionActiveCell:
        // A cursor on a header or outside the grid leaves the active cell as it is.
        if (m_row >= 1 && m_row <= MaxRows() && m_col >= 1 && m_col <= MaxCols())
            m_view->setCurrentIndex(m_model->index(m_row - 1, m_col - 1));
        break;
    case SpreadActionSelectBlock:
        SelectBlock({m_col, m_row, m_col2, m_row2});
        break;
    case SpreadActionClear: {
        // Clearing follows the block mode, while selecting and moving take the second corner
        // whatever the mode.
        const Block b = Bounded(CursorBlock(m_blockMode), MaxCols(), MaxRows());
        m_model->ClearTexts(b.col, b.row, b.col2, b.row2);
        break;
    }
    case SpreadActionMoveRange: {
        const Block b = Bounded(CursorBlock(true), MaxCols(), MaxRows());
        m_model->MoveBlock(b.col, b.row, b.col2, b.row2, m_destCol, m_destRow);
        break;
    }
    case SpreadActionClipboardCopy:
        CopyToClipboard();
        break;
    case SpreadActionClipboardPaste:
        PasteFromClipboard();
        break;
    default:
        break;
    }
}

int32_t SpreadGrid::ActiveRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // Without a current cell the first row stands in, or 0 when the grid has no rows.
    return current.isValid() ? current.row() + 1 : std::min(1, MaxRows());
}

int32_t SpreadGrid::ActiveCol() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.column() + 1 : std::min(1, MaxCols());
}

bool SpreadGrid::HasActiveCell() const
{
    return m_view->currentIndex().isValid();
}

void SpreadGrid::ClearActiveCell()
{
    // An invalid current index set on purpose also keeps the view from
    // making the first cell current when it gets the focus.
    m_view->setCurrentIndex(QModelIndex());
}

// Without a selection the active cell counts as one. The result may hold -1 for whole rows or
// columns, so it has to go through Bounded before it is used to reach cells.
SpreadGrid::Block SpreadGrid::Selection() const
{
    if (!m_hasSelection) {
        const int32_t row = ActiveRow();
        const int32_t col = ActiveCol();
        return {col, row, col, row};
    }
    return m_selection;
}

void SpreadGrid::SetSelection(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    SelectBlock({col, row, col2, row2});
}

void SpreadGrid::SelectBlock(const Block& b)
{
    // -1 in a column selects whole rows, in a row whole columns.
    Block sel = b;
    // One negative end makes the whole direction negative: columns 2 to -1 with rows 3 to 5 become
    // rows 3 to 5 entire.
    if (sel.col < 0 || sel.col2 < 0)
        sel.col = sel.col2 = -1;
    if (sel.row < 0 || sel.row2 < 0)
        sel.row = sel.row2 = -1;
    if (sel.col > 0 && sel.col2 < sel.col)
        std::swap(sel.col, sel.col2);
    if (sel.row > 0 && sel.row2 < sel.row)
        std::swap(sel.row, sel.row2);
    // Kept with its -1 values and not cut to the grid, so that Selection still reports whole rows
    // and columns; only the range shown is bounded.
    m_selection = sel;
    m_hasSelection = true;
    const Block shown = Bounded(sel, MaxCols(), MaxRows());
    // Without this flag the view's signal would reach OnUserSelection, which would overwrite the
    // block just stored with the range shown.
    m_syncing = true;
    if (shown.col <= shown.col2 && shown.row <= shown.row2)
        m_view->selectionModel()->select(QItemSelection(m_model->index(shown.row - 1, shown.col - 1),
                                                        m_model->index(shown.row2 - 1, shown.col2 - 1)),
                                         QItemSelectionModel::ClearAndSelect);
    else
        m_view->selectionModel()->clearSelection();
    m_syncing = false;
}

void SpreadGrid::OnUserSelection()
{
    if (m_syncing)
        return;
    const QItemSelection selection = m_view->selectionModel()->selection();
    // From here on Selection falls back to the active cell.
    if (selection.isEmpty()) {
        m_hasSelection = false;
        return;
    }
    // Starts inside out so that the first range sets all four sides. Several ranges are reduced to
    // the one block that encloses them.
    Block b{INT32_MAX, INT32_MAX, 0, 0};
    for (const QItemSelectionRange& range : selection) {
        b.col = std::min(b.col, range.left() + 1);
        b.row = std::min(b.row, range.top() + 1);
        b.col2 = std::max(b.col2, range.right() + 1);
        b.row2 = std::max(b.row2, range.bottom() + 1);
    }
    const bool allCols = b.col == 1 && b.col2 == MaxCols();
    const bool allRows = b.row == 1 && b.row2 == MaxRows();
    // Spanning the grid is not enough: columns 1 to 5 of a 5-column grid become -1 only if the
    // kind is Rows or All, and otherwise keep their numbers.
    if ((m_selectKind == SelectKind::Rows || m_selectKind == SelectKind::All) && allCols)
        b.col = b.col2 = -1;
    if ((m_selectKind == SelectKind::Columns || m_selectKind == SelectKind::All) && allRows)
        b.row = b.row2 = -1;
    m_selection = b;
    m_hasSelection = true;
}

// Reports the move as LeaveCell and then EnterCell. The first cell to become current has no
// predecessor and gives only EnterCell.
void SpreadGrid::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_syncing || !current.isValid())
        return;
    if (previous.isValid()) {
        bool cancel = false;
        // A slot can refuse the move by setting cancel, which is read as soon as the signal
        // returns, so that slot must be connected directly.
        emit LeaveCell(previous.column() + 1, previous.row() + 1, current.column() + 1, current.row() + 1, cancel);
        if (cancel) {
            // Going back to the previous cell raises the same signals again; the flag keeps them
            // from asking LeaveCell a second time. It also silences OnUserSelection, so the stored
            // selection is dropped by hand below.
            m_syncing = true;
            m_view->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
            m_syncing = false;
            m_hasSelection = false;
            return;
        }
    }
    emit EnterCell(current.column() + 1, current.row() + 1);
}

// Positions 0 to 8 go in threes to top, centre and bottom, so 3 and 5 scroll alike; every other
// value only brings the cell into view.
void SpreadGrid::ShowCell(int32_t col, int32_t row, int16_t position)
{
    if (col < 1 || col > MaxCols() || row < 1 || row > MaxRows())
        return;
    QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible;
    if (position >= 0 && position <= 2)
        hint = QAbstractItemView::PositionAtTop;
    else if (position >= 3 && position <= 5)
        hint = QAbstractItemView::PositionAtCenter;
    else if (position >= 6 && position <= 8)
        hint = QAbstractItemView::PositionAtBottom;
    m_view->scrollTo(m_model->index(row - 1, col - 1), hint);
}

QString SpreadGrid::Text() const
{
    return m_model->Text(m_col, m_row);
}

void SpreadGrid::SetText(const QString& text)
{
    const Block cursor = CursorBlock(m_blockMode);
    // A single cell goes straight to the model because Bounded would cut off row 0 and column 0,
    // the headers.
    if (!m_blockMode && m_col >= 0 && m_row >= 0) {
        m_model->SetText(m_col, m_row, text); // headers included
        return;
    }
    // Reached in block mode or with a negative cursor: outside block mode, m_col 3 with m_row -1
    // puts the text into every row of column 3.
    const Block b = Bounded(cursor, MaxCols(), MaxRows());
    for (int32_t c = b.col; c <= b.col2; ++c)
        for (int32_t r = b.row; r <= b.row2; ++r)
            m_model->SetText(c, r, text);
}

// Takes the second corner whatever the block mode. The last row ends with a line break too, which
// SplitClipText reads as the end of that row and not as another one.
QString SpreadGrid::Clip() const
{
    const Block b = Bounded(CursorBlock(true), MaxCols(), MaxRows());
    QString text;
    for (int32_t r = b.row; r <= b.row2; ++r) {
        for (int32_t c = b.col; c <= b.col2; ++c) {
            if (c > b.col)
                text += u'\t';
            text += m_model->Text(c, r);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Text beyond the block is dropped, and cells the text does not reach keep theirs. Locks are not
// looked at here, unlike in PasteFromClipboard.
void SpreadGrid::SetClip(const QString& text)
{
    const Block b = Bounded(CursorBlock(true), MaxCols(), MaxRows());
    const std::vector<QStringList> rows = SplitClipText(text);
    for (size_t i = 0; i < rows.size() && b.row + int32_t(i) <= b.row2; ++i)
        for (qsizetype j = 0; j < rows[i].size() && b.col + int32_t(j) <= b.col2; ++j)
            m_model->SetText(b.col + int32_t(j), b.row + int32_t(i), rows[i][j]);
}

// Row 0 and column 0 are accepted as headers. When the answer is false, value is left untouched.
bool SpreadGrid::GetText(int32_t col, int32_t row, QString& value) const
{
    if (col < 0 || col > MaxCols() || row < 0 || row > MaxRows())
        return false;
    value = m_model->Text(col, row);
    return true;
}

void SpreadGrid::SetText(int32_t col, int32_t row, const QString& value)
{
    m_model->SetText(col, row, value);
}

void SpreadGrid::SetPicture(int32_t col, int32_t row, const QImage& picture)
{
    m_model->SetPicture(col, row, picture);
}

QImage SpreadGrid::Picture(int32_t col, int32_t row) const
{
    return m_model->Picture(col, row);
}

bool SpreadGrid::Lock() const
{
    return m_model->Style(m_col, m_row).locked.value_or(false);
}

// The caller fills one member of value and names it in field. Whole rows and columns are passed to
// the model as one style each, with -1 for the open direction, instead of cell by cell.
void SpreadGrid::ApplyStyle(SpreadStyleField field, const SpreadCellStyle& value)
{
    if (!m_blockMode || (m_col == m_col2 && m_row == m_row2)) {
        m_model->SetStyle(m_col < 0 ? -1 : m_col, m_row < 0 ? -1 : m_row, field, value);
        return;
    }
    // A negative end on either side makes that direction whole; otherwise the corners are put in
    // order.
    const Block b{m_col < 0 || m_col2 < 0 ? -1 : std::min(m_col, m_col2), m_row < 0 || m_row2 < 0 ? -1 : std::min(m_row, m_row2),
                  m_col < 0 || m_col2 < 0 ? -1 : std::max(m_col, m_col2), m_row < 0 || m_row2 < 0 ? -1 : std::max(m_row, m_row2)};
    if (b.col < 0 && b.row < 0) {
        m_model->SetStyle(-1, -1, field, value);
    } else if (b.row < 0) {
        // Columns 2 to 4 with rows -1 make three calls: (2, -1), (3, -1) and (4, -1). Only the
        // upper end is cut to the grid, so a block starting at 0 includes the header.
        for (int32_t c = b.col; c <= std::min(b.col2, MaxCols()); ++c)
            m_model->SetStyle(c, -1, field, value);
    } else if (b.col < 0) {
        for (int32_t r = b.row; r <= std::min(b.row2, MaxRows()); ++r)
            m_model->SetStyle(-1, r, field, value);
    } else {
        for (int32_t c = b.col; c <= std::min(b.col2, MaxCols()); ++c)
            for (int32_t r = b.row; r <= std::min(b.row2, MaxRows()); ++r)
                m_model->SetStyle(c, r, field, value);
    }
}

void SpreadGrid::SetLock(bool locked)
{
    SpreadCellStyle s;
    s.locked = locked;
    ApplyStyle(SpreadStyleField::Lock, s);
}

void SpreadGrid::SetBackColor(const QColor& color)
{
    SpreadCellStyle s;
    s.backColor = color;
    ApplyStyle(SpreadStyleField::BackColor, s);
}

void SpreadGrid::SetForeColor(const QColor& color)
{
    SpreadCellStyle s;
    s.foreColor = color;
    ApplyStyle(SpreadStyleField::ForeColor, s);
}

void SpreadGrid::SetFontBold(bool bold)
{
    SpreadCellStyle s;
    s.bold = bold;
    ApplyStyle(SpreadStyleField::Bold, s);
}

void SpreadGrid::SetAlignment(Qt::Alignment alignment)
{
    SpreadCellStyle s;
    s.alignment = int(alignment);
    ApplyStyle(SpreadStyleField::Align, s);
}

void SpreadGrid::SetCellType(const SpreadCellType& type)
{
    SpreadCellStyle s;
    s.type = type;
    ApplyStyle(SpreadStyleField::Type, s);
}

// A default cell type is returned when the model has none set for the cursor's cell.
SpreadCellType SpreadGrid::CellType() const
{
    return m_model->Style(m_col, m_row).type.value_or(SpreadCellType{});
}

QColor SpreadGrid::LockBackColor() const
{
    return m_model->LockBackColor();
}

void SpreadGrid::SetLockBackColor(const QColor& color)
{
    m_model->SetLockBackColor(color);
}

// The colour goes to the header view as well as into the style sheet, so both have to be updated
// together.
void SpreadGrid::SetShadowColor(const QColor& color)
{
    m_shadowColor = color;
    ColHeader()->SetShade(color);
    UpdateStyleSheet();
}

void SpreadGrid::SetGridColor(const QColor& color)
{
    m_gridColor = color;
    UpdateStyleSheet();
}

// Setting a style sheet replaces the one before, so both colours are written anew each time. A
// colour that is not valid leaves its rule out.
void SpreadGrid::UpdateStyleSheet()
{
    QString sheet;
    if (m_gridColor.isValid())
        sheet += QStringLiteral("QTableView { gridline-color: %1; } ").arg(m_gridColor.name());
    if (m_shadowColor.isValid())
        sheet += QStringLiteral("QHeaderView::section { background-color: %1; border: 0px; "
                                "border-right: 1px solid gray; border-bottom: 1px solid gray; padding: 1px; } "
                                "QTableCornerButton::section { background-color: %1; border: 0px; }")
                     .arg(m_shadowColor.name());
    m_view->setStyleSheet(sheet);
}

void SpreadGrid::SetColWidth(int32_t col, int pixels)
{
    // The header would widen a column narrower than its style's minimum.
    QHeaderView* header = m_view->horizontalHeader();
    // The minimum belongs to the header as a whole, so lowering it for one column lets the others
    // become as narrow. Column 0 is left out because its width is that of the row header.
    if (col != 0 && pixels >= 1 && pixels < header->minimumSectionSize())
        header->setMinimumSectionSize(pixels);
    if (col < 0) {
        // The default size serves columns added later; the loop sets those already there.
        m_view->horizontalHeader()->setDefaultSectionSize(pixels);
        for (int32_t c = 0; c < MaxCols(); ++c)
            m_view->setColumnWidth(c, pixels);
    } else if (col == 0) {
        m_view->verticalHeader()->setFixedWidth(pixels);
    } else if (col <= MaxCols()) {
        m_view->setColumnWidth(col - 1, pixels);
    }
}

// Just one column stretches at a time. A number outside the grid, such as 0, matches none and
// leaves every column with a width the user can drag.
void SpreadGrid::SetFillCol(int32_t col)
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int32_t c = 1; c <= MaxCols(); ++c)
        header->setSectionResizeMode(c - 1, c == col ? QHeaderView::Stretch : QHeaderView::Interactive);
}

bool SpreadGrid::ColHidden(int32_t col) const
{
    return col >= 1 && col <= MaxCols() && m_view->isColumnHidden(col - 1);
}

void SpreadGrid::SetColHidden(int32_t col, bool hidden)
{
    if (col >= 1 && col <= MaxCols())
        m_view->setColumnHidden(col - 1, hidden);
}

// The mode is kept so that SetBlockSelection can apply it again.
void SpreadGrid::SetOperationMode(SpreadOperationMode mode)
{
    m_mode = mode;
    if (mode == SpreadOperationMode::SingleSelect) {
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (mode == SpreadOperationMode::ReadOnly) {
        m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_view->setSelectionMode(QAbstractItemView::NoSelection);
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_view->setSelectionMode(m_blockSelection ? QAbstractItemView::ContiguousSelection
                                                  : QAbstractItemView::SingleSelection);
        m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    }
}

// The choice shows only in the normal mode; under the others it is remembered and takes effect on
// the way back.
void SpreadGrid::SetBlockSelection(bool allowed)
{
    m_blockSelection = allowed;
    SetOperationMode(m_mode);
}

void SpreadGrid::SetColHeadersShow(bool show)
{
    m_view->horizontalHeader()->setVisible(show);
}

void SpreadGrid::SetRowHeadersShow(bool show)
{
    m_view->verticalHeader()->setVisible(show);
}

// The cast holds only as long as SpreadView installs a SpreadHeaderView as its horizontal header.
SpreadHeaderView* SpreadGrid::ColHeader() const
{
    return static_cast<SpreadHeaderView*>(m_view->horizontalHeader());
}

int SpreadGrid::ColHeaderRows() const
{
    return ColHeader()->Rows();
}

void SpreadGrid::SetColHeaderRows(int rows)
{
    ColHeader()->SetRows(rows);
    m_view->RelayoutHeaders();
}

void SpreadGrid::SetColHeaderText(int32_t col, int headerRow, const QString& text)
{
    // Header row 0 is row 0 of the model, with columns counted from 1; the rows below it belong to
    // the header view, which counts columns from 0.
    if (headerRow == 0)
        m_model->SetText(col, 0, text);
    else
        ColHeader()->SetText(col - 1, headerRow, text);
    // A text of more lines may need taller header rows.
    if (!ColHeader()->IsPlain())
        m_view->RelayoutHeaders();
}

QString SpreadGrid::ColHeaderText(int32_t col, int headerRow) const
{
    return ColHeader()->Text(col - 1, headerRow);
}

void SpreadGrid::AddColHeaderSpan(int32_t col, int headerRow, int32_t cols, int rows)
{
    // Read before the span is added, since the span can end the plain state. Later spans on a
    // header that is no longer plain need no new layout.
    const bool wasPlain = ColHeader()->IsPlain();
    ColHeader()->AddSpan(col - 1, headerRow, cols, rows);
    if (wasPlain)
        m_view->RelayoutHeaders();
}

// Returns how many columns the header cell over this column covers, and through firstCol, which
// may be null, the column it starts at.
int32_t SpreadGrid::ColHeaderSpan(int32_t col, int headerRow, int32_t* firstCol) const
{
    const SpreadHeaderView::Cell cell = ColHeader()->CellAt(col - 1, headerRow);
    if (firstCol)
        *firstCol = cell.section + 1;
    return cell.sections;
}

void SpreadGrid::ClearColHeaderSpans()
{
    ColHeader()->ClearCells();
}

bool SpreadGrid::RowHidden(int32_t row) const
{
    return row >= 1 && row <= MaxRows() && m_view->isRowHidden(row - 1);
}

void SpreadGrid::SetRowHidden(int32_t row, bool hidden)
{
    if (row >= 1 && row <= MaxRows())
        m_view->setRowHidden(row - 1, hidden);
}

// The state is a switch and not a count: after two calls with false, one with true brings drawing
// back.
void SpreadGrid::SetReDraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    m_model->SetNotify(on);
    m_view->setUpdatesEnabled(on);
    // The model sent no notices while drawing was off, so everything visible is painted again.
    if (on)
        m_view->viewport()->update();
}

// Without a selected text the cursor's position is the start; without an open editor the answer is
// 0.
int SpreadGrid::SelStart() const
{
    const QLineEdit* editor = static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor();
    if (!editor)
        return 0;
    return editor->hasSelectedText() ? int(editor->selectionStart()) : editor->cursorPosition();
}

// Moving the cursor drops any selected text, so the start has to be set before the length.
void SpreadGrid::SetSelStart(int position)
{
    if (QLineEdit* editor = static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor())
        editor->setCursorPosition(position);
}

int SpreadGrid::SelLength() const
{
    const QLineEdit* editor = static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor();
    return editor ? int(editor->selectionLength()) : 0;
}

// Selects from the cursor onwards and leaves the cursor at the far end, so SetSelStart comes first
// for each new selection.
void SpreadGrid::SetSelLength(int length)
{
    if (QLineEdit* editor = static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor())
        editor->setSelection(editor->cursorPosition(), length);
}

// The delegate has an editor only while a cell is being edited, so its presence is the answer.
bool SpreadGrid::IsEditing() const
{
    return static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor() != nullptr;
}

QString SpreadGrid::EditText() const
{
    const QLineEdit* editor = static_cast<SpreadDelegate*>(m_view->itemDelegate())->Editor();
    return editor ? editor->text() : QString();
}

bool SpreadGrid::LastEditTyped() const
{
    return static_cast<SpreadDelegate*>(m_view->itemDelegate())->LastEditTyped();
}

void SpreadGrid::EndEdit()
{
    static_cast<SpreadDelegate*>(m_view->itemDelegate())->EndEdit();
}

size_t SpreadGrid::StorageBytes() const
{
    return m_model->StorageBytes();
}

// Works on the selection, where Clip works on the cursor's block; the text has the same form, so
// SplitClipText can read it back.
void SpreadGrid::CopyToClipboard()
{
    const Block b = Bounded(Selection(), MaxCols(), MaxRows());
    QString text;
    for (int32_t r = b.row; r <= b.row2; ++r) {
        for (int32_t c = b.col; c <= b.col2; ++c) {
            if (c > b.col)
                text += u'\t';
            text += m_model->Text(c, r);
        }
        text += QStringLiteral("\r\n");
    }
    QGuiApplication::clipboard()->setText(text);
}

// The copy has to come first, as clearing empties the cells it reads. Locked cells are copied but
// keep their text.
void SpreadGrid::CutToClipboard()
{
    CopyToClipboard();
    const Block b = Bounded(Selection(), MaxCols(), MaxRows());
    for (int32_t c = b.col; c <= b.col2; ++c)
        for (int32_t r = b.row; r <= b.row2; ++r)
            if (!m_model->Style(c, r).locked.value_or(false))
                m_model->SetText(c, r, QString());
}

void SpreadGrid::PasteFromClipboard()
{
    // The clipboard block lands with its top left on the selection's top left and
    // is cut off at the grid's edges; locked cells keep their text, as they do
    // against typing, and so do list cells against a text that is no entry.
    const Block b = Bounded(Selection(), MaxCols(), MaxRows());
    const std::vector<QStringList> rows = SplitClipText(QGuiApplication::clipboard()->text());
    // Only the top left of the selection counts: a clipboard of 3 by 2 cells pasted on one
    // selected cell fills 3 by 2 cells, as far as the grid reaches.
    for (size_t i = 0; i < rows.size() && b.row + int32_t(i) <= MaxRows(); ++i) {
        const int32_t r = b.row + int32_t(i);
        for (qsizetype j = 0; j < rows[i].size() && b.col + int32_t(j) <= MaxCols(); ++j) {
            const int32_t c = b.col + int32_t(j);
            const SpreadCellStyle style = m_model->Style(c, r);
            if (style.locked.value_or(false))
                continue;
            // An empty text passes, so a list cell can still be cleared by pasting.
            if (style.type && style.type->kind == SpreadCellType::ComboBox && !rows[i][j].isEmpty()
                && !style.type->items.contains(rows[i][j]))
                continue;
            m_model->SetText(c, r, rows[i][j]);
        }
    }
}

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int SpreadGrid::ShiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

// Offers the key to the KeyDown slots and then, if it produces text and Ctrl is not held, its
// first character to KeyPress. A slot that sets the code to 0 swallows the key, and false tells
// the caller to stop there; after a swallowed KeyDown no KeyPress is sent.
bool SpreadGrid::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    int code = key;
    emit KeyDown(code, ShiftMask(modifiers));
    if (code == 0)
        return false;
    if (!text.isEmpty() && !(modifiers & Qt::ControlModifier)) {
        int ascii = text.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0)
            return false;
    }
    return true;
}
