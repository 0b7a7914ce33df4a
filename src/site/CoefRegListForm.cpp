/*
 * Shows one registry list in a grid and either edits it in place or returns one of its entries,
 * depending on flgNum. A show made by the program rebuilds the tabs and loads the first one; from
 * there ShownList yields the registry's own list, not a copy, so adding, deleting or moving works
 * on live data with no OK step. The grid holds just a text copy of the entries, so it is refilled
 * after an edit, and the active cell and the buttons are set after that. Grid row r stands for
 * Entries[r - 1], and rows past the count are blank filler.
 */
#include "site/CoefRegListForm.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegAddForm.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>


namespace {

constexpr int32_t CoefListColumns = 3;

struct CoefListModeTexts {
    const char* caption;
    const char* note;
};

// The texts are string literals, which live as long as the program, so the returned pointers do
// not dangle; callers convert them from UTF-8. Mode 0 gets the registration note, CoefListInclino
// its own reference note, and the other lists share the last one.
CoefListModeTexts ModeTexts(int flgNum)
{
    if (flgNum == 0)
        return {"補正係数の一覧", "※変更内容は､各計器に設定済みである補正係数に対して影響をおよぼしません｡"};
    if (flgNum == CoefRegModule::CoefListInclino)
        return {"補正係数の参照", "※補正係数を新規に登録する場合は、[補正係数の登録]コマンドを実行してください。"};
    return {"補正係数の参照", "※補正係数を追加する場合は、メニューの[補正係数の登録]を実行してください。"};
}

} // namespace

CoefRegListForm::CoefRegListForm(QWidget* parent)
    : QDialog(parent)
    , TabStrip1(new QTabBar(this))
    , CoefRegSpread(new SpreadGrid(this))
    , Label1(new QLabel(this))
    , Command1(new QPushButton(QStringLiteral("追加..."), this))
    , Command2(new QPushButton(QStringLiteral("変更..."), this))
    , Command3(new QPushButton(QStringLiteral("削除"), this))
    , Command5(new QPushButton(QStringLiteral("↑上へ"), this))
    , Command6(new QPushButton(QStringLiteral("↓下へ"), this))
    , Command4(new QPushButton(QStringLiteral("閉じる"), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QString::fromUtf8(ModeTexts(0).caption));
    setModal(true);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    CoefRegSpread->setObjectName(QStringLiteral("CoefRegSpread"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command6->setObjectName(QStringLiteral("Command6"));
    Command4->setObjectName(QStringLiteral("Command4"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));

    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(true);

    CoefRegSpread->SetMaxCols(CoefListColumns);
    CoefRegSpread->SetMaxRows(MinRows);
    const std::array<const char*, CoefListColumns> headings = {"補正係数", "メーカー名", "計器タイプ"};
    for (int32_t c = 1; c <= CoefListColumns; ++c)
        CoefRegSpread->SetText(c, 0, QString::fromUtf8(headings[size_t(c - 1)]));
    CoefRegSpread->SetShadowColor(SpreadConst::HeadingColor);
    // Entries change only through the entry dialog, never by typing in the grid.
    CoefRegSpread->SetLockBackColor(SpreadConst::LockedColor);
    // Column -1 with row -1 addresses the whole grid, so the lock covers every cell; ColCoef with
    // row -1 below addresses that one column.
    CoefRegSpread->SetCol(-1);
    CoefRegSpread->SetRow(-1);
    CoefRegSpread->SetLock(true);
    // Coefficients line up on the right, as numbers do.
    SpreadCellType number;
    number.kind = SpreadCellType::Number;
    number.decimals = 4;
    CoefRegSpread->SetCol(ColCoef);
    CoefRegSpread->SetRow(-1);
    CoefRegSpread->SetCellType(number);
    const QFontMetrics metrics(CoefRegSpread->font());
    const int pad = 16;
    // Row numbers, "-  999.9999", and 30 bytes of text (15 full-width characters).
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("32767")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("-  999.9999")) + pad,
                          metrics.horizontalAdvance(QString(15, QChar(u'計'))) + pad,
                          metrics.horizontalAdvance(QString(15, QChar(u'計'))) + pad};
    int width = 0;
    for (int32_t c = 0; c <= CoefListColumns; ++c) {
        CoefRegSpread->SetColWidth(c, widths[c]);
        width += widths[c];
    }
    width += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    CoefRegSpread->setFixedSize(width, (metrics.height() + 6) * (MinRows + 1) + 6);
    Label1->setWordWrap(true);
    Label1->setMaximumWidth(width);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6})
        buttons->addWidget(b);
    buttons->addStretch(1);
    // "閉じる" and "キャンセル" take the same place; one of the two shows.
    for (QPushButton* b : {ComOK, Command4, ComCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(CoefRegSpread, 1);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(TabStrip1, CoefRegSpread);
    setTabOrder(CoefRegSpread, Command1);
    QWidget* previous = Command1;
    for (QWidget* next : std::initializer_list<QWidget*>{Command2, Command3, Command5, Command6, Command4, ComOK, ComCancel}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6, Command4, ComOK, ComCancel}) {
        b->setAutoDefault(false);
        b->hide();
    }

    // Adding and removing tabs can emit currentChanged as well. The flag drops those signals, so
    // the grid is not reloaded for a half-built tab bar.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] {
        if (!buildingTabs_)
            TabClick();
    });
    connect(Command1, &QPushButton::clicked, this, &CoefRegListForm::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &CoefRegListForm::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &CoefRegListForm::Command3Click);
    connect(Command5, &QPushButton::clicked, this, &CoefRegListForm::Command5Click);
    connect(Command6, &QPushButton::clicked, this, &CoefRegListForm::Command6Click);
    connect(Command4, &QPushButton::clicked, this, &CoefRegListForm::reject);
    connect(ComOK, &QPushButton::clicked, this, &CoefRegListForm::ReturnSelectedCoef);
    connect(ComCancel, &QPushButton::clicked, this, &CoefRegListForm::reject);
    connect(CoefRegSpread, &SpreadGrid::DblClick, this, &CoefRegListForm::GridDblClick);
    connect(CoefRegSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool&) {
                // The buttons are judged by the row being entered, which the signal carries, and
                // not by the row the cell is leaving.
                if (newCol != col || newRow != row)
                    UpdateButtons(newRow);
            });
}

// MissingValue comes out as blank text, yet its row still counts as an entry, since the buttons go
// by the list's count and not by the cell text. The default branch serves CoefListInclino and
// CoefListDist.
QString CoefRegListForm::FormatGridCoef(int listNo, double coef)
{
    switch (listNo) {
    case CoefRegModule::CoefListTilt:
        return TypeModule::FormatNumberOrBlank(coef, MissingValue, 0, 1, 4);
    case CoefRegModule::CoefListOther:
        return TypeModule::FormatNumberOrBlank(coef, MissingValue, 3, 4, 4);
    default:
        return TypeModule::FormatNumberOrBlank(coef, MissingValue, 0, 3, 4);
    }
}

void CoefRegListForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // A dialog shown a second time would otherwise still hold the entry chosen the first time,
        // even after Cancel.
        SelectedCoef.reset();
        SetupMode();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

// In reference mode opTab1 cannot name the list: the one tab left has index 0, so opTab1 is 1
// whatever flgNum is. With flgNum 3, opTab1 is 1 and this returns 3.
int CoefRegListForm::ShownListNo() const
{
    return ReferenceMode() ? flgNum : opTab1;
}

CoefRegModule::CoefRegList* CoefRegListForm::ShownList() const
{
    return CoefRegModule::CoefList(ShownListNo());
}

void CoefRegListForm::SetupMode()
{
    const CoefListModeTexts texts = ModeTexts(flgNum);
    setWindowTitle(QString::fromUtf8(texts.caption));
    Label1->setText(QString::fromUtf8(texts.note));
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6, Command4})
        b->setVisible(!ReferenceMode());
    for (QPushButton* b : {ComOK, ComCancel})
        b->setVisible(ReferenceMode());

    // The tabs as designed, each showing; reference mode keeps its own alone.
    buildingTabs_ = true;
    while (TabStrip1->count() > 0)
        TabStrip1->removeTab(TabStrip1->count() - 1);
    for (int no = CoefRegModule::CoefListInclino; no <= CoefRegModule::CoefListOther; ++no)
        TabStrip1->addTab(CoefRegModule::CoefListName(no));
    if (ReferenceMode())
        KeepOnlyTab(flgNum);
    // Selecting the tab does not load the list while buildingTabs_ is set, so TabClick is called
    // directly below. That also covers the case where index 0 was current already and no signal
    // would come.
    TabStrip1->setCurrentIndex(0);
    buildingTabs_ = false;
    TabClick();
}

// index counts tabs from 1, as the list numbers do. Going from the last tab down means a removal
// never shifts the positions still to be visited: with four tabs and index 3, positions 3, 1 and 0
// go in that order and the third tab remains.
void CoefRegListForm::KeepOnlyTab(int index)
{
    for (int i = TabStrip1->count(); i >= 1; --i)
        if (i != index)
            TabStrip1->removeTab(i - 1);
}

void CoefRegListForm::TabClick()
{
    opTab1 = int16_t(TabStrip1->currentIndex() + 1);
    SetCoefRegSpread();
    MakeActive(1);
    UpdateButtons(1);
}

void CoefRegListForm::SetCoefRegSpread()
{
    // The active cell stays where it was, as far as the rows reach.
    const int32_t row = CoefRegSpread->ActiveRow();
    const int32_t col = CoefRegSpread->ActiveCol();
    CoefRegSpread->SetReDraw(false);
    CoefRegSpread->SetMaxRows(0);
    if (const CoefRegModule::CoefRegList* list = ShownList())
        FillCoefRegSpread(*list);
    else
        CoefRegSpread->SetMaxRows(MinRows);
    CoefRegSpread->SetCol(std::max(col, 1));
    // Both branches above leave at least MinRows rows, so clamp gets a valid range even for an
    // empty list. If row 12 was active and 11 rows remain, row 11 becomes active.
    CoefRegSpread->SetRow(std::clamp(row, 1, CoefRegSpread->MaxRows()));
    CoefRegSpread->SetAction(SpreadActionActiveCell);
    CoefRegSpread->SetReDraw(true);
}

void CoefRegListForm::FillCoefRegSpread(const CoefRegModule::CoefRegList& list)
{
    const int listNo = ShownListNo();
    CoefRegSpread->SetMaxRows(std::max(list.Count(), MinRows));
    for (int32_t r = 1; r <= list.Count(); ++r) {
        const CoefRegModule::CoefRegEntry& entry = list.Entries[size_t(r - 1)];
        CoefRegSpread->SetText(ColCoef, r, FormatGridCoef(listNo, entry.Coef));
        CoefRegSpread->SetText(ColMaker, r, entry.Maker);
        CoefRegSpread->SetText(ColType, r, entry.InstrType);
    }
}

// With three entries, row 1 allows moving down, row 3 moving up, and row 4, a blank one, leaves
// just adding and closing. Reference mode needs OK alone and returns before touching the buttons
// that are hidden there.
void CoefRegListForm::UpdateButtons(int32_t row)
{
    const CoefRegModule::CoefRegList* list = ShownList();
    const int32_t count = list ? list->Count() : 0;
    const bool onEntry = row >= 1 && row <= count;
    if (ReferenceMode()) {
        ComOK->setEnabled(onEntry);
        return;
    }
    Command2->setEnabled(onEntry);
    Command3->setEnabled(onEntry);
    Command5->setEnabled(onEntry && row != 1);
    Command6->setEnabled(onEntry && row != count);
    // A list's count is stored in 16 bits.
    Command1->setEnabled(list && count < CoefRegModule::MaxCoefEntries);
    Command4->setEnabled(true);
}

void CoefRegListForm::MakeActive(int32_t row)
{
    CoefRegSpread->SetCol(ColCoef);
    CoefRegSpread->SetRow(row);
    CoefRegSpread->SetAction(SpreadActionActiveCell);
}

void CoefRegListForm::FocusGrid()
{
    if (CoefRegSpread->isEnabled())
        CoefRegSpread->setFocus();
}

void CoefRegListForm::Command1Click()
{
    const CoefRegModule::CoefRegList* list = ShownList();
    if (!list || list->Count() >= CoefRegModule::MaxCoefEntries)
        return;
    CoefRegAddForm entry(this);
    entry.flg = false;
    entry.TabNum = opTab1;
    entry.exec();
    if (entry.ret) {
        SetCoefRegSpread();
        // list points into the registry, so the count, read after the dialog has closed, includes
        // the new entry and is the row of the last one.
        MakeActive(list->Count());
    }
    UpdateButtons(CoefRegSpread->ActiveRow());
    FocusGrid();
}

void CoefRegListForm::Command2Click()
{
    const CoefRegModule::CoefRegList* list = ShownList();
    const int32_t row = CoefRegSpread->ActiveRow();
    if (!list || row < 1 || row > list->Count())
        return;
    CoefRegAddForm entry(this);
    entry.flg = true;
    entry.TabNum = opTab1;
    entry.EntryIndex = row - 1;
    entry.exec();
    if (entry.ret)
        SetCoefRegSpread();
    FocusGrid();
}

void CoefRegListForm::Command3Click()
{
    CoefRegModule::CoefRegList* list = ShownList();
    int32_t row = CoefRegSpread->ActiveRow();
    if (!list || row < 1 || row > list->Count())
        return;
    MessageBoxes::Box box;
    box.text = QStringLiteral("削除してよろしいですか？");
    box.icon = MessageBoxes::Icon::Warning;
    box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (MessageBoxes::Show(this, box) == QMessageBox::Ok)
        RemoveEntry(row, *list);
    SetCoefRegSpread();
    // After a deletion the next entry has moved up into this row, so the cell stays put. Deleting
    // row 12 of 12 leaves 11 rows, and the cell goes to row 11; deleting row 3 of 3 leaves it on a
    // blank row, where changing and deleting are disabled. Cancel comes through here too, with the
    // list unchanged.
    row = std::min(row, CoefRegSpread->MaxRows());
    MakeActive(row);
    UpdateButtons(row);
    FocusGrid();
}

void CoefRegListForm::RemoveEntry(int32_t row, CoefRegModule::CoefRegList& list)
{
    if (row >= 1 && row <= list.Count())
        list.Entries.erase(list.Entries.begin() + (row - 1));
}

void CoefRegListForm::Command5Click()
{
    if (CoefRegModule::CoefRegList* list = ShownList())
        MoveEntryUp(*list);
}

void CoefRegListForm::Command6Click()
{
    if (CoefRegModule::CoefRegList* list = ShownList())
        MoveEntryDown(*list);
}

void CoefRegListForm::MoveEntryUp(CoefRegModule::CoefRegList& list)
{
    // i is the index of the active entry and also the row number of the one above it. For row 3, i
    // is 2: entries 2 and 1 trade places and row 2 becomes active, so the cell follows the moved
    // entry and repeated clicks carry it on.
    const int32_t i = CoefRegSpread->ActiveRow() - 1;
    if (i < 1 || i >= list.Count())
        return;
    std::swap(list.Entries[size_t(i)], list.Entries[size_t(i - 1)]);
    SetCoefRegSpread();
    MakeActive(i);
    UpdateButtons(i);
}

void CoefRegListForm::MoveEntryDown(CoefRegModule::CoefRegList& list)
{
    // Here r is the active row and also the index of the entry below it, so the last entry, where
    // r equals the count, has nothing to trade with.
    const int32_t r = CoefRegSpread->ActiveRow();
    if (r < 1 || r >= list.Count())
        return;
    std::swap(list.Entries[size_t(r - 1)], list.Entries[size_t(r)]);
    SetCoefRegSpread();
    MakeActive(r + 1);
    UpdateButtons(r + 1);
}

void CoefRegListForm::ReturnSelectedCoef()
{
    const CoefRegModule::CoefRegList* list = ShownList();
    const int32_t row = CoefRegSpread->ActiveRow();
    if (!ReferenceMode() || !list || row < 1 || row > list->Count())
        return;
    // The entry is copied into SelectedCoef, so the opener can use it after the dialog has closed,
    // independently of the registry list.
    SelectedCoef = list->Entries[size_t(row - 1)];
    accept();
}

void CoefRegListForm::GridDblClick(int32_t, int32_t row)
{
    if (row < 1)
        return;
    const CoefRegModule::CoefRegList* list = ShownList();
    const int32_t count = list ? list->Count() : 0;
    // The double-click acts on the row clicked, wherever the active cell was.
    if (row != CoefRegSpread->ActiveRow())
        MakeActive(row);
    // Comes before the enabled tests below, which rely on the buttons matching the clicked row.
    // With three entries, a double-click on row 2 opens the change dialog and one on blank row 7
    // the add dialog.
    UpdateButtons(row);
    if (ReferenceMode()) {
        if (row <= count)
            ReturnSelectedCoef();
        return;
    }
    if (Command2->isEnabled())
        Command2Click();
    else if (Command1->isEnabled())
        Command1Click();
}
