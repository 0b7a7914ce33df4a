/*
 * Shows and edits the surveys of one gauge, one date at a time. The window holds no pointer to its
 * data: Record finds the gauge by infoName_ and CurrentSurvey finds the survey by the record's
 * CurrentDate at each use, so changes made elsewhere leave nothing stale here. ShowDate sets the
 * controls and date lists, SurveyChosen stores the chosen date as CurrentDate, and
 * SetStratumSpread then fills the remark, the water level and the grid. Grid edits go back through
 * Access, the other fields through their own handlers. A gauge name starting with '<' sets
 * referFlg_, which makes the window read-only.
 */
#include "instruments/multilayer/entry/StratumForm.h"

#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/ShpFrame.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/multilayer/StratumDepthGrid.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumEntryHooks.h"
#include "instruments/water/BoreholeWaterLevel.h"
#include "instruments/water/WaterGaugeRecord.h"
#include "platform/grid/SpreadGrid.h"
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

using DepthEntryWindow::ShowReadOnly;

// The current survey of the window as the grid core edits it.
class StratumForm::Access : public DepthSurveyAccess {
public:
    explicit Access(StratumForm& form) : form_(form) {}
    // The pointers lead into the survey itself, so edits need no copying back. They hold only
    // until surveys are added, removed or moved. Without a current survey the result stays as
    // constructed.
    DepthSurveyRows Current() override
    {
        DepthSurveyRows rows;
        if (StratumSurvey* survey = form_.CurrentSurvey()) {
            rows.RowCount = &survey->RowCount;
            rows.Columns = {&survey->Depth, &survey->Value};
        }
        return rows;
    }
    // Goes through ResizeSurveyRows so that the depth and value arrays and RowCount change
    // together.
    void Resize(int32_t n) override
    {
        if (StratumSurvey* survey = form_.CurrentSurvey())
            StratumModule::ResizeSurveyRows(*survey, n);
    }
    void MarkModified() override
    {
        if (StratumGaugeRecord* record = form_.Record())
            StratumModule::MarkStratumModified(*record);
    }

private:
    StratumForm& form_;
};

StratumForm::StratumForm(const QString& name, int32_t slot, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), infoName_(name)
{
    setObjectName(QStringLiteral("StratumForm"));
    // The window deletes itself once closed, so whoever opened it must not delete it too.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt sends a change event for a dynamic property at once, so event() already runs here and
    // stores the same name again.
    setProperty("InfoName", name);
    // Pool slots count from 1; a window made with 0 or less belongs to no slot and gets no tag.
    if (slot > 0)
        setProperty("Tag", QString::number(slot));
    // The layout comes first: the date lists, the sheet and the connections below all work on the
    // controls it creates.
    BuildLayout();
    dates_ = std::make_unique<DepthSurveyDates>(*Combo1, *Combo2, *times_);
    dates_->SurveyChosen = [this] { SurveyChosen(); };
    // Made before the sheet, which keeps working through it.
    access_ = std::make_unique<Access>(*this);
    // A depth and its reading; "各行単位" (code 1) goes on to the next row's depth when it has none.
    DepthSheetShape shape;
    shape.cols = 2;
    shape.walks = {DepthEnterWalk::Down, DepthEnterWalk::AlongRow};
    sheet_ = new DepthEntrySheet(*StratumSpread, *access_, *this, KindStratum, EntryWindowStratum, shape);
    ConnectControls();
    setWindowTitle(KindWord());

    // While this is set UseFollowClicked stores nothing, so preparing the controls cannot mark the
    // gauge modified.
    loadingFlg_ = true;
    MainModule::InitShpFrame(shapes_);
    MainModule::KeepCaptionColours(shapes_, palette().color(QPalette::WindowText));
    StratumGaugeRecord* record = Record();
    // For an unknown gauge the window stays an empty shell with only the kind in its title. The
    // flag is lowered on this way out too.
    if (!record) {
        loadingFlg_ = false;
        return;
    }
    // Cleared at opening, so that closeEvent can tell from it whether the gauge was changed while
    // the window was open.
    record->Changed = false;
    sheet_->SetUpGrid({QStringLiteral("深度(m)"), QStringLiteral("観測値")});
    DepthColumnLimits reading;
    // Typed and pasted readings share the same bounds. Four integer digits and one decimal are
    // just enough for 9999.9, and the range text has to be kept in step with the numbers.
    reading.typedMin = reading.pastedMin = -9999.9;
    reading.typedMax = reading.pastedMax = 9999.9;
    reading.intDigits = 4;
    reading.decimals = 1;
    reading.rangeText = QStringLiteral("-9999.9～9999.9");
    sheet_->SetLimits(2, reading);
    SetDepthLimits();
    setWindowTitle(KindWord() + QStringLiteral(" - ") + infoName_);
    if (infoName_.startsWith(QLatin1Char('<'))) {
        // Set before SetDate, because ShowDate disables the editing controls according to this
        // flag.
        referFlg_ = true;
        sheet_->SetReferenced(true);
    }
    // The window opens on the latest survey, whatever was current before.
    if (record->SurveyCount > 0 && record->Surveys.size() >= size_t(record->SurveyCount))
        record->CurrentDate = record->Surveys[size_t(record->SurveyCount - 1)].SurveyDate;
    // Must follow the choice of CurrentDate above, since it shows the survey that date names.
    SetDate();
    if (record->SurveyCount > 0) {
        // setChecked does not emit clicked, so the handler is called by hand to lock the depths in
        // the sheet as well. A gauge with surveys thus opens with its depths fixed; an empty one
        // opens with them free.
        Check1->setChecked(true);
        DepthLockClicked();
    }
    Label3->setText(record->Header.ValueMode != 0 ? QStringLiteral("累積") : QStringLiteral("前回差"));
    CheckUseFollow->setChecked(record->UseFollow);
    // The column and row only name the cell; the action that follows makes it the active one.
    StratumSpread->SetCol(1);
    StratumSpread->SetRow(1);
    StratumSpread->SetAction(SpreadActionActiveCell);
    loadingFlg_ = false;
}

StratumForm::~StratumForm()
{
    // The sheet goes before the grid whose events it receives, and before its access.
    delete sheet_;
    sheet_ = nullptr;
}

void StratumForm::BuildLayout()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    QGridLayout* grid = DepthEntryWindow::AddHeader(*this, *left);
    Combo1 = DepthEntryWindow::MakeDateList(*this, "Combo1", 8);
    Combo2 = DepthEntryWindow::MakeDateList(*this, "Combo2", 7);
    Combo1->setMaxVisibleItems(20);
    Combo2->setMaxVisibleItems(20);
    // Stays hidden: DepthSurveyDates works with three lists, while this window offers only the
    // first two.
    times_ = new QComboBox(this);
    times_->setVisible(false);
    // Command2 steps back and Command1 forward, so Command2 comes first here, in the date row and
    // in the tab order.
    DepthEntryWindow::MakeStepButtons(*this, Command2, Command1);
    DepthEntryWindow::AddDateRow(*this, *grid, {Combo1, Combo2, Command2, Command1}, 3);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(new QLabel(QStringLiteral("データ入力形式 :"), this), 0, 4);
    grid->addWidget(Label3, 0, 5);
    Text2 = DepthEntryWindow::MakeRemarkBox(*this);
    grid->addWidget(new QLabel(QStringLiteral("記事："), this), 1, 0);
    grid->addWidget(Text2, 1, 1, 1, 5);
    // The row is built for every gauge. ShowDate later hides the water level's label, box and unit
    // where the gauge observes no water.
    const DepthEntryWindow::WaterRow water = DepthEntryWindow::AddWaterRow(*this, *grid, 2);
    Label2Water = water.label;
    Text1 = water.level;
    Label2WaterUnit = water.unit;
    PipeHeightEdit = water.pipeHeight;
    grid->addWidget(new QLabel(QStringLiteral("(単位  mm)"), this), 3, 5, Qt::AlignRight);
    grid->setColumnStretch(5, 1);
    StratumSpread = new SpreadGrid(this);
    StratumSpread->setObjectName(QStringLiteral("StratumSpread"));
    StratumSpread->setMinimumSize(260, 260);
    left->addWidget(StratumSpread, 1);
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
    ComDeleteRange = FormModule::NamedButton(this, QStringLiteral("削除(範囲指定)"), "ComDeleteRange");
    ComDepth = FormModule::NamedButton(this, QStringLiteral("深度の間隔..."), "ComDepth");
    ComInsertCell = FormModule::NamedButton(this, QStringLiteral("挿入"), "ComInsertCell");
    ComDeleteCell = FormModule::NamedButton(this, QStringLiteral("削除"), "ComDeleteCell");
    ComInput = FormModule::NamedButton(this, QStringLiteral("入力方法..."), "ComInput");
    ComLoad = FormModule::NamedButton(this, QStringLiteral("テキスト操作..."), "ComLoad");
    ComPrn = FormModule::NamedButton(this, QStringLiteral("印刷..."), "ComPrn");
    ComHelp = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "ComHelp");
    ComClose = FormModule::NamedButton(this, QStringLiteral("閉じる"), "ComClose");
    // One caption sets the width for all the command buttons, measured in the window's font so
    // that it follows the font's size.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("削除(範囲指定)")) + 28;
    auto* right = new QVBoxLayout;
    // Each inner list becomes one framed group, from top to bottom. The frames are collected in
    // shapes_ because the constructor styles them after the layout is built.
    for (auto buttons : {std::initializer_list<QPushButton*>{ComAdd, ComDel, ComDate, ComDeleteRange},
                         std::initializer_list<QPushButton*>{ComInput, ComDepth},
                         std::initializer_list<QPushButton*>{ComInsertCell, ComDeleteCell},
                         std::initializer_list<QPushButton*>{ComPrn, ComLoad}})
        shapes_.push_back(DepthEntryWindow::AddButtonGroup(*this, *right, buttonWidth, buttons));
    right->addStretch(1);
    ComHelp->setMinimumWidth(buttonWidth);
    ComClose->setMinimumWidth(buttonWidth);
    right->addWidget(ComHelp);
    right->addWidget(ComClose);
    outer->addLayout(right);
    // The controls were not created in the order the user should walk through them, so the order
    // is set explicitly. A new control has to be entered here as well.
    QWidget* order[] = {Combo1, Combo2, Command2, Command1, Text2, Text1, StratumSpread, Check1,
                        CheckUseFollow, ComAdd, ComDel, ComDate, ComDeleteRange, ComInput, ComDepth,
                        ComInsertCell, ComDeleteCell, ComPrn, ComLoad, ComHelp, ComClose};
    // Links neighbours in pairs: 21 controls make 20 links, and the bound stops before reading
    // past the last one.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    resize(560, 600);
}

void StratumForm::ConnectControls()
{
    // The remark and the water level are taken over when their box is left, not with each key.
    PendingEntry::WhenLeft(*this, *Text2, &StratumForm::RemarkLeft);
    PendingEntry::WhenLeft(*this, *Text1, &StratumForm::WaterLeft);
    // activated comes only from a choice by the user. Filling or selecting the lists in code does
    // not emit it, so ShowDate does not come back here.
    connect(Combo1, &QComboBox::activated, this, [this] {
        YearChosen();
        FocusGrid();
    });
    connect(Combo2, &QComboBox::activated, this, [this] {
        DayChosen();
        FocusGrid();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Step(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Step(-1); });
    // Wraps a command so that the keyboard focus returns to the grid afterwards. The inner
    // function copies this and the command pointer, because it outlives both this helper and its
    // argument.
    auto thenGrid = [this](void (StratumForm::*command)()) {
        return [this, command] {
            (this->*command)();
            FocusGrid();
        };
    };
    connect(ComAdd, &QPushButton::clicked, this, thenGrid(&StratumForm::AddStratumDate));
    connect(ComDel, &QPushButton::clicked, this, thenGrid(&StratumForm::DeleteDate));
    connect(ComDate, &QPushButton::clicked, this, thenGrid(&StratumForm::ChangeDate));
    connect(ComDeleteRange, &QPushButton::clicked, this, thenGrid(&StratumForm::DeleteRange));
    connect(ComDepth, &QPushButton::clicked, this, thenGrid(&StratumForm::DepthCommand));
    connect(ComInput, &QPushButton::clicked, this, [this] {
        EntryInputMethod::Ask(this, EntryWindowStratum, infoName_);
        FocusGrid();
    });
    connect(ComLoad, &QPushButton::clicked, this, thenGrid(&StratumForm::TextCommand));
    connect(ComPrn, &QPushButton::clicked, this, &StratumForm::PrintCommand);
    connect(ComInsertCell, &QPushButton::clicked, this, [this] { sheet_->InsertWithShift(); });
    connect(ComDeleteCell, &QPushButton::clicked, this, [this] { sheet_->DeleteWithShift(); });
    connect(ComHelp, &QPushButton::clicked, this, [this] {
        HelpTopics::Show(30204);
        FocusGrid();
    });
    connect(ComClose, &QPushButton::clicked, this, &QWidget::close);
    // clicked, unlike toggled, is not emitted by setChecked. Code that sets these boxes must
    // therefore call the handler itself where its effect is wanted.
    connect(Check1, &QCheckBox::clicked, this, &StratumForm::DepthLockClicked);
    connect(CheckUseFollow, &QCheckBox::clicked, this, &StratumForm::UseFollowClicked);
}

// Looks the gauge up by name at each call, since indexes and pointers shift when gauges are added
// or removed. The result should be used at once and not stored.
StratumGaugeRecord* StratumForm::Record(int32_t* index) const
{
    return FindDepthRecord<StratumDepthKind>(infoName_, index);
}

// Null when the gauge is unknown or CurrentDate names no survey, as in a gauge without surveys.
// The search also loads a gauge waiting on disk. Adding or deleting a survey makes the pointer
// invalid.
StratumSurvey* StratumForm::CurrentSurvey() const
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return nullptr;
    const int32_t b = StratumModule::FindSurveyAtDate(record->CurrentDate, index);
    if (b < 0 || size_t(b) >= record->Surveys.size())
        return nullptr;
    return &record->Surveys[size_t(b)];
}

// The water level is stored in a separate, paired gauge. Callers must expect null, when there is
// no such gauge.
WaterGaugeRecord* StratumForm::WaterGauge() const
{
    return BoreholeWaterLevel::PairedGaugeOf(infoName_, Record());
}

// Depths are limited by the gauge's drill depth, or by what MissingValue stands for in DepthLimits
// when there is no record. SetStratumSpread calls this again for each survey shown, so a drill
// depth changed meanwhile takes effect.
void StratumForm::SetDepthLimits()
{
    const StratumGaugeRecord* record = Record();
    sheet_->SetLimits(1, DepthEntryWindow::DepthLimits(record ? record->Header.DrillDepth : MissingValue));
}

void StratumForm::FocusGrid()
{
    SpreadConst::FocusIfEnabled(*StratumSpread);
}

void StratumForm::Activated()
{
    // The hook is optional; without it, activating the window changes nothing elsewhere.
    if (EntryFormHooks::SetTreeActiveNodes)
        EntryFormHooks::SetTreeActiveNodes(KindStratum, infoName_);
}

// ---- Showing a survey ----

void StratumForm::SetDate()
{
    // For use after surveys were added, removed or redated: it rebuilds the date lists before
    // showing the current survey.
    ShowDate(true);
}

// Sets the whole window from the record. Later steps override earlier ones: the survey controls
// are enabled or disabled as a group, then the water box is corrected, and the read-only state
// comes last. With datesChanged false the lists keep their entries and only the selection moves.
void StratumForm::ShowDate(bool datesChanged)
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    const bool water = record->Header.WaterObserve != 0;
    Label2Water->setVisible(water);
    Text1->setVisible(water);
    Label2WaterUnit->setVisible(water);
    // The lower of the registered count and what the array holds, at least 0. Everything below
    // indexes with it, so a count larger than the array cannot lead past its end.
    const int32_t count = int32_t(std::min(size_t(std::max(record->SurveyCount, 0)), record->Surveys.size()));
    QWidget* surveyControls[] = {Combo1, Combo2, Text1, Text2, ComDel, ComDate, ComPrn, Check1,
                                 ComInsertCell, ComDeleteCell, ComDeleteRange};
    if (count > 0) {
        // A current date that names no survey falls to the latest one.
        if (StratumModule::FindSurveyAtDate(record->CurrentDate, index) < 0)
            record->CurrentDate = record->Surveys[size_t(count - 1)].SurveyDate;
        // Kept out of the common list because it also depends on the depth lock: fixed depths must
        // not be rewritten by the depth dialog.
        ComDepth->setEnabled(!Check1->isChecked());
        // Raised while the lists are set from code. YearChosen and DayChosen hand it to dates_,
        // which can so tell this from a choice by the user.
        fillingFlg_ = true;
        StratumSpread->setEnabled(true);
        if (datesChanged)
            dates_->Use(record->Surveys, size_t(count));
        dates_->Select(record->CurrentDate);
        fillingFlg_ = false;
        for (QWidget* w : surveyControls)
            w->setEnabled(true);
        // Surveys stand in date order, so the first and the last give the period for the title.
        // The last is taken by count, because the final element of the array is the cleared spare.
        const QString first = TypeModule::FormatDateOrBlank(record->Surveys.front().SurveyDate, NoDate,
                                                             CurrentDateFormat);
        const QString last = TypeModule::FormatDateOrBlank(record->Surveys[size_t(count - 1)].SurveyDate, NoDate,
                                                           CurrentDateFormat);
        setWindowTitle(KindWord() + QStringLiteral(" - ") + infoName_ + QStringLiteral("  (") + first
                       + QStringLiteral("～") + last + QStringLiteral(")"));
        // Comes after Select, since it reads the chosen date back from the lists. It also sets the
        // step buttons, which the loop above leaves alone.
        SurveyChosen();
    } else {
        SpreadConst::ClearAllText(*StratumSpread);
        dates_->Clear();
        for (QLineEdit* box : {Text1, Text2})
            box->clear();
        for (QWidget* w : surveyControls)
            w->setEnabled(false);
        // ComAdd is not among the disabled controls, so a first survey can still be added to an
        // empty gauge.
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, StratumSpread, ComDepth})
            w->setEnabled(false);
        setWindowTitle(KindWord() + QStringLiteral(" - ") + infoName_);
    }
    // Without its paired gauge a typed level would have nowhere to go.
    if (water && !WaterGauge()) {
        // Must follow the loop above, which has just enabled Text1 together with the other survey
        // controls.
        Text1->clear();
        Text1->setEnabled(false);
    }
    PipeHeightEdit->setText(
        TypeModule::FormatNumberOrBlank(record->Header.PipeHeight, MissingValue, 1, 4, 3).trimmed());
    // Stands last because the branches above may have enabled these controls. Stepping, printing
    // and the text command are not in the list and keep the state they have.
    if (referFlg_) {
        ShowReadOnly(Text1, true);
        ShowReadOnly(Text2, true);
        // The setting of another site's gauge is never saved: it is not offered either.
        for (QWidget* w : std::initializer_list<QWidget*>{Check1, CheckUseFollow, ComAdd, ComDel, ComDate, ComDepth,
                                                          ComInput, ComInsertCell, ComDeleteCell, ComDeleteRange})
            w->setEnabled(false);
    }
}

void StratumForm::YearChosen()
{
    const StratumGaugeRecord* record = Record();
    // Without a record the list gets a null pointer and a count of 0. A negative count is also
    // passed as 0, as the cast would otherwise turn it into a huge number.
    dates_->YearChosenAmong(record ? &record->Surveys : nullptr, fillingFlg_,
                            record ? size_t(std::max(record->SurveyCount, 0)) : 0);
}

void StratumForm::DayChosen()
{
    const StratumGaugeRecord* record = Record();
    if (!record)
        return;
    // Hands over the present array first, because it may have been reallocated since the lists
    // were last filled.
    dates_->Use(record->Surveys, size_t(std::max(record->SurveyCount, 0)));
    dates_->DayChosen(fillingFlg_);
}

void StratumForm::SurveyChosen()
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    const double date = dates_->ChosenDate();
    if (date == NoDate)
        return;
    // Stored before the grid is filled: SetStratumSpread and the sheet both find their survey
    // through CurrentDate.
    record->CurrentDate = date;
    const int32_t b = StratumModule::FindSurveyAtDate(date, index);
    if (b < 0)
        return;
    // Each button is enabled only if there is a survey on its side. Of 3 surveys, place 0 allows
    // only forward and place 2 only back.
    Command2->setEnabled(b > 0);
    Command1->setEnabled(b < record->SurveyCount - 1);
    SetStratumSpread();
}

void StratumForm::SetStratumSpread()
{
    const StratumSurvey* survey = CurrentSurvey();
    // Without a survey the grid is emptied, so that no rows of an earlier date stay on view.
    if (!survey) {
        SpreadConst::ClearAllText(*StratumSpread);
        return;
    }
    SetDepthLimits();
    Text2->setText(survey->Remark);
    if (WaterGaugeRecord* gauge = WaterGauge()) {
        // Shown only: a reading is added when a level is typed, not by looking at a date.
        Text1->setText(BoreholeWaterLevel::TextAt(*gauge, infoName_, survey->SurveyDate));
    }
    // The sheet reads the rows through Access, so it shows the survey CurrentDate names at this
    // moment.
    sheet_->Fill();
}

void StratumForm::Step(int direction)
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    // A place outside the surveys ends the step: from place 2 of 3, forward gives 3 and is
    // refused. If CurrentDate names no survey the search gives -1, so forward arrives at the first
    // survey and back, at -2, is refused.
    const int32_t b = StratumModule::FindSurveyAtDate(record->CurrentDate, index) + direction;
    if (b < 0 || b >= record->SurveyCount || size_t(b) >= record->Surveys.size())
        return;
    record->CurrentDate = record->Surveys[size_t(b)].SurveyDate;
    // A step moves among the dates the lists already hold.
    ShowDate(false);
}

// ---- Commands of other dialogs ----

void StratumForm::DepthCommand()
{
    if (!StratumEntryHooks::ShowDepthGrid) {
        NotYetAvailable::Tell(this, QStringLiteral("深度の間隔"));
        return;
    }
    // The slot goes along so that the dialog can reach this window again and have the new depths
    // shown.
    StratumEntryHooks::ShowDepthGrid(this, infoName_, Slot());
}

void StratumForm::TextCommand()
{
    // The grid counts rows from 1 and the dialog from 0, hence the minus one. A true answer leads
    // to a full refresh, date lists included.
    if (DepthEntryWindow::ShowTextFile(this, infoName_, KindStratum, StratumSpread->ActiveRow() - 1, referFlg_))
        SetDate();
}

void StratumForm::PrintCommand()
{
    DepthEntryWindow::ShowPrint(this, infoName_, KindStratum);
}

// ---- Remark, water level and check boxes ----

bool StratumForm::event(QEvent* event)
{
    // A renamed gauge: the property dialog hands its window the new name.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "InfoName") {
        // Every lookup goes by infoName_, so without this a renamed gauge would no longer be
        // found. An empty name is ignored; Qt sends the same event when the property is removed.
        const QString name = property("InfoName").toString();
        if (!name.isEmpty())
            infoName_ = name;
    }
    return QWidget::event(event);
}

void StratumForm::RemarkLeft()
{
    // The remark belongs to the survey, while the mark for saving belongs to the gauge, so both
    // are needed.
    StratumSurvey* survey = CurrentSurvey();
    StratumGaugeRecord* record = Record();
    if (!survey || !record || referFlg_)
        return;
    // TakeNote gets the survey's own remark to write to, and the gauge is marked only when it
    // answers true. Merely passing through the box changes nothing.
    if (DepthEntrySheet::TakeNote(*this, *Text2, survey->Remark))
        StratumModule::MarkStratumModified(*record);
}

void StratumForm::WaterLeft()
{
    WaterGaugeRecord* gauge = WaterGauge();
    const StratumSurvey* survey = CurrentSurvey();
    if (!gauge || !survey || referFlg_)
        return;
    // The level goes to the paired water gauge under the date of the survey shown. This gauge's
    // own record does not change and is not marked.
    BoreholeWaterLevel::TakeAt(*this, *Text1, *gauge, infoName_, survey->SurveyDate);
}

void StratumForm::DepthLockClicked()
{
    // Returning here keeps the controls ShowDate disabled for a read-only gauge from being enabled
    // again.
    if (referFlg_)
        return;
    const bool locked = Check1->isChecked();
    // The sheet enforces the lock on the depth column; the depth dialog writes depths by another
    // way, so its button is disabled along with it.
    sheet_->SetDepthLocked(locked);
    const StratumGaugeRecord* record = Record();
    ComDepth->setEnabled(!locked && record && record->SurveyCount > 0);
}

void StratumForm::UseFollowClicked()
{
    if (loadingFlg_ || referFlg_)
        return;
    StratumGaugeRecord* record = Record();
    if (!record)
        return;
    // The option belongs to the gauge as a whole and applies to all its surveys, so no current
    // survey is needed.
    record->UseFollow = CheckUseFollow->isChecked();
    StratumModule::MarkStratumModified(*record);
}

// Two gauges are reported, because typing a water level edits the paired gauge while everything
// else edits this one. FreeStratumWindow is handed over so that the pool slot can be given back.
void StratumForm::closeEvent(QCloseEvent* event)
{
    // However the window closes, an edited gauge is drawn afresh.
    DepthEntryWindow::Closing(*this, *event, closed_,
                              {DepthEntryWindow::EditedOf(Record(), &StratumGaugeRecord::Changed, &StratumGaugeRecord::Revision),
                               DepthEntryWindow::EditedOf(WaterGauge(), &WaterGaugeRecord::WindowEdited,
                                                          &WaterGaugeRecord::Revision)},
                              StratumModule::FreeStratumWindow);
}
