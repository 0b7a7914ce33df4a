/*
 * Edits a list of standards on a clone, working_, which is copied back to the caller's collection
 * only after OK. Within it, backup_ keeps the selected standard as it was when selected or last
 * updated, so one standard can be reverted without dropping the rest. current_ points into
 * working_ and must be set anew when items are removed or replaced. The first change starts row
 * editing, which locks the list and OK until the standard is updated or reverted. updating_ marks
 * changes made by the code, which the handlers that test it ignore.
 */
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"

#include "common/FormModule.h"
#include "common/MathModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/RefusedInput.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/dialogs/detail/DeviationGrids.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Counts ANSI bytes, not characters: in the Japanese code page a kanji takes two, so 20 of them
// fill the limit. The name box and the list column are sized for the same 20.
constexpr int32_t DeviationNameBytes = 40;

} // namespace

EditDeviationForm::EditDeviationForm(QWidget* parent)
    : QDialog(parent)
    , RegistNameSpread(new SpreadGrid(this))
    , AddRowButton(new QPushButton(QStringLiteral("追加"), this))
    , DeleteButton(new QPushButton(QStringLiteral("削除"), this))
    , UpButton(new QPushButton(QStringLiteral("↑"), this))
    , DownButton(new QPushButton(QStringLiteral("↓"), this))
    , DetailsFrame(new QGroupBox(this))
    , Label1(new QLabel(QStringLiteral("登録名"), DetailsFrame))
    , RegistNameTextBox(new QLineEdit(DetailsFrame))
    , Label2(new QLabel(QStringLiteral("判定方法"), DetailsFrame))
    , IndividualDeviationOption(new QRadioButton(QStringLiteral("固有偏差"), DetailsFrame))
    , IndividualErrorSDOption(new QRadioButton(QStringLiteral("標準偏差"), DetailsFrame))
    , DeviationOnAllSpread(new SpreadGrid(DetailsFrame))
    , DeviationByRangeSpread(new SpreadGrid(DetailsFrame))
    , UpdateRowButton(new QPushButton(QStringLiteral("更新"), DetailsFrame))
    , CancelRowButton(new QPushButton(QStringLiteral("キャンセル"), DetailsFrame))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
    , working_(std::make_unique<CDeviationStdSettingCollection>())
{
    setWindowTitle(QStringLiteral("孔内傾斜計 誤差判定基準（固有偏差/標準偏差)の登録"));
    setModal(true);
    const std::pair<QWidget*, const char*> names[] = {
        {RegistNameSpread, "RegistNameSpread"}, {AddRowButton, "AddRowButton"}, {DeleteButton, "DeleteButton"},
        {UpButton, "UpButton"}, {DownButton, "DownButton"}, {DetailsFrame, "DetailsFrame"}, {Label1, "Label1"},
        {RegistNameTextBox, "RegistNameTextBox"}, {Label2, "Label2"},
        {IndividualDeviationOption, "IndividualDeviationOption"}, {IndividualErrorSDOption, "IndividualErrorSDOption"},
        {DeviationOnAllSpread, "DeviationOnAllSpread"}, {DeviationByRangeSpread, "DeviationByRangeSpread"},
        {UpdateRowButton, "UpdateRowButton"}, {CancelRowButton, "CancelRowButton"}, {OkButton, "OkButton"},
        {CancelButton, "CancelButton"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    const QFontMetrics metrics(font());
    const int rowHeight = metrics.height() + 6;
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    RegistNameSpread->SetMaxCols(1);
    RegistNameSpread->SetMaxRows(0);
    RegistNameSpread->SetText(1, 0, QStringLiteral("登録名"));
    RegistNameSpread->SetOperationMode(SpreadOperationMode::SingleSelect);
    RegistNameSpread->SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("99")) + 16);
    RegistNameSpread->SetColWidth(1, metrics.horizontalAdvance(QString(20, QChar(u'計'))) + 12);
    // Repeats the two column widths set above and adds the scroll bar and a margin, so a change to
    // either column has to be made here too.
    RegistNameSpread->setFixedWidth(metrics.horizontalAdvance(QString(20, QChar(u'計'))) + 12
                                    + metrics.horizontalAdvance(QStringLiteral("99")) + 16 + scroll + 6);
    RegistNameSpread->setMinimumHeight(rowHeight * 12);

    DeviationGrids::SetupAllowanceGrid(*DeviationOnAllSpread, QStringLiteral("許容値（mm）"));
    DeviationGrids::SetupRangeGrid(*DeviationByRangeSpread, 999.99, QStringLiteral("許容値 （mm）"));
    RegistNameSpread->SetShadowColor(SpreadConst::HeadingColor);

    // Sends the box's focus-out events through eventFilter, which is how NameLeft gets called.
    RegistNameTextBox->installEventFilter(this);
    RegistNameTextBox->setMinimumWidth(metrics.horizontalAdvance(QString(20, QChar(u'計'))) + 12);

    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {AddRowButton, DeleteButton, UpButton, DownButton})
        listButtons->addWidget(b);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(RegistNameSpread, 1);
    listColumn->addLayout(listButtons);

    auto* details = new QGridLayout(DetailsFrame);
    details->addWidget(Label1, 0, 0);
    details->addWidget(RegistNameTextBox, 0, 1, 1, 2);
    details->addWidget(Label2, 1, 0);
    auto* options = new QHBoxLayout;
    options->addWidget(IndividualDeviationOption);
    options->addWidget(IndividualErrorSDOption);
    options->addStretch(1);
    details->addLayout(options, 1, 1, 1, 2);
    auto* grids = new QVBoxLayout;
    grids->addWidget(DeviationOnAllSpread, 0, Qt::AlignLeft | Qt::AlignTop);
    grids->addWidget(DeviationByRangeSpread, 0, Qt::AlignLeft | Qt::AlignTop);
    grids->addStretch(1);
    details->addLayout(grids, 2, 1, 1, 2);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addStretch(1);
    rowButtons->addWidget(UpdateRowButton);
    rowButtons->addWidget(CancelRowButton);
    details->addLayout(rowButtons, 3, 0, 1, 3);
    details->setRowStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(listColumn);
    top->addWidget(DetailsFrame, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(OkButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    // Ties the window to its size hint: it follows when one grid gives way to the other, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {RegistNameSpread, AddRowButton, DeleteButton, UpButton, DownButton, RegistNameTextBox,
                        IndividualDeviationOption, IndividualErrorSDOption, DeviationOnAllSpread,
                        DeviationByRangeSpread, UpdateRowButton, CancelRowButton, OkButton, CancelButton};
    // setTabOrder links just two widgets, so the chain is built pair by pair from the front.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Push buttons in a QDialog are auto-default, so without this Enter pressed in the name box
    // could click one of them.
    for (QPushButton* b : {AddRowButton, DeleteButton, UpButton, DownButton, UpdateRowButton, CancelRowButton,
                           OkButton, CancelButton})
        b->setAutoDefault(false);
    UpdateRowButton->setEnabled(false);
    CancelRowButton->setEnabled(false);

    connect(RegistNameSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t row, int32_t, int32_t newRow, bool&) { ListLeaveCell(row, newRow); });
    connect(AddRowButton, &QPushButton::clicked, this, [this] { AddRowClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(UpButton, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    connect(DownButton, &QPushButton::clicked, this, [this] { MoveClick(+1); });
    connect(RegistNameTextBox, &QLineEdit::textEdited, this, [this](const QString& text) { NameEdited(text); });
    connect(IndividualDeviationOption, &QRadioButton::clicked, this, [this] { MethodClick(0); });
    connect(IndividualErrorSDOption, &QRadioButton::clicked, this, [this] { MethodClick(1); });
    connect(DeviationOnAllSpread, &SpreadGrid::Change, this, [this](int32_t, int32_t) { SetRowEditMode(true); });
    connect(DeviationByRangeSpread, &SpreadGrid::Change, this,
            [this](int32_t col, int32_t row) { RangeChanged(col, row); });
    connect(DeviationByRangeSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool&) {
                RangeLeaveCell(col, row, newCol, newRow);
            });
    connect(UpdateRowButton, &QPushButton::clicked, this, [this] { UpdateRowClick(); });
    connect(CancelRowButton, &QPushButton::clicked, this, [this] { CancelRowClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // ShowForm looks at result_, not at what exec() returns. Escape, the window's close button
        // and the cancel button do not come through here and leave the 2 set at the start.
        result_ = 1;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

// Deleting through a unique_ptr needs the complete type, which the includes of this source
// provide.
EditDeviationForm::~EditDeviationForm() = default;

int32_t EditDeviationForm::ShowForm(CDeviationStdSettingCollection& masterData, bool isReadonly)
{
    working_ = masterData.Clone();
    // The pointer led into the former working_, which the line above has just freed. OpenOn
    // selects a standard only if there is one, so with an empty list a stale pointer would stay.
    current_ = nullptr;
    backup_.reset();
    result_ = 2;
    OpenOn(isReadonly);
    exec();
    if (result_ == 1)
        masterData.CopyFrom(*working_);
    return result_;
}

bool EditDeviationForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RegistNameTextBox && event->type() == QEvent::FocusOut && FormModule::FocusMoved(*event))
        NameLeft();
    // The event is only observed: it goes on to the line edit, which still handles its own loss of
    // focus.
    return QDialog::eventFilter(watched, event);
}

void EditDeviationForm::OpenOn(bool isReadonly)
{
    // Set before anything is shown, as SetRowEditMode relies on it to refuse editing.
    readOnly_ = isReadonly;
    if (working_->count() > 0)
        SelectStdSetting(&working_->Items(1));
    if (readOnly_)
        LockForReadOnly();
    FillNameList();
}

// Compares addresses, not contents, so standards with equal names are told apart. Gives a number
// from 1, or 0 for null or a standard not in the list, which MakeListRowActive ignores.
int EditDeviationForm::IndexOf(const CDeviationStdSetting* setting) const
{
    for (int i = 1; i <= working_->count(); ++i) {
        if (&working_->Items(i) == setting)
            return i;
    }
    return 0;
}

// Takes a fresh backup_ but leaves the widgets to the caller. Null keeps the former backup_, which
// does no harm because its users test current_ first.
void EditDeviationForm::SelectStdSetting(CDeviationStdSetting* setting)
{
    current_ = setting;
    if (setting)
        backup_ = setting->Clone();
}

void EditDeviationForm::MakeListRowActive(int32_t row)
{
    if (row < 1 || row > RegistNameSpread->MaxRows())
        return;
    RegistNameSpread->SetRow(row);
    RegistNameSpread->SetCol(1);
    RegistNameSpread->SetAction(SpreadActionActiveCell);
}

void EditDeviationForm::FillNameList()
{
    // Changing the row count and the active cell may raise LeaveCell; without the guard
    // ListLeaveCell would then select another standard in the middle of the refill.
    const bool was = std::exchange(updating_, true);
    RegistNameSpread->SetMaxRows(working_->count());
    for (int i = 1; i <= working_->count(); ++i)
        RegistNameSpread->SetText(1, i, working_->Items(i).registName);
    RegistNameSpread->SetText(1, 0, QStringLiteral("登録名"));
    // Has to precede ShowStdSetting, which is given -1 and writes the name into the active row.
    // With another row active, that row's name would be overwritten in the list.
    MakeListRowActive(IndexOf(current_));
    ShowStdSetting(current_, -1, Parts::Both);
    updating_ = was;
}

void EditDeviationForm::ShowStdSetting(CDeviationStdSetting* setting, int32_t row, Parts parts)
{
    const bool was = std::exchange(updating_, true);
    // -1 stands for the active row. An empty list gives 0, and the row > 0 tests below then keep
    // the name from being written over the heading.
    if (row == -1)
        row = RegistNameSpread->MaxRows() > 0 ? RegistNameSpread->ActiveRow() : 0;
    DetailsFrame->setEnabled(setting != nullptr);
    if (!setting) {
        RegistNameTextBox->clear();
        if (row > 0)
            RegistNameSpread->SetText(1, row, QString());
        DeviationOnAllSpread->SetText(1, 2, QString());
        DeviationByRangeSpread->SetText(1, 1, DeviationGrids::FirstRangeText);
        DeviationOnAllSpread->show();
        DeviationByRangeSpread->hide();
        for (QRadioButton* option : {IndividualDeviationOption, IndividualErrorSDOption}) {
            // Qt does not let the checked button of an auto-exclusive group be unchecked, so
            // exclusivity is lifted for the moment it takes to clear it.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        updating_ = was;
        return;
    }
    // Parts::Values leaves the names alone, Parts::Name leaves the method and grids alone, and
    // Parts::Both passes this test and the next.
    if (parts != Parts::Values) {
        RegistNameTextBox->setText(setting->registName);
        if (row > 0)
            RegistNameSpread->SetText(1, row, setting->registName);
    }
    if (parts != Parts::Name) {
        const bool byRange = setting->ErrorVerifyType != 0;
        DeviationOnAllSpread->setVisible(!byRange);
        DeviationByRangeSpread->setVisible(byRange);
        if (byRange) {
            IndividualErrorSDOption->setChecked(true);
            DeviationGrids::ShowRanges(*DeviationByRangeSpread, *setting, DeviationGrids::FirstRangeText);
        } else {
            IndividualDeviationOption->setChecked(true);
            DeviationGrids::ShowAllowance(*DeviationOnAllSpread, *setting);
        }
    }
    updating_ = was;
}

void EditDeviationForm::ClearRangeGrid()
{
    DeviationGrids::ClearRangeGrid(*DeviationByRangeSpread);
}

void EditDeviationForm::UpdateRangeText(int32_t r)
{
    DeviationGrids::UpdateRangeText(*DeviationByRangeSpread, r);
}

bool EditDeviationForm::IsRangeRowComplete(int32_t r) const
{
    return DeviationGrids::IsRangeRowComplete(*DeviationByRangeSpread, r);
}

void EditDeviationForm::StoreGridsToSetting(CDeviationStdSetting* setting)
{
    if (setting)
        DeviationGrids::StoreGrids(*setting, *DeviationOnAllSpread, *DeviationByRangeSpread);
}

// Reads the stored table, not the grid, so StoreGridsToSetting has to run first. Equal depths
// pass: 1, 5, 5 is accepted while 1, 5, 3 is not. A table of fewer than two rows passes as well.
bool EditDeviationForm::CheckDepthOrder() const
{
    if (!current_)
        return true;
    const CDeviationStdTable& table = current_->DeviationStdTable;
    for (int i = 2; i <= table.count(); ++i) {
        if (table.Items(i).LowerDepth < table.Items(i - 1).LowerDepth)
            return false;
    }
    return true;
}

void EditDeviationForm::SetRowEditMode(bool on)
{
    if (readOnly_)
        return; // nothing can be changed, so editing never starts
    editing_ = on;
    // The list is locked so that the selection cannot move away from a half-edited standard, and
    // OK so that one cannot be accepted. Escape still closes the dialog, which drops the working
    // copy.
    for (QWidget* w : std::initializer_list<QWidget*>{RegistNameSpread, AddRowButton, DeleteButton, UpButton,
                                                      DownButton, OkButton, CancelButton})
        w->setEnabled(!on);
    UpdateRowButton->setEnabled(on);
    CancelRowButton->setEnabled(on);
}

void EditDeviationForm::LockForReadOnly()
{
    DetailsFrame->setEnabled(false);
    RegistNameTextBox->setReadOnly(true);
    // ShowStdSetting enables DetailsFrame again for each standard it shows, so disabling the frame
    // alone would not last. Widgets disabled by themselves stay so when their parent is enabled.
    // The name box is made read-only instead, which still lets its text be selected.
    for (QWidget* w : std::initializer_list<QWidget*>{IndividualDeviationOption, IndividualErrorSDOption,
                                                      DeviationOnAllSpread, DeviationByRangeSpread, AddRowButton,
                                                      DeleteButton, UpButton, DownButton})
        w->setEnabled(false);
}

void EditDeviationForm::AppendNewStdSetting()
{
    auto setting = std::make_unique<CDeviationStdSetting>();
    setting->registName.clear();
    setting->ErrorVerifyType = 0;
    setting->CanEdit = false;
    setting->DeviationStdTable.Clear();
    // The allowance method works with a single row; missing values in both fields make it an empty
    // one.
    setting->DeviationStdTable.Add(CDeviationStdSettingCollection::NewStdRow(MissingValue, MissingValue));
    // Taken before the move empties the unique_ptr. The object keeps its address when its
    // ownership passes, so it can be selected afterwards.
    CDeviationStdSetting* added = setting.get();
    working_->Add(std::move(setting));
    SelectStdSetting(added);
    // Keeps ListLeaveCell from reacting to the move to the new row, which is already selected.
    const bool was = std::exchange(updating_, true);
    RegistNameSpread->SetMaxRows(working_->count());
    MakeListRowActive(working_->count());
    updating_ = was;
}

void EditDeviationForm::ListLeaveCell(int32_t row, int32_t newRow)
{
    // A newRow outside 1 to count has no standard behind it, so the present selection stays.
    if (updating_ || newRow == row || newRow < 1 || newRow > working_->count())
        return;
    // The list can only be left outside editing, when the grids show the
    // stored standard; storing them again could only lose what a cell cannot show.
    if (editing_)
        StoreGridsToSetting(current_);
    // Comes after the store, which still needs the former current_.
    SelectStdSetting(&working_->Items(newRow));
    // newRow is passed explicitly because the grid is still leaving the old cell: ActiveRow()
    // might yet give the old row, and the name would land there.
    ShowStdSetting(current_, newRow, Parts::Both);
}

void EditDeviationForm::AddRowClick()
{
    // At the limit the click does nothing and shows no message.
    if (working_->count() >= MaxStandards)
        return;
    AppendNewStdSetting();
    FillNameList();
}

void EditDeviationForm::DeleteClick()
{
    if (working_->count() == 0)
        return;
    const bool was = std::exchange(updating_, true);
    // Forces the active row into 1 to count, so Remove gets a valid number even if no list row is
    // active.
    const int r = std::clamp(RegistNameSpread->ActiveRow(), 1, working_->count());
    working_->Remove(r);
    const int n = working_->count();
    // The pointer may lead to the standard just removed, so it is dropped before anything can use
    // it.
    current_ = nullptr;
    // Selects the standard that moved up into the gap, or the new last one: deleting row 3 of 3
    // selects min(3, 2) = 2, deleting row 1 of 3 selects 1. Null is passed once the list is empty.
    SelectStdSetting(n == 0 ? nullptr : &working_->Items(std::min(r, n)));
    FillNameList();
    updating_ = was;
}

void EditDeviationForm::MoveClick(int step)
{
    const int n = working_->count();
    const int r = RegistNameSpread->ActiveRow();
    const int to = r + step;
    // Moving the first row up or the last row down ends here, so both indexes below are in range.
    if (n == 0 || r < 1 || r > n || to < 1 || to > n)
        return;
    const bool was = std::exchange(updating_, true);
    auto items = working_->TakeItems();
    // List rows count from 1 and the taken items from 0: moving row 3 up gives to = 2 and swaps
    // items[2] with items[1].
    std::swap(items[size_t(r - 1)], items[size_t(to - 1)]);
    working_->ReplaceItems(std::move(items));
    // Set directly, not through SelectStdSetting: the moved standard stays selected, and its
    // backup_ still fits because the move buttons are disabled during editing.
    current_ = &working_->Items(to);
    FillNameList();
    updating_ = was;
}

void EditDeviationForm::NameEdited(const QString& text)
{
    if (updating_ || !current_)
        return;
    // The name reaches the working standard at each keystroke, unlike the grid values, which wait
    // for UpdateRowClick. CancelRowClick takes it back from backup_.
    current_->registName = text;
    SetRowEditMode(true);
    const int row = RegistNameSpread->ActiveRow();
    if (row > 0)
        RegistNameSpread->SetText(1, row, text);
}

void EditDeviationForm::NameLeft()
{
    if (updating_ || warningName_ || !current_ || readOnly_)
        return;
    const QString trimmed = RegistNameTextBox->text().trimmed();
    if (trimmed != RegistNameTextBox->text()) {
        RegistNameTextBox->setText(trimmed);
        // textEdited is emitted for typing but not for setText, so the trimmed name has to be
        // passed on by hand to reach the standard and the list.
        NameEdited(trimmed);
    }
    if (MathModule::AnsiByteLength(trimmed) <= DeviationNameBytes)
        return;
    // Telling the user may move the focus and bring another focus-out; the flag stops that from
    // warning a second time.
    warningName_ = true;
    RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角40文字")));
    // Going back to the box waits until the present focus change is over. The flag falls only
    // after that, so the return itself is covered too. A name of 21 kanji, 42 bytes, comes this
    // way.
    QTimer::singleShot(0, this, [this] {
        FormModule::EnterAnew(*RegistNameTextBox);
        warningName_ = false;
    });
}

void EditDeviationForm::MethodClick(int32_t type)
{
    if (updating_ || !current_)
        return;
    SetRowEditMode(true);
    current_->ErrorVerifyType = type;
    // Rows of one method are not carried over to the other. The allowance method gets its one
    // empty row back, and the range method starts with none. backup_ still holds the former rows
    // for CancelRowClick.
    current_->DeviationStdTable.Clear();
    if (type == 0)
        current_->DeviationStdTable.Add(CDeviationStdSettingCollection::NewStdRow(MissingValue, MissingValue));
    ShowStdSetting(current_, -1, Parts::Both);
}

void EditDeviationForm::RangeChanged(int32_t col, int32_t row)
{
    SetRowEditMode(true);
    // The row above is refreshed at once, and the changed row itself when RangeLeaveCell sees its
    // depth cell left. Row 1 has no row above.
    if (col == 2 && row > 1)
        UpdateRangeText(row - 1);
}

void EditDeviationForm::RangeLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow)
{
    if (updating_)
        return;
    if (col == 2)
        UpdateRangeText(row);
    if (newCol == 1 && row != DeviationGrids::RangeRows) {
        // The range text is no input: the cursor goes on to the depth.
        QTimer::singleShot(0, this, [this, newRow] {
            DeviationByRangeSpread->SetRow(newRow);
            DeviationByRangeSpread->SetCol(2);
            DeviationByRangeSpread->SetAction(SpreadActionActiveCell);
        });
    }
}

void EditDeviationForm::UpdateRowClick()
{
    if (!current_)
        return;
    // Stored before the check, as CheckDepthOrder reads the table. If the order is wrong, current_
    // already holds the refused depths, but backup_ is untouched and editing stays on, so the user
    // can correct them or cancel.
    StoreGridsToSetting(current_);
    if (CheckDepthOrder()) {
        // From here on, cancelling returns to this state and no longer to the one at selection.
        backup_->CopyFrom(*current_);
        SetRowEditMode(false);
        return;
    }
    MessageBoxes::Show(this, QStringLiteral("深度は上から下へ深くなるように入力して下さい。"),
                       MessageBoxes::Icon::None);
}

void EditDeviationForm::CancelRowClick()
{
    if (!current_)
        return;
    current_->CopyFrom(*backup_);
    // Parts::Both is needed because NameEdited has also changed the list row. Showing comes before
    // the unlock, so the list opens again only when the grids match the restored standard.
    ShowStdSetting(current_, -1, Parts::Both);
    SetRowEditMode(false);
}
