/*
 * Shows and edits one inclinometer's surveys, one at a time, straight in the gauge record held in
 * memory. The record is looked up again by name in each operation, and its CurrentDate decides
 * which survey is on view. Date commands change the surveys or that date and then call SetDate,
 * which refills the lists, enables the controls and goes on through Combo3Selected to
 * SetInclinoSpread for the grid and the fields. The grid sheet reaches the survey's columns
 * through a small access object. A name beginning with "<" opens a reference view, in which the
 * date, depth and row commands are disabled.
 */
#include "instruments/inclinometer/entry/InclinoForm.h"

#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/ShpFrame.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/entry/InclinoDataCheckForm.h"
#include "instruments/inclinometer/entry/InclinoEntryHooks.h"
#include "instruments/inclinometer/store/InclinoDepthGrid.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/inclinometer/store/SurveyDates.h"
#include "instruments/water/BoreholeWaterLevel.h"
#include "instruments/water/WaterGaugeRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegsForm.h"
#include "site/entry/DepthEntryWindow.h"
#include "site/entry/PendingEntry.h"
#include "site/entry/DepthSurveyDates.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/EntryInputMethod.h"
#include "site/entry/EntryWindowKind.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString WindowWord = QStringLiteral("孔内傾斜計");

} // namespace

using DepthEntryWindow::ShowReadOnly;

// The current survey of the window as the grid core edits it.
class InclinoForm::Access : public DepthSurveyAccess {
public:
    explicit Access(InclinoForm& form) : form_(form) {}
    // The rows point into the survey itself, so cell edits land in the record without being copied
    // back. The pointers must not be kept across adding, erasing or sorting surveys, since that
    // can move the elements; hence the lookup on each call. Without a current survey the rows stay
    // as default constructed.
    DepthSurveyRows Current() override
    {
        DepthSurveyRows rows;
        if (InclinoSurvey* survey = form_.CurrentSurvey()) {
            rows.RowCount = &survey->RowCount;
            // The order is that of the grid columns: 1 is the depth, 2 to 5 are the four readings.
            rows.Columns = {&survey->Depth, &survey->X0, &survey->X180, &survey->Y0, &survey->Y180};
        }
        return rows;
    }
    void Resize(int32_t n) override
    {
        if (InclinoSurvey* survey = form_.CurrentSurvey())
            InclinoModule::ResizeSurveyRows(*survey, n);
    }
    // The unsaved state belongs to the whole instrument, so the record is marked and not the
    // survey.
    void MarkModified() override
    {
        if (InclinoGaugeRecord* record = form_.Record())
            InclinoModule::MarkInclinoModified(*record);
    }

private:
    // The form owns this object through access_, so the reference stays valid for the object's
    // whole life.
    InclinoForm& form_;
};

// Builds in order of dependency: the widgets first, then the date lists and the sheet, which are
// given references to them. When the name finds no record, the window stays without grid set-up
// and with the bare title. loadingFlg_ is set while the record is brought into the controls, and
// UseFollowClicked does nothing meanwhile.
InclinoForm::InclinoForm(const QString& name, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), infoName_(name)
{
    setObjectName(QStringLiteral("InclinoForm"));
    // Qt deletes the window once a close is accepted, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("InfoName", name);
    BuildLayout();
    dates_ = std::make_unique<DepthSurveyDates>(*Combo1, *Combo2, *Combo3);
    dates_->SurveyChosen = [this] { Combo3Selected(); };
    access_ = std::make_unique<Access>(*this);
    sheet_ = new DepthEntrySheet(*InclinoSpread, *access_, *this, KindInclino, EntryWindowInclino);
    setWindowTitle(WindowWord);

    loadingFlg_ = true;
    MainModule::InitShpFrame(shapes_);
    MainModule::KeepCaptionColours(shapes_, palette().color(QPalette::WindowText));
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record) {
        loadingFlg_ = false;
        return;
    }
    // Only a header value of 3 gives three decimals; any other value, 0 or 2 for example, gives
    // four.
    valueDigits_ = record->Header.DecimalDigits == 3 ? 3 : 4;
    sheet_->SetUpGrid({QStringLiteral("深度(m)"), QStringLiteral("X0"), QStringLiteral("X180"), QStringLiteral("Y0"),
                       QStringLiteral("Y180")});
    DepthColumnLimits reading;
    reading.typedMin = reading.pastedMin = -99999.9999;
    reading.typedMax = reading.pastedMax = 99999.9999;
    reading.intDigits = 5;
    reading.decimals = int16_t(valueDigits_);
    reading.rangeText = QStringLiteral("-99999.999～99999.999");
    // The four reading columns share one set of limits. Column 1, the depth, is left out because
    // its range depends on the borehole and comes from SetDepthLimits.
    for (int32_t c = 2; c <= sheet_->ColCount(); ++c)
        sheet_->SetLimits(c, reading);
    SetDepthLimits();
    setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_);
    // The flag has to be known before SetDate runs below, because SetDate disables the editing
    // controls by it.
    if (infoName_.startsWith(QLatin1Char('<'))) {
        referFlg_ = true;
        sheet_->SetReferenced(true);
    }
    // The window opens on the latest survey, whatever was current before.
    if (record->SurveyCount > 0 && !record->Surveys.empty())
        record->CurrentDate = record->Surveys.back().SurveyDate;
    SetDate();
    // Opening the window is no edit: the flag that closeEvent later passes on starts out false.
    record->Changed = false;
    if (record->SurveyCount > 0) {
        // setChecked does not emit clicked, so the lock is applied to the sheet by calling the
        // handler directly.
        Check1->setChecked(true);
        DepthLockClicked();
    }
    CheckUseFollow->setChecked(record->UsePreviousReading != 0);
    InclinoSpread->SetCol(1);
    InclinoSpread->SetRow(1);
    InclinoSpread->SetAction(SpreadActionActiveCell);
    loadingFlg_ = false;
}

// This body runs before the members are destroyed and before the QWidget base deletes the child
// widgets, so an explicit delete here is what gives the needed order. Left to the base class, the
// sheet would outlive access_.
InclinoForm::~InclinoForm()
{
    // The sheet goes before the grid whose events it receives, and before its access.
    delete sheet_;
    sheet_ = nullptr;
}

// Must run before any other method uses a widget, since the public widget pointers have no value
// until they are assigned here. The header, grid and check boxes form the left column, the command
// buttons the right one.
void InclinoForm::BuildLayout()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    QGridLayout* grid = DepthEntryWindow::AddCoefHeader(
        *this, *left, false,
        {Combo1, Combo2, Combo3, Command2, Command1, Text3, Text2, Label2Water, Text1, Label2WaterUnit, PipeHeightEdit});
    grid->addWidget(new QLabel(QStringLiteral("(単位  mm)"), this), 2, 6, Qt::AlignRight);
    InclinoSpread = new SpreadGrid(this);
    InclinoSpread->setObjectName(QStringLiteral("InclinoSpread"));
    InclinoSpread->setMinimumSize(440, 260);
    left->addWidget(InclinoSpread, 1);
    Check1 = new QCheckBox(QStringLiteral("測定深度を固定する。"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    CheckUseFollow = new QCheckBox(QStringLiteral("欠損(空白)データを、欠損する直前のデータを利用して計算する。"), this);
    CheckUseFollow->setObjectName(QStringLiteral("CheckUseFollow"));
    left->addWidget(Check1);
    left->addWidget(CheckUseFollow);
    outer->addLayout(left, 1);

    ComAdd = FormModule::NamedButton(this, QStringLiteral("観測日追加..."), "ComAdd");
    ComDel = FormModule::NamedButton(this, QStringLiteral("観測日削除"), "ComDel");
    ComDate = FormModule::NamedButton(this, QStringLiteral("観測日変更..."), "ComDate");
    ComInput = FormModule::NamedButton(this, QStringLiteral("入力方法..."), "ComInput");
    ComDepth = FormModule::NamedButton(this, QStringLiteral("深度の間隔..."), "ComDepth");
    ComCoef = FormModule::NamedButton(this, QStringLiteral("補正係数..."), "ComCoef");
    ComInsertCell = FormModule::NamedButton(this, QStringLiteral("挿入"), "ComInsertCell");
    ComDeleteCell = FormModule::NamedButton(this, QStringLiteral("削除"), "ComDeleteCell");
    ComDeleteRange = FormModule::NamedButton(this, QStringLiteral("削除(範囲指定)"), "ComDeleteRange");
    ComTaoreNejireHosei = FormModule::NamedButton(this, QStringLiteral("検定・補正..."), "ComTaoreNejireHosei");
    ComPrn = FormModule::NamedButton(this, QStringLiteral("印刷..."), "ComPrn");
    ComLoad = FormModule::NamedButton(this, QStringLiteral("テキスト操作..."), "ComLoad");
    Command3 = FormModule::NamedButton(this, QStringLiteral("仮Excel出力"), "Command3");
    CommandDataCheck = FormModule::NamedButton(this, QStringLiteral("データチェック"), "CommandDataCheck");
    ComHelp = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "ComHelp");
    ComClose = FormModule::NamedButton(this, QStringLiteral("閉じる"), "ComClose");
    // One width serves all the button groups: this caption measured in the window's own font, plus
    // 28 pixels.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("削除(範囲指定)")) + 28;
    auto* right = new QVBoxLayout;
    // Each inner list becomes one group of buttons. The frames are gathered in shapes_, which the
    // constructor hands on for styling after this method returns.
    for (auto buttons : {std::initializer_list<QPushButton*>{ComAdd, ComDel, ComDate},
                         std::initializer_list<QPushButton*>{ComInput, ComDepth, ComCoef},
                         std::initializer_list<QPushButton*>{ComInsertCell, ComDeleteCell, ComDeleteRange},
                         std::initializer_list<QPushButton*>{ComTaoreNejireHosei, CommandDataCheck},
                         std::initializer_list<QPushButton*>{ComPrn, ComLoad, Command3}})
        shapes_.push_back(DepthEntryWindow::AddButtonGroup(*this, *right, buttonWidth, buttons));
    right->addStretch(1);
    ComHelp->setMinimumWidth(buttonWidth);
    ComClose->setMinimumWidth(buttonWidth);
    right->addWidget(ComHelp);
    right->addWidget(ComClose);
    outer->addLayout(right);

    PendingEntry::WhenLeft(*this, *Text2, &InclinoForm::NoteLeft);
    PendingEntry::WhenLeft(*this, *Text1, &InclinoForm::WaterLeft);
    // activated is emitted for a choice made by the user and not when the program changes the
    // list, so refilling the lists in SetDate does not come back through these connections.
    connect(Combo1, &QComboBox::activated, this, [this] {
        Combo1Selected();
        FocusGrid();
    });
    connect(Combo2, &QComboBox::activated, this, &InclinoForm::Combo2Selected);
    connect(Combo3, &QComboBox::activated, this, [this] {
        Combo3Selected();
        FocusGrid();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Step(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Step(-1); });
    // Wraps a command so that the keyboard focus returns to the grid when it is done, whether or
    // not it did anything. The returned lambda holds its own copy of the member pointer and so
    // stays valid after BuildLayout has ended.
    auto thenGrid = [this](void (InclinoForm::*command)()) {
        return [this, command] {
            (this->*command)();
            FocusGrid();
        };
    };
    connect(ComAdd, &QPushButton::clicked, this, thenGrid(&InclinoForm::AddDate));
    connect(ComDel, &QPushButton::clicked, this, thenGrid(&InclinoForm::DeleteDate));
    connect(ComDate, &QPushButton::clicked, this, thenGrid(&InclinoForm::ChangeDate));
    connect(ComCoef, &QPushButton::clicked, this, thenGrid(&InclinoForm::CoefCommand));
    connect(ComDepth, &QPushButton::clicked, this, thenGrid(&InclinoForm::DepthCommand));
    connect(ComInput, &QPushButton::clicked, this, [this] {
        EntryInputMethod::Ask(this, EntryWindowInclino, infoName_);
        FocusGrid();
    });
    connect(ComLoad, &QPushButton::clicked, this, thenGrid(&InclinoForm::TextCommand));
    connect(ComTaoreNejireHosei, &QPushButton::clicked, this, &InclinoForm::CorrectionCommand);
    connect(ComPrn, &QPushButton::clicked, this, &InclinoForm::PrintCommand);
    connect(Command3, &QPushButton::clicked, this, &InclinoForm::ExcelCommand);
    connect(ComDeleteRange, &QPushButton::clicked, this, &InclinoForm::DeleteRange);
    connect(CommandDataCheck, &QPushButton::clicked, this, &InclinoForm::DataCheckCommand);
    // sheet_ is still null while the connections are made. The lambda reads the member at the time
    // of the click, when the constructor has long set it; connecting to the sheet directly here
    // would use a null pointer.
    connect(ComInsertCell, &QPushButton::clicked, this, [this] { sheet_->InsertWithShift(); });
    connect(ComDeleteCell, &QPushButton::clicked, this, [this] { sheet_->DeleteWithShift(); });
    connect(ComHelp, &QPushButton::clicked, this, [this] {
        HelpTopics::Show(30202);
        FocusGrid();
    });
    connect(ComClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::clicked, this, &InclinoForm::DepthLockClicked);
    connect(CheckUseFollow, &QCheckBox::clicked, this, &InclinoForm::UseFollowClicked);
    QWidget* order[] = {Combo1, Combo2, Combo3, Command2, Command1, Text3, Text2, Text1, InclinoSpread, Check1,
                        CheckUseFollow, ComAdd, ComDel, ComDate, ComInput, ComDepth, ComCoef, ComInsertCell,
                        ComDeleteCell, ComDeleteRange, ComTaoreNejireHosei, CommandDataCheck, ComPrn, ComLoad,
                        Command3, ComHelp, ComClose};
    // Links each widget to its successor, so the 27 entries give 26 pairs; the bound i + 1 keeps
    // the last entry from reaching past the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    resize(860, 620);
}

// The optional index is for the InclinoModule functions, which take the instrument's position in
// place of a pointer.
InclinoGaugeRecord* InclinoForm::Record(int32_t* index) const
{
    return FindDepthRecord<InclinoDepthKind>(infoName_, index);
}

// The survey is found by date and not by a remembered position, so the answer stays right after
// surveys are added, erased or sorted. Callers must expect null: the record may be gone, or no
// survey may carry the current date.
InclinoSurvey* InclinoForm::CurrentSurvey() const
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return nullptr;
    const int32_t b = InclinoModule::FindSurveyAtDate(record->CurrentDate, index);
    if (b < 0 || size_t(b) >= record->Surveys.size())
        return nullptr;
    return &record->Surveys[size_t(b)];
}

WaterGaugeRecord* InclinoForm::WaterGauge() const
{
    return BoreholeWaterLevel::PairedGaugeOf(infoName_, Record());
}

// Called again on every refill of the grid, so that a drill depth changed elsewhere takes effect
// the next time a survey is shown. Without a record, MissingValue is passed as the depth.
void InclinoForm::SetDepthLimits()
{
    const InclinoGaugeRecord* record = Record();
    sheet_->SetLimits(1, DepthEntryWindow::DepthLimits(record ? record->Header.DrillDepth : MissingValue));
}

void InclinoForm::FocusGrid()
{
    SpreadConst::FocusIfEnabled(*InclinoSpread);
}

void InclinoForm::Activated()
{
    // Calling an empty std::function throws, so the hook is tested first; without it the tree
    // simply does not follow the window.
    if (EntryFormHooks::SetTreeActiveNodes)
        EntryFormHooks::SetTreeActiveNodes(KindInclino, infoName_);
}

// ---- Dates ----

void InclinoForm::Combo1Selected()
{
    const InclinoGaugeRecord* record = Record();
    // comboLockFlg_ is true while SetDate refills the lists, and goes along so that a change made
    // then can be told from a choice by the user.
    dates_->YearChosenAmong(record ? &record->Surveys : nullptr, comboLockFlg_);
}

void InclinoForm::Combo2Selected()
{
    const InclinoGaugeRecord* record = Record();
    dates_->DayChosenAmong(record ? &record->Surveys : nullptr, comboLockFlg_);
}

double InclinoForm::ListDate() const
{
    return dates_->ChosenDate();
}

// Here the date named by the lists becomes the current one. It is reached from the time list, from
// the SurveyChosen callback and from the end of SetDate. CurrentDate has to be written before
// SetInclinoSpread, which finds its survey by that date.
void InclinoForm::Combo3Selected()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    const double date = ListDate();
    if (date == NoDate)
        return;
    record->CurrentDate = date;
    const int32_t b = InclinoModule::FindSurveyAtDate(date, index);
    if (b < 0)
        return;
    // With three surveys, b = 0 leaves only ">" enabled, b = 1 enables both, and b = 2 leaves only
    // "<".
    Command2->setEnabled(b > 0);
    Command1->setEnabled(b < record->SurveyCount - 1);
    SetInclinoSpread();
}

// Brings the whole window in line with the record and is called after each change to the set of
// surveys or to the current date. With surveys it fills the lists and ends in Combo3Selected;
// without any it empties the window and leaves adding a date possible. It marks nothing as
// modified.
void InclinoForm::SetDate()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    const bool water = record->Header.WaterObserve != 0;
    Label2Water->setVisible(water);
    Text1->setVisible(water);
    Label2WaterUnit->setVisible(water);
    const bool any = record->SurveyCount > 0 && !record->Surveys.empty();
    QWidget* surveyControls[] = {Text1, Text2, Text3, ComDel, ComDate, ComCoef, ComPrn, Check1,
                                 ComInsertCell, ComDeleteCell, ComDeleteRange};
    if (any) {
        // A current date that names no survey falls to the latest one.
        if (InclinoModule::FindSurveyAtDate(record->CurrentDate, index) < 0)
            record->CurrentDate = record->Surveys.back().SurveyDate;
        const double date = record->CurrentDate;
        // The depth dialog rewrites the depths, so its button stays off while they are locked.
        ComDepth->setEnabled(!Check1->isChecked());
        // The lock covers both the refill and the selection. It is released before Combo3Selected
        // is called below, which then shows the survey once, with the lists complete.
        comboLockFlg_ = true;
        InclinoSpread->setEnabled(true);
        dates_->Use(record->Surveys);
        dates_->Select(date);
        comboLockFlg_ = false;
        Combo1->setEnabled(true);
        Combo2->setEnabled(true);
        Combo3->setEnabled(record->InputInterval != 0);
        for (QWidget* w : surveyControls)
            w->setEnabled(true);
        const QString first = TypeModule::FormatDateOrBlank(record->Surveys.front().SurveyDate, NoDate, CurrentDateFormat);
        const QString last = TypeModule::FormatDateOrBlank(record->Surveys.back().SurveyDate, NoDate, CurrentDateFormat);
        setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_ + QStringLiteral("  (") + first
                       + QStringLiteral("～") + last + QStringLiteral(")"));
        Combo3Selected();
    } else {
        SpreadConst::ClearAllText(*InclinoSpread);
        dates_->Clear();
        for (QComboBox* list : {Combo1, Combo2, Combo3})
            list->setEnabled(false);
        for (QLineEdit* box : {Text1, Text2, Text3})
            box->clear();
        for (QWidget* w : surveyControls)
            w->setEnabled(false);
        // These are not in surveyControls because some follow conditions of their own when surveys
        // exist: "<" and ">" depend on the position of the survey, ComDepth on the depth lock.
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, InclinoSpread, ComDepth})
            w->setEnabled(false);
        setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_);
    }
    ComTaoreNejireHosei->setEnabled(any);
    PipeHeightEdit->setText(TypeModule::FormatNumberOrBlank(record->Header.PipeHeight, MissingValue, 0, 4, 3).trimmed());
    // This has to come last. The branch for existing surveys enables many of the same controls,
    // and running it afterwards would open a referenced instrument to editing.
    if (referFlg_) {
        ShowReadOnly(Text1, true);
        ShowReadOnly(Text2, true);
        for (QWidget* w : std::initializer_list<QWidget*>{Check1, ComAdd, ComDel, ComDate, ComDepth, ComInput,
                                                          ComInsertCell, ComDeleteCell, ComDeleteRange,
                                                          ComTaoreNejireHosei})
            w->setEnabled(false);
    }
}

void InclinoForm::SetInclinoSpread()
{
    const InclinoSurvey* survey = CurrentSurvey();
    if (!survey) {
        SpreadConst::ClearAllText(*InclinoSpread);
        return;
    }
    SetDepthLimits();
    Text2->setText(survey->Note);
    Text3->setText(TypeModule::FormatNumberOrBlank(survey->Coefficient, MissingValue, 0, 4, 4).trimmed());
    if (WaterGaugeRecord* gauge = WaterGauge()) {
        // Shown only: a reading is added when a level is typed, not by looking at a date.
        Text1->setText(BoreholeWaterLevel::TextAt(*gauge, infoName_, survey->SurveyDate));
    } else {
        Text1->clear();
    }
    sheet_->Fill();
}

// Moves by position in the survey list. With five surveys and the last one shown, direction 1
// gives b = 5 and nothing happens. The move goes through SetDate and not just the grid, so that
// the three lists show the new date as well.
void InclinoForm::Step(int direction)
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    const int32_t b = InclinoModule::FindSurveyAtDate(record->CurrentDate, index) + direction;
    if (b < 0 || b >= record->SurveyCount || size_t(b) >= record->Surveys.size())
        return;
    record->CurrentDate = record->Surveys[size_t(b)].SurveyDate;
    SetDate();
}

void InclinoForm::AddDate()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    // An empty day list means that there is no survey to start from, so the dialog opens on today.
    // The same applies below when the lists name no date.
    const double start = !Combo2->currentText().isEmpty() ? ListDate() : OleDate::Today();
    const double date = DateForm::Pick(this, start == NoDate ? OleDate::Today() : start, record->InputInterval,
                                       WindowWord + QStringLiteral("の観測日追加"));
    // Despite the function's name, a true result means that the date cannot be used, and the
    // command ends without a change.
    if (date == NoDate || InclinoModule::CheckSurveyDateUnique(date, index, true))
        return;
    const int32_t b = InclinoModule::AddSurvey(date, index);
    if (b < 0)
        return;
    if (record->SurveyCount > 1) {
        InclinoSurvey& added = record->Surveys[size_t(b)];
        // The settings come from the survey before the new one, or from the one after it when the
        // new one is the earliest: b = 3 copies from 2, b = 0 from 1. The check for more than one
        // survey guarantees that this neighbour exists. Depths are copied as well, but no readings
        // are copied here.
        const InclinoSurvey& neighbour = record->Surveys[size_t(b > 0 ? b - 1 : 1)];
        added.Coefficient = neighbour.Coefficient;
        added.Remark1 = neighbour.Remark1;
        added.Remark2 = neighbour.Remark2;
        InclinoModule::CopyDepthColumn(neighbour, added);
    }
    SetDate();
    InclinoModule::MarkInclinoModified(*record);
}

void InclinoForm::ChangeDate()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record || Combo2->currentText().isEmpty())
        return;
    const double oldDate = record->CurrentDate;
    const int32_t b = InclinoModule::FindSurveyAtDate(oldDate, index);
    if (b < 0)
        return;
    const double date = DateForm::Pick(this, ListDate(), record->InputInterval,
                                       WindowWord + QStringLiteral("の観測日変更"));
    if (date == NoDate || InclinoModule::CheckSurveyDateUnique(date, index, true))
        return;
    // The change to the record is passed as a callback, so that it is made together with the move
    // of the borehole water reading from the old date to the new. On false the window is neither
    // refilled nor marked. The callback relies on b, so no survey may be added or removed between
    // the lookup and this call.
    const bool moved = BoreholeWaterLevel::MoveSurveyAt(
        *this, WaterGauge(), infoName_, oldDate, date, record->InputInterval, [record, b, date] {
            // The survey is moved out before the erase destroys its element, then appended,
            // because SortLastSurvey puts the last element in its place. Changing day 1 to day 7
            // in the list 1, 5, 9 gives first 5, 9, 7 and then 5, 7, 9.
            InclinoSurvey survey = std::move(record->Surveys[size_t(b)]);
            record->Surveys.erase(record->Surveys.begin() + b);
            survey.SurveyDate = date;
            record->Surveys.push_back(std::move(survey));
            InclinoModule::SortLastSurvey(*record);
            // The current date follows the survey, so SetDate shows the same survey again under
            // its new date.
            record->CurrentDate = date;
        });
    if (!moved)
        return;
    SetDate();
    InclinoModule::MarkInclinoModified(*record);
}

void InclinoForm::DeleteDate()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    // SetDate copes with whatever is left: if the date no longer names a survey it falls to the
    // latest one, and with no surveys it empties the window.
    InclinoModule::DeleteSurvey(record->CurrentDate, index);
    SetDate();
}

void InclinoForm::DeleteRange()
{
    int32_t index = -1;
    InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    double first = NoDate, last = NoDate;
    // The first and last survey dates are given to the dialog as the term it can choose from.
    InclinoModule::GetInclinoDataTerm(index, first, last);
    double start = NoDate, end = NoDate;
    DateDialogValue = NoDate;
    int16_t operation = DateRangeForm::OperationDelete;
    if (!DateRangeForm::ShowForm(this, record->InputInterval, first, last, start, end, operation))
        return;
    if (record->Surveys.empty())
        return;
    const bool deleted = SurveyDates::EraseRange(record->Surveys, start, end);
    // SurveyCount is kept apart from the vector's size. It has to be renewed after an erase,
    // because Step and the enabling of the buttons rely on it.
    if (deleted)
        record->SurveyCount = int32_t(record->Surveys.size());
    // The window goes to the latest survey after the dialog is accepted, even when the range held
    // no survey.
    record->CurrentDate = record->Surveys.empty() ? NoDate : record->Surveys.back().SurveyDate;
    if (deleted)
        InclinoModule::MarkInclinoModified(*record);
    SetDate();
    FocusGrid();
}

// ---- Commands of other dialogs ----

void InclinoForm::CoefCommand()
{
    if (!Record())
        return;
    CoefRegsForm dialog(this);
    dialog.InfoName = infoName_;
    dialog.Kind = KindInclino;
    dialog.ReferFlg = referFlg_;
    dialog.exec();
    // The survey is looked up only after the dialog has closed, since it may have changed the
    // record while it was open. The coefficient field is the one thing refreshed here.
    if (const InclinoSurvey* survey = CurrentSurvey())
        Text3->setText(TypeModule::FormatNumberOrBlank(survey->Coefficient, MissingValue, 0, 4, 4).trimmed());
}

void InclinoForm::DepthCommand()
{
    if (!InclinoEntryHooks::ShowDepthGrid) {
        NotYetAvailable::Tell(this, QStringLiteral("深度の間隔"));
        return;
    }
    InclinoEntryHooks::ShowDepthGrid(this, infoName_, Slot());
}

void InclinoForm::TextCommand()
{
    // Grid rows count from 1 and the receiver is given a count from 0, so the first row is passed
    // as 0.
    if (DepthEntryWindow::ShowTextFile(this, infoName_, KindInclino, InclinoSpread->ActiveRow() - 1, referFlg_))
        SetDate();
}

void InclinoForm::CorrectionCommand()
{
    int32_t index = -1;
    if (!Record(&index))
        return;
    if (!InclinoEntryHooks::ShowCorrection) {
        NotYetAvailable::Tell(this, QStringLiteral("検定・補正"));
        return;
    }
    InclinoEntryHooks::ShowCorrection(this, index);
}

void InclinoForm::PrintCommand()
{
    DepthEntryWindow::ShowPrint(this, infoName_, KindInclino);
}

void InclinoForm::ExcelCommand()
{
    // A note or water level still being typed is taken into the records first, so that the output
    // includes it. If that fails, no output is made.
    if (!PendingEntry::Take(*this))
        return;
    int32_t index = -1;
    const InclinoGaugeRecord* record = Record(&index);
    if (!record)
        return;
    if (record->SurveyCount <= 0) {
        MessageBoxes::Show(this, QStringLiteral("観測日のデータがありません。"), MessageBoxes::Icon::Information);
        return;
    }
    if (!InclinoEntryHooks::ShowExcel) {
        NotYetAvailable::Tell(this, QStringLiteral("仮Excel出力"));
        return;
    }
    InclinoEntryHooks::ShowExcel(this, index);
}

void InclinoForm::DataCheckCommand()
{
    if (InclinoModule::FindInclinoGauge(infoName_, true) < 0)
        return;
    InclinoDataCheckForm dialog(this);
    dialog.SettingData(infoName_);
    dialog.exec();
}

// ---- Note, water level and check boxes ----

void InclinoForm::NoteLeft()
{
    InclinoSurvey* survey = CurrentSurvey();
    InclinoGaugeRecord* record = Record();
    if (!survey || !record || referFlg_)
        return;
    // Leaving the box is not an edit in itself; only a true result marks the record as unsaved.
    if (DepthEntrySheet::TakeNote(*this, *Text2, survey->Note))
        InclinoModule::MarkInclinoModified(*record);
}

void InclinoForm::WaterLeft()
{
    WaterGaugeRecord* gauge = WaterGauge();
    const InclinoSurvey* survey = CurrentSurvey();
    if (!gauge || !survey || referFlg_)
        return;
    // The level belongs to the water gauge's record, so the inclinometer is not marked here.
    // closeEvent looks at the gauge's own edit flag.
    BoreholeWaterLevel::TakeAt(*this, *Text1, *gauge, infoName_, survey->SurveyDate);
}

// In a reference view this returns at once, so ComDepth keeps the disabled state that SetDate gave
// it. Otherwise unlocking enables the button only if there is a survey whose depths could be set.
void InclinoForm::DepthLockClicked()
{
    if (referFlg_)
        return;
    const bool locked = Check1->isChecked();
    sheet_->SetDepthLocked(locked);
    ComDepth->setEnabled(!locked && Record() && Record()->SurveyCount > 0);
}

void InclinoForm::UseFollowClicked()
{
    if (loadingFlg_)
        return;
    InclinoGaugeRecord* record = Record();
    if (!record)
        return;
    // On is stored as -1 and off as 0; the constructor reads any value other than 0 as on.
    record->UsePreviousReading = CheckUseFollow->isChecked() ? int16_t(-1) : int16_t(0);
    InclinoModule::MarkInclinoModified(*record);
}

// Two records are reported, because typing a water level in this window edits the paired gauge as
// well as the inclinometer.
void InclinoForm::closeEvent(QCloseEvent* event)
{
    // However the window closes, an edited instrument is drawn afresh.
    DepthEntryWindow::Closing(*this, *event, closed_,
                              {DepthEntryWindow::EditedOf(Record(), &InclinoGaugeRecord::Changed, &InclinoGaugeRecord::Revision),
                               DepthEntryWindow::EditedOf(WaterGauge(), &WaterGaugeRecord::WindowEdited,
                                                          &WaterGaugeRecord::Revision)},
                              InclinoModule::FreeInclinoWindow);
}
