/*
 * Lets the user edit a soil column as grid rows of lower depth, symbol and display name.
 * EditColumn runs the dialog on a copy of the column and writes it back after OK. Showing the
 * dialog calls Load, which clears the grid and fills it from the copy; OK checks the depths with
 * LBoCheck and LPostSave turns the rows back into layers. The symbol cells hold list texts, so
 * symbolEntries_ and GetComboArray together translate between text, list position and symbol id.
 * Font changes wait in workingFont_ until the rows are saved.
 */
#include "document/soil/HistogramMakingForm.h"

#include "common/HelpTopics.h"
#include "common/SpreadConst.h"
#include "common/SpreadLib.h"
#include "common/forms/RefusedInput.h"
#include "document/soil/CHistogramFigure.h"
#include "document/soil/SoilSymbolPicker.h"
#include "drawing/FontStyleForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Grid columns count from 1; column 0 holds the row headings and row 0 the column titles.
enum LayerGridColumn : int32_t { LayerDepthCol = 1, LayerSymbolCol = 2, LayerNameCol = 3 };

// Depths in metres with two decimals.
constexpr double MostLayerDepth = 99999999.99;

// The hourglass while a step runs.
class ColumnWaitCursor {
public:
    // Qt stacks override cursors, so each one set needs its own restore. Tying the pair to an
    // object's lifetime covers early returns and exceptions too.
    ColumnWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ColumnWaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one set by somebody else.
    ColumnWaitCursor(const ColumnWaitCursor&) = delete;
    ColumnWaitCursor& operator=(const ColumnWaitCursor&) = delete;
};

void WarnAboutColumn(QWidget* parent, const QString& text)
{
    MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning);
}

// True for Yes alone; any other way of answering counts as No.
bool AskAboutColumn(QWidget* parent, const QString& text)
{
    return MessageBoxes::Show(parent, text, MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QPushButton* ColumnFormButton(QWidget* parent, const char* name, const QString& caption, const QString& tip = QString())
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // while the user is typing.
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

} // namespace

// Builds the widgets, the symbol list and the connections once. The column and boring depth are
// not known yet; EditColumn sets them afterwards and Load reads them when the dialog is shown.
HistogramMakingForm::HistogramMakingForm(QWidget* parent)
    : QDialog(parent)
    , TxtKussaku(new QLineEdit(this))
    , chkShow(new QCheckBox(QStringLiteral("柱状図サンプルを表示する"), this))
    , vasPost(new SpreadGrid(this))
    , CmdRowInsert(ColumnFormButton(this, "CmdRowInsert", QStringLiteral("行挿入"),
                          QStringLiteral("カーソルが有る行の１行上に行を挿入します。")))
    , CmdRowDelete(ColumnFormButton(this, "CmdRowDelete", QStringLiteral("行削除"), QStringLiteral("カーソルが有る行を削除します。")))
    , CmdCopy(ColumnFormButton(this, "CmdCopy", QStringLiteral("コピー")))
    , CmdPaste(ColumnFormButton(this, "CmdPaste", QStringLiteral("貼り付け")))
    , CmdClear(ColumnFormButton(this, "CmdClear", QStringLiteral("クリア"), QStringLiteral("柱状図の入力データをすべて削除します。")))
    , CmdFont(ColumnFormButton(this, "CmdFont", QStringLiteral("書式設定")))
    , cmdHelp(ColumnFormButton(this, "cmdHelp", QStringLiteral("ヘルプ")))
    , cmdOK(ColumnFormButton(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("柱状図を設定します。")))
    , cmdCancel(ColumnFormButton(this, "cmdCancel", QStringLiteral("キャンセル"), QStringLiteral("入力を破棄し柱状図設定画面を閉じます。")))
    , picker_(new SoilSymbolPicker(this))
    , narrowPart_(new QWidget(this))
{
    setWindowTitle(QStringLiteral("柱状記号入力"));
    setModal(true);
    TxtKussaku->setObjectName(QStringLiteral("TxtKussaku"));
    TxtKussaku->setReadOnly(true);
    TxtKussaku->setAlignment(Qt::AlignRight);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    vasPost->setObjectName(QStringLiteral("vasPost"));
    vasPost->setToolTip(QStringLiteral("深度と柱状図を設定してください。"));

    // The symbol list shared by every cell of the symbol column.
    for (int32_t id : CHistogramFigure::GetComboArray())
        symbolEntries_ << CHistogramFigure::GetHistogramInfo(id, 2);

    vasPost->SetMaxCols(3);
    vasPost->SetMaxRows(RowCount);
    vasPost->SetShadowColor(SpreadConst::HeadingColor);
    vasPost->SetLockBackColor(SpreadConst::LockedColor);
    vasPost->SetText(LayerDepthCol, 0, QStringLiteral("深度(m)"));
    vasPost->SetText(LayerSymbolCol, 0, QStringLiteral("土質"));
    vasPost->SetText(LayerNameCol, 0, QStringLiteral("図面表示名"));
    SpreadCellType depth;
    depth.kind = SpreadCellType::Number;
    depth.minimum = 0.0;
    depth.maximum = MostLayerDepth;
    depth.decimals = 2;
    SpreadCellType symbol;
    symbol.kind = SpreadCellType::ComboBox;
    // The entries are in GetComboArray order, so the index of a text in symbolEntries_ is also the
    // list position of its symbol. Sorting or filtering the list would break that link.
    symbol.items = symbolEntries_;
    for (const auto& [col, type] : {std::pair{int32_t(LayerDepthCol), depth}, std::pair{int32_t(LayerSymbolCol), symbol}}) {
        vasPost->SetCol(col);
        // Row -1 addresses the whole column, so one call sets the type for all its cells.
        vasPost->SetRow(-1);
        vasPost->SetCellType(type);
    }
    const QFontMetrics metrics(vasPost->font());
    const int rowHeader = metrics.horizontalAdvance(QStringLiteral("100")) + 16;
    const int depthWidth = metrics.horizontalAdvance(QStringLiteral("99999999.99")) + 12;
    int symbolWidth = 0;
    // The column is made wide enough for the longest list text, so group and name can be read in
    // full.
    for (const QString& entry : symbolEntries_)
        symbolWidth = std::max(symbolWidth, metrics.horizontalAdvance(entry));
    symbolWidth += 28; // the list's arrow
    const int nameWidth = metrics.horizontalAdvance(QStringLiteral("図面表示名図面")) + 12;
    vasPost->SetColWidth(0, rowHeader);
    vasPost->SetColWidth(LayerDepthCol, depthWidth);
    vasPost->SetColWidth(LayerSymbolCol, symbolWidth);
    vasPost->SetColWidth(LayerNameCol, nameWidth);
    vasPost->SetFillCol(LayerNameCol);
    vasPost->setMinimumSize(rowHeader + depthWidth + symbolWidth + nameWidth
                                + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                            (metrics.height() + 8) * 16);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("掘削深度"), this));
    TxtKussaku->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("99999.99")) + 16);
    top->addWidget(TxtKussaku);
    top->addWidget(new QLabel(QStringLiteral("m"), this));
    top->addStretch(1);
    top->addWidget(chkShow);

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {CmdRowInsert, CmdRowDelete, CmdCopy, CmdPaste, CmdClear, CmdFont})
        side->addWidget(button);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(vasPost, 1);
    middle->addLayout(side);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdHelp);
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);

    auto* narrow = new QVBoxLayout(narrowPart_);
    narrow->setContentsMargins(0, 0, 0, 0);
    narrow->addLayout(top);
    narrow->addLayout(middle, 1);
    narrow->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(narrowPart_, 1);
    layout->addWidget(picker_);
    // Keeps the window from shrinking below what the visible parts need, also after the picker is
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(cmdOK, &QPushButton::clicked, this, &HistogramMakingForm::OkClick);
    // Cancel goes straight to reject and never touches DialogOK, which Load has set to false.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(chkShow, &QCheckBox::toggled, this, &HistogramMakingForm::SetWide);
    connect(vasPost, &SpreadGrid::ComboSelChange, this, &HistogramMakingForm::SymbolPicked);
    connect(vasPost, &SpreadGrid::KeyDown, this, &HistogramMakingForm::GridKeyDown);
    connect(vasPost, &SpreadGrid::LeaveCell, this, &HistogramMakingForm::GridLeaveCell);
    connect(picker_, &SoilSymbolPicker::SetPatternClicked, this, &HistogramMakingForm::SetPatternClick);
    connect(CmdRowInsert, &QPushButton::clicked, this, &HistogramMakingForm::RowInsertClick);
    connect(CmdRowDelete, &QPushButton::clicked, this, &HistogramMakingForm::RowDeleteClick);
    connect(CmdCopy, &QPushButton::clicked, this, [this] { vasPost->SetAction(SpreadActionClipboardCopy); });
    connect(CmdPaste, &QPushButton::clicked, this, [this] { vasPost->SetAction(SpreadActionClipboardPaste); });
    connect(CmdClear, &QPushButton::clicked, this, &HistogramMakingForm::ClearClick);
    connect(CmdFont, &QPushButton::clicked, this, &HistogramMakingForm::FontClick);
}

HistogramMakingForm::~HistogramMakingForm() = default;

bool HistogramMakingForm::EditColumn(CHistogramFigure& column, double boringDepth, QWidget* parent)
{
    CHistogramFigure copy;
    copy.CopyData(column);
    HistogramMakingForm form(parent);
    // The form keeps a bare pointer to the local copy. The copy is declared before the form and so
    // outlives it.
    form.SetHistogramData = &copy;
    form.BoringDepth = boringDepth;
    form.exec();
    // DialogOK, not the result of exec, decides. It is set just before accept, once the copy holds
    // the new layers.
    if (!form.DialogOK)
        return false;
    // The caller's column changes here and nowhere else, so a cancelled dialog leaves it exactly
    // as it was.
    column.CopyData(copy);
    return true;
}

void HistogramMakingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would throw away the user's edits.
    if (!event->spontaneous())
        Load();
}

void HistogramMakingForm::Load()
{
    DialogOK = false;
    const ColumnWaitCursor wait;
    // Selects rows 1 to RowCount over the three columns for one clear action; the headings in row
    // 0 and column 0 lie outside the block.
    vasPost->SetRow(1);
    vasPost->SetCol(1);
    vasPost->SetRow2(RowCount);
    vasPost->SetCol2(3);
    vasPost->SetBlockMode(true);
    vasPost->SetAction(SpreadActionClear);
    vasPost->SetBlockMode(false);
    TxtKussaku->setText(BoringDepth == MissingValue ? QString() : QString::number(BoringDepth, 'f', 2));
    ActivateCell(1, 1);
    chkShow->setChecked(false);
    // Called directly as well, because toggled is not emitted when the box was already unchecked.
    SetWide(false);
    // A separate copy, so the font dialog does not reach the column before LPostSave stores the
    // result.
    workingFont_ = SetHistogramData != nullptr ? SetHistogramData->TextFont.Copy() : CFontParam();
    LPostLoad();
}

void HistogramMakingForm::ActivateCell(int32_t row, int32_t col)
{
    // The dialog's own moves are no user leaving a cell: no depth check on them.
    movingCell_ = true;
    vasPost->SetRow(row);
    vasPost->SetCol(col);
    vasPost->SetAction(SpreadActionActiveCell);
    movingCell_ = false;
}

void HistogramMakingForm::SetWide(bool wide)
{
    picker_->setVisible(wide);
    // The layout must be recalculated first, or the minimum width read below would still belong to
    // the former state of the picker.
    layout()->activate();
    resize(minimumSizeHint().width(), height());
}

int32_t HistogramMakingForm::RowsInUse() const
{
    return vasPost->DataRowCnt();
}

std::optional<double> HistogramMakingForm::DepthAt(int32_t row) const
{
    return SpreadLib_::Instance().GetDouble(*vasPost, LayerDepthCol, row);
}

// Shows the lower depths alone; the upper ones follow from the row above and are rebuilt in
// LPostSave. Empty layers are skipped without using up a row, so used layers 0 and 2 appear in
// rows 1 and 2.
void HistogramMakingForm::LPostLoad()
{
    if (SetHistogramData == nullptr)
        return;
    int32_t row = 1;
    for (int16_t i = 0; i < CHistogramFigure::LayerCount; ++i) {
        if (SetHistogramData->LowerDepth(i) == MissingValue)
            continue;
        vasPost->SetText(LayerDepthCol, row, QString::number(SetHistogramData->LowerDepth(i), 'f', 2));
        // Goes from id to list position to list text: id 60 is position 1, the first entry after
        // the empty one.
        vasPost->SetText(LayerSymbolCol, row,
                         symbolEntries_.value(CHistogramFigure::getComboId(SetHistogramData->soilId(i))));
        vasPost->SetText(LayerNameCol, row, SetHistogramData->SoilName(i));
        ++row;
    }
}

// Answers 0 when the depth lies strictly below the one above it, otherwise warns and answers -1.
// Equal depths are refused: 5.00 under 5.00 would be a layer without thickness.
int16_t HistogramMakingForm::LBoMiniCheck2(double DoSel1, double DoNowVal, int32_t LoRow)
{
    if (DoNowVal > DoSel1)
        return 0;
    WarnAboutColumn(this, QString::number(LoRow) + QStringLiteral("層目の入力深度が矛盾しています。"));
    return -1;
}

// Goes down the rows and stops at the first one at fault, so the user sees one message and lands
// on the cell to correct. Answers 0 when the rows can be saved.
int16_t HistogramMakingForm::LBoCheck()
{
    const int32_t last = RowsInUse();
    for (int32_t row = 1; row <= last; ++row) {
        const std::optional<double> depth = DepthAt(row);
        bool failed = false;
        if (!depth) {
            // A text that is no number is no depth either.
            WarnAboutColumn(this, QString::number(row) + QStringLiteral("層目の深度が入力されていません。"));
            failed = true;
        } else if (row >= 2) {
            // The row above has already passed the loop, so its depth is present here and the 0.0
            // fallback is not used.
            failed = LBoMiniCheck2(DepthAt(row - 1).value_or(0.0), *depth, row) == -1;
        }
        if (failed) {
            ActivateCell(row, LayerDepthCol);
            vasPost->setFocus();
            return -1;
        }
    }
    return 0;
}

void HistogramMakingForm::LPostSave()
{
    if (SetHistogramData == nullptr)
        return;
    const ColumnWaitCursor wait;
    const int32_t last = RowsInUse();
    CHistogramFigure& column = *SetHistogramData;
    // Clears layers left from before, which matters when there are now fewer rows. It also resets
    // the font, so the working font has to be stored after it.
    column.InitData();
    column.TextFont = workingFont_.Copy();
    const auto order = CHistogramFigure::GetComboArray();
    for (int32_t row = 1; row <= last; ++row) {
        const std::optional<double> depth = DepthAt(row);
        if (!depth)
            continue;
        const auto layer = int16_t(row - 1);
        column.SetLowerDepth(layer, *depth);
        // The bottom of this row is the top of the next layer. A row 100 writes slot 100, which is
        // why the column has slots beyond its 100 layers.
        column.SetUpperDepth(int16_t(row), *depth);
        const qsizetype position = symbolEntries_.indexOf(SpreadLib_::Instance().GetString(*vasPost, LayerSymbolCol, row));
        // Position 0 is the empty entry and -1 a text not in the list; both become id 0, no
        // symbol.
        column.SetSoilId(layer, position > 0 ? order[size_t(position)] : 0);
        column.SetSoilName(layer, SpreadLib_::Instance().GetString(*vasPost, LayerNameCol, row).trimmed());
    }
    // The first layer starts at the surface; no row above it could have supplied this depth.
    column.SetUpperDepth(0, 0.0);
    // The loop also gave an upper depth to the slot after the last row. With two rows, slot 2
    // holds 6.00 until this line empties it again.
    column.SetUpperDepth(int16_t(last), MissingValue);
}

void HistogramMakingForm::OkClick()
{
    if (SetHistogramData == nullptr)
        return;
    // An empty grid is a valid answer and gives an empty column with the default font; the depth
    // check and workingFont_ are not used on this path.
    if (RowsInUse() == 0) {
        SetHistogramData->InitData();
    } else {
        // Returning without accept keeps the dialog open at the cell that LBoCheck has activated.
        if (LBoCheck() != 0)
            return;
        LPostSave();
    }
    DialogOK = true;
    accept();
}

void HistogramMakingForm::SymbolPicked(int32_t col, int32_t row)
{
    if (col != LayerSymbolCol)
        return;
    const qsizetype position = symbolEntries_.indexOf(SpreadLib_::Instance().GetString(*vasPost, LayerSymbolCol, row));
    const int32_t id = position > 0 ? CHistogramFigure::GetComboArray()[size_t(position)] : 0;
    // A new symbol replaces the display name with its bare name, without the group, over whatever
    // was typed there.
    vasPost->SetText(LayerNameCol, row, CHistogramFigure::GetHistogramInfo(id, 0));
}

void HistogramMakingForm::GridKeyDown(int& keyCode, int /*shift*/)
{
    const int32_t row = vasPost->ActiveRow();
    const int32_t col = vasPost->ActiveCol();
    // Delete empties the symbol cell but leaves the display name. The key code is handed back as
    // 0, so the key has no further effect.
    if (keyCode == Qt::Key_Delete && col == LayerSymbolCol) {
        vasPost->SetText(col, row, QString());
        keyCode = 0;
    } else if ((keyCode == Qt::Key_Delete || keyCode == Qt::Key_Backspace) && col == LayerDepthCol
               && SpreadLib_::Instance().GetString(*vasPost, col, row) == QLatin1String("0.00")) {
        vasPost->SetText(col, row, QString());
        keyCode = 0;
    }
}

void HistogramMakingForm::GridLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool& cancel)
{
    // Besides the dialog's own moves, this passes over the other columns and events that stay in
    // the same cell.
    if (movingCell_ || col != LayerDepthCol || (newCol == col && newRow == row))
        return;
    const std::optional<double> depth = DepthAt(row);
    // An empty depth may be left behind while editing; LBoCheck reports it on OK if it lies among
    // the used rows.
    if (!depth)
        return;
    // A zero counts as no entry and is wiped, before any comparison with the row above.
    if (*depth == 0.0) {
        vasPost->SetText(col, row, QString());
        return;
    }
    // The row below is not compared here: OK checks every row.
    const auto inOrder = [&] { return LBoMiniCheck2(DepthAt(row - 1).value_or(0.0), *depth, row) != -1; };
    // Row 1 has no row above to compare with. For later rows a missing depth above counts as 0.0;
    // a refused depth sets cancel, which asks the grid to stay in the cell.
    if (row > 1 && !RefusedInput::Checked(inOrder))
        cancel = true;
}

void HistogramMakingForm::SetPatternClick()
{
    const int32_t row = vasPost->ActiveRow();
    const int16_t category = picker_->SymbolCategory();
    const QString name = picker_->SelectedName();
    // The name is looked up twice, first as a list position for the symbol cell, then as an id for
    // the display name. Rock 砂 gives position 170 and id 19. A name that is not found gives 0 both
    // times, the empty entry.
    const int16_t position = CHistogramFigure::GetHistogramId(category, name, 0).value_or(0);
    vasPost->SetText(LayerSymbolCol, row, symbolEntries_.value(position));
    const int16_t id = CHistogramFigure::GetHistogramId(category, name, 1).value_or(0);
    vasPost->SetText(LayerNameCol, row, CHistogramFigure::GetHistogramInfo(id, 0));
}

void HistogramMakingForm::RowInsertClick()
{
    // The grid keeps 100 rows: an insert would push the last row out.
    if (RowsInUse() >= RowCount) {
        WarnAboutColumn(this, QStringLiteral("%1層目にデータが入力されているため、行を挿入できません。").arg(RowCount));
        return;
    }
    const int32_t row = vasPost->ActiveRow();
    vasPost->SetCol(1);
    vasPost->SetRow(row);
    vasPost->SetCol2(3);
    // The moved block ends one row early so that it still fits after the shift: with row 3 active,
    // rows 3 to 99 go to 4 to 100.
    vasPost->SetRow2(RowCount - 1);
    vasPost->SetDestCol(1);
    vasPost->SetDestRow(row + 1);
    vasPost->SetAction(SpreadActionMoveRange);
}

void HistogramMakingForm::RowDeleteClick()
{
    const int32_t row = vasPost->ActiveRow();
    if (!AskAboutColumn(this, QStringLiteral(" %1層目を削除します。\nよろしいですか？").arg(row)))
        return;
    // The row is cleared first; for the last row that is the whole deletion, as nothing lies below
    // it to move up.
    vasPost->SetCol(1);
    vasPost->SetCol2(3);
    vasPost->SetRow(row);
    vasPost->SetRow2(row);
    vasPost->SetBlockMode(true);
    vasPost->SetAction(SpreadActionClear);
    vasPost->SetBlockMode(false);
    // Closes the gap: after deleting row 3, rows 4 to 100 move to 3 to 99.
    if (row < RowCount) {
        vasPost->SetRow(row + 1);
        vasPost->SetRow2(RowCount);
        vasPost->SetDestCol(1);
        vasPost->SetDestRow(row);
        vasPost->SetAction(SpreadActionMoveRange);
    }
}

void HistogramMakingForm::ClearClick()
{
    if (RowsInUse() == 0)
        return;
    // Answered No, the grid and the chosen font stay as they are.
    if (!AskAboutColumn(this, QStringLiteral("柱状図の入力データをすべてクリアします。\nよろしいですか？")))
        return;
    vasPost->SetCol(1);
    vasPost->SetRow(1);
    vasPost->SetCol2(3);
    vasPost->SetRow2(RowCount);
    vasPost->SetBlockMode(true);
    vasPost->SetAction(SpreadActionClear);
    vasPost->SetBlockMode(false);
    // Clearing drops the chosen font too, but the column itself keeps its data until OK.
    workingFont_ = CFontParam();
    ActivateCell(1, 1);
    vasPost->setFocus();
}

void HistogramMakingForm::FontClick()
{
    // Edits the working copy in place, so cancelling the column dialog afterwards discards the
    // font change as well.
    FontStyleForm::ShowInDirect(workingFont_, true, true, this);
}
