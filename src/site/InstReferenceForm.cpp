/*
 * Shows the reference list as a grid and keeps the two in step: grid row n is entry n - 1 of
 * LocalInstRef. Each row command changes the grid and then makes the same move in the list, while
 * cell texts wait in the grid until OK writes them all. Opening the dialog fills the grid from
 * LocalInstRef, and the filter hides rows without removing them, so the row numbers still hold.
 * ReferToList wraps a whole exchange and touches the program's list only after OK.
 */
#include "site/InstReferenceForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/SpreadConst.h"
#include "files/CInstReferenceData.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int32_t RefGridColumns = 2;
// Far more than any maker or model name, and well inside what the file can store.
constexpr int MaxCellChars = 255;
// Rows in view without scrolling.
constexpr int RefGridVisibleRows = 16;

// A kind outside these four gets an empty caption.
QString RefKindCaption(int32_t kind)
{
    switch (kind) {
    case KindWater:
        return QStringLiteral("(孔内水位)");
    case KindDist:
        return QStringLiteral("(パイプ式歪計)");
    case KindTilt:
        return QStringLiteral("(地盤傾斜計)");
    case KindExpand:
        return QStringLiteral("(地盤伸縮計)");
    default:
        return {};
    }
}

QPushButton* MakeRefButton(QWidget* form, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, form);
    button->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the grid; no button closes the dialog by it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Builds the empty window only; the list is read in FormLoad, as LocalInstRef and InstKind are set
// after construction.
InstReferenceForm::InstReferenceForm(QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(QStringLiteral("計器種別 ："), this))
    , LabelShowKind(new QLabel(QStringLiteral("(孔内水位)"), this))
    , LabelGuide(new QLabel(QStringLiteral("メーカー名と計器名称を設定してください。"), this))
    , InstSpread(new SpreadGrid(this))
    , CheckShowNear(new QCheckBox(QStringLiteral("最近使ったものだけを表示"), this))
    , CommandAdd(MakeRefButton(this, QStringLiteral("行追加"), "CommandAdd"))
    , CommandInsert(MakeRefButton(this, QStringLiteral("行挿入"), "CommandInsert"))
    , CommandDelete(MakeRefButton(this, QStringLiteral("行削除"), "CommandDelete"))
    , CommandDataUp(MakeRefButton(this, QStringLiteral("↑上へ"), "CommandDataUp"))
    , CommandDataDown(MakeRefButton(this, QStringLiteral("↓下へ"), "CommandDataDown"))
    , CommandOK(MakeRefButton(this, QStringLiteral("OK"), "CommandOK"))
    , CommandCancel(MakeRefButton(this, QStringLiteral("キャンセル"), "CommandCancel"))
    , ComHelp(MakeRefButton(this, QStringLiteral("ヘルプ"), "ComHelp"))
{
    setWindowTitle(QStringLiteral("計器情報の参照"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelShowKind->setObjectName(QStringLiteral("LabelShowKind"));
    LabelGuide->setObjectName(QStringLiteral("LabelGuide"));
    InstSpread->setObjectName(QStringLiteral("InstSpread"));
    CheckShowNear->setObjectName(QStringLiteral("CheckShowNear"));

    InstSpread->SetMaxCols(RefGridColumns);
    InstSpread->SetMaxRows(0);
    InstSpread->SetText(ColMaker, 0, QStringLiteral("メーカー名"));
    InstSpread->SetText(ColInst, 0, QStringLiteral("計器名称"));
    InstSpread->SetShadowColor(SpreadConst::HeadingColor);
    InstSpread->SetBlockSelection(false);
    SpreadCellType text;
    text.maxLength = MaxCellChars;
    // Column and row -1 address the whole grid, which has no rows yet, so the length limit is set
    // for the rows to come.
    InstSpread->SetCol(-1);
    InstSpread->SetRow(-1);
    InstSpread->SetCellType(text);
    const QFontMetrics metrics(InstSpread->font());
    const int pad = 16;
    const int rowHeaderWidth = metrics.horizontalAdvance(QStringLiteral("9999")) + pad;
    const int makerWidth = metrics.horizontalAdvance(QStringLiteral("東京測器研究所")) + 3 * pad;
    const int instWidth = metrics.horizontalAdvance(QStringLiteral("S&DL水位計(水位・導電率計 MODEL-4631G)")) + pad;
    InstSpread->SetColWidth(0, rowHeaderWidth);
    InstSpread->SetColWidth(ColMaker, makerWidth);
    InstSpread->SetColWidth(ColInst, instWidth);
    InstSpread->SetFillCol(ColInst);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // One row more than RefGridVisibleRows makes room for the heading: with a font height of 14
    // the minimum is 20 * 17 + 6 = 346 pixels.
    InstSpread->setMinimumSize(rowHeaderWidth + makerWidth + instWidth + scrollBar + 4,
                               (metrics.height() + 6) * (RefGridVisibleRows + 1) + 6);

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(Label1);
    kindRow->addWidget(LabelShowKind);
    kindRow->addStretch(1);

    auto* rowButtons = new QVBoxLayout;
    for (QPushButton* b : {CommandAdd, CommandInsert, CommandDelete})
        rowButtons->addWidget(b);
    rowButtons->addSpacing(metrics.height());
    rowButtons->addWidget(CommandDataUp);
    rowButtons->addWidget(CommandDataDown);
    rowButtons->addStretch(1);
    for (QPushButton* b : {CommandOK, CommandCancel, ComHelp})
        rowButtons->addWidget(b);

    auto* layout = new QGridLayout(this);
    layout->addLayout(kindRow, 0, 0);
    layout->addWidget(LabelGuide, 1, 0);
    layout->addWidget(InstSpread, 2, 0);
    layout->addWidget(CheckShowNear, 3, 0);
    layout->addLayout(rowButtons, 2, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    setTabOrder(InstSpread, CheckShowNear);
    setTabOrder(CheckShowNear, CommandAdd);
    setTabOrder(CommandAdd, CommandInsert);
    setTabOrder(CommandInsert, CommandDelete);
    setTabOrder(CommandDelete, CommandDataUp);
    setTabOrder(CommandDataUp, CommandDataDown);
    setTabOrder(CommandDataDown, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
    setTabOrder(CommandCancel, ComHelp);
    FormModule::UseEntryConvention(CheckShowNear);

    // The clicked signal is not raised by setChecked, so code that changes the box has to call the
    // handler itself when the rows must follow.
    connect(CheckShowNear, &QCheckBox::clicked, this, &InstReferenceForm::CheckShowNearClick);
    connect(CommandAdd, &QPushButton::clicked, this, &InstReferenceForm::CommandAddClick);
    connect(CommandInsert, &QPushButton::clicked, this, &InstReferenceForm::CommandInsertClick);
    connect(CommandDelete, &QPushButton::clicked, this, &InstReferenceForm::CommandDeleteClick);
    connect(CommandDataUp, &QPushButton::clicked, this, &InstReferenceForm::CommandDataUpClick);
    connect(CommandDataDown, &QPushButton::clicked, this, &InstReferenceForm::CommandDataDownClick);
    connect(CommandOK, &QPushButton::clicked, this, &InstReferenceForm::CommandOkClick);
    connect(CommandCancel, &QPushButton::clicked, this, &InstReferenceForm::reject);
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

std::optional<QString> InstReferenceForm::ReferToList(QWidget* owner, int32_t instKind)
{
    CInstReferenceBase* global = InstRefData.ListOfKind(instKind);
    if (!global)
        return std::nullopt;
    InstReferenceForm form(owner);
    // The dialog works on a copy, so a cancel leaves the program's list as it was.
    form.LocalInstRef.CopyData(*global);
    form.InstKind = instKind;
    form.exec();
    // FormLoad clears DialogOK and CommandOkClick sets it, so closing the window by Escape or its
    // frame counts as a cancel.
    if (!form.DialogOK)
        return std::nullopt;
    global->CopyData(form.LocalInstRef);
    return form.ReceiveText.trimmed();
}

void InstReferenceForm::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Loading again then would refill the grid from LocalInstRef and lose the texts typed
    // since.
    if (!event->spontaneous())
        FormLoad();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void InstReferenceForm::FormLoad()
{
    DialogOK = false;
    SetInstSpread();
}

void InstReferenceForm::SetInstSpread()
{
    LabelShowKind->setText(RefKindCaption(InstKind));
    // No handler runs on this setChecked; the rows built below start out visible, which matches
    // the cleared box.
    CheckShowNear->setChecked(false);
    CheckShowNear->setEnabled(LocalInstRef.IsNearUseExists());

    const int32_t count = LocalInstRef.InstCount();
    InstSpread->SetReDraw(false);
    InstSpread->SetMaxRows(0);
    InstSpread->SetMaxRows(count);
    for (int32_t i = 0; i < count; ++i) {
        InstSpread->SetText(ColMaker, i + 1, LocalInstRef.MakerName(i));
        InstSpread->SetText(ColInst, i + 1, LocalInstRef.InstName(i));
    }
    InstSpread->SetReDraw(true);
    const int32_t last = LocalInstRef.LastSetIndex;
    // LastSetIndex counts from 0: 4 makes row 5 active. A value outside the list, as with an empty
    // one, falls back to row 1.
    MakeActive(ColMaker, last >= 0 && last < count ? last + 1 : 1);
}

// The action works on the current column and row, so both are set before it; ShowCell then scrolls
// the cell into view.
void InstReferenceForm::MakeActive(int32_t col, int32_t row)
{
    InstSpread->SetCol(col);
    InstSpread->SetRow(row);
    InstSpread->SetAction(SpreadActionActiveCell);
    InstSpread->ShowCell(col, row, -1);
}

QString InstReferenceForm::Cell(int32_t col, int32_t row) const
{
    QString text;
    InstSpread->GetText(col, row, text);
    return text;
}

// Overwrites the target row and leaves the source as it is. The hidden mark goes along, so a
// filtered row stays hidden where it lands.
void InstReferenceForm::CopyRow(int32_t from, int32_t to)
{
    for (int32_t c = 1; c <= RefGridColumns; ++c)
        InstSpread->SetText(c, to, Cell(c, from));
    InstSpread->SetRowHidden(to, InstSpread->RowHidden(from));
}

// Changes the grid only; the caller makes the matching DataUpDown in LocalInstRef.
void InstReferenceForm::SwapRows(int32_t row, int32_t other)
{
    for (int32_t c = 1; c <= RefGridColumns; ++c) {
        const QString text = Cell(c, row);
        InstSpread->SetText(c, row, Cell(c, other));
        InstSpread->SetText(c, other, text);
    }
    const bool hidden = InstSpread->RowHidden(row);
    InstSpread->SetRowHidden(row, InstSpread->RowHidden(other));
    InstSpread->SetRowHidden(other, hidden);
}

void InstReferenceForm::DisableNearWhenUnused()
{
    if (LocalInstRef.IsNearUseExists())
        return;
    // A filter left on with nothing to show would hide every row for good.
    if (CheckShowNear->isChecked()) {
        // Unchecking in code emits no clicked signal, so the handler is called by hand to bring
        // the rows back.
        CheckShowNear->setChecked(false);
        CheckShowNearClick();
    }
    CheckShowNear->setEnabled(false);
}

// Hides or shows rows without moving them, so the other commands can go on turning a row number
// into an entry index while the filter is on.
void InstReferenceForm::CheckShowNearClick()
{
    const int32_t rows = InstSpread->MaxRows();
    InstSpread->SetReDraw(false);
    if (CheckShowNear->isChecked()) {
        for (int32_t g = 1; g <= rows; ++g)
            InstSpread->SetRowHidden(g, LocalInstRef.IsNearUseIndex(g - 1) == 0);
    } else {
        for (int32_t g = 1; g <= rows; ++g)
            InstSpread->SetRowHidden(g, false);
    }
    InstSpread->SetReDraw(true);
    // Bringing back hidden rows can push the active cell out of view.
    if (!CheckShowNear->isChecked())
        InstSpread->ShowCell(InstSpread->ActiveCol(), InstSpread->ActiveRow(), -1);
}

void InstReferenceForm::CommandAddClick()
{
    const int32_t rows = InstSpread->MaxRows() + 1;
    InstSpread->SetMaxRows(rows);
    MakeActive(ColMaker, rows);
    LocalInstRef.AddData();
}

void InstReferenceForm::CommandInsertClick()
{
    const int32_t rows = InstSpread->MaxRows();
    // An empty grid takes the row as its first.
    const int32_t r = std::clamp(InstSpread->ActiveRow(), 1, rows + 1);
    const int32_t col = InstSpread->ActiveCol();
    InstSpread->SetReDraw(false);
    InstSpread->SetMaxRows(rows + 1);
    // Bottom up, so a row is copied on before it is overwritten: with 5 rows and row 3 active, 5
    // goes to 6, 4 to 5 and 3 to 4.
    for (int32_t g = rows; g >= r; --g)
        CopyRow(g, g + 1);
    for (int32_t c = 1; c <= RefGridColumns; ++c)
        InstSpread->SetText(c, r, QString());
    // Row r still has the hidden mark of the row that moved down, which could keep the new row out
    // of sight under the filter.
    InstSpread->SetRowHidden(r, false);
    InstSpread->SetReDraw(true);
    MakeActive(col, r);
    LocalInstRef.InsertData(r - 1);
}

void InstReferenceForm::CommandDeleteClick()
{
    const int32_t rows = InstSpread->MaxRows();
    if (rows <= 1)
        return;
    const int32_t r = InstSpread->ActiveRow();
    const int32_t col = InstSpread->ActiveCol();
    MessageBoxes::Box box;
    box.text = QStringLiteral(" %1行目を削除します。\r\nよろしいですか？").arg(r);
    box.icon = MessageBoxes::Icon::Warning;
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    if (MessageBoxes::Show(this, box) == QMessageBox::Yes) {
        InstSpread->SetReDraw(false);
        // Top down, the other way round from inserting: with 5 rows and row 2 deleted, 3 goes to
        // 2, 4 to 3 and 5 to 4, and the leftover fifth row is cut off.
        for (int32_t g = r; g < rows; ++g)
            CopyRow(g + 1, g);
        InstSpread->SetMaxRows(rows - 1);
        InstSpread->SetReDraw(true);
        LocalInstRef.DeleteData(r - 1);
        // When the bottom row goes, the one above becomes active: deleting row 5 of 5 leads to row
        // 4.
        MakeActive(col, std::min(r, rows - 1));
    }
    // The deleted entry may have been the last recently used one, which leaves the filter nothing
    // to show.
    DisableNearWhenUnused();
}

void InstReferenceForm::CommandDataUpClick()
{
    const int32_t r = InstSpread->ActiveRow();
    if (r <= 1)
        return;
    const int32_t col = InstSpread->ActiveCol();
    SwapRows(r, r - 1);
    MakeActive(col, r - 1);
    // Entries count from 0: row 3 going up swaps entries 2 and 1.
    LocalInstRef.DataUpDown(r - 1, r - 2);
}

void InstReferenceForm::CommandDataDownClick()
{
    const int32_t r = InstSpread->ActiveRow();
    if (r < 1 || r >= InstSpread->MaxRows())
        return;
    const int32_t col = InstSpread->ActiveCol();
    SwapRows(r, r + 1);
    MakeActive(col, r + 1);
    // Row 3 going down swaps entries 2 and 3.
    LocalInstRef.DataUpDown(r - 1, r);
}

void InstReferenceForm::CommandOkClick()
{
    // A cell still being typed into hands its text to the grid as it loses the focus.
    CommandOK->setFocus(Qt::OtherFocusReason);
    DialogOK = true;
    const int32_t rows = InstSpread->MaxRows();
    const int32_t r = InstSpread->ActiveRow();
    // An active column other than ColInst gives the maker name; without a valid row the text is
    // empty.
    ReceiveText = r >= 1 && r <= rows ? Cell(InstSpread->ActiveCol() == ColInst ? ColInst : ColMaker, r) : QString();
    // Typed texts reach the list here. Hidden rows are written back as well, so the filter does
    // not affect what is stored.
    for (int32_t g = 1; g <= rows; ++g)
        LocalInstRef.SetMakerInstName(g - 1, Cell(ColMaker, g), Cell(ColInst, g));
    // An empty grid has no row to remember.
    if (r >= 1 && r <= rows)
        LocalInstRef.UpdateNearIndex(r - 1);
    accept();
}
