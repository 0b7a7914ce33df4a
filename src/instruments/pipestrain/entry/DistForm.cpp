/*
 * Runs the entry window of one pipe strain gauge: survey lists, depth grid, remark, paired water
 * level and the commands beside them. The record's CurrentDate is the shared state that says which
 * survey is shown; choosing, stepping, adding or moving a survey sets it, and the controls are
 * then filled from it. SetDate rebuilds everything after the set of surveys has changed, whereas
 * Combo3Selected shows one survey from lists that are already filled. Records are looked up by
 * name for each action, and edits are reported through MarkDistModified. A gauge referred to from
 * another site is shown with its editing controls locked.
 */
#include "instruments/pipestrain/entry/DistForm.h"

#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/ShpFrame.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/SurveyDates.h"
#include "instruments/pipestrain/DistDepthGrid.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/BoreholeWaterLevel.h"
#include "instruments/water/WaterGaugeRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegsForm.h"
#include "site/entry/DepthEntrySheet.h"
#include "site/entry/DepthEntryWindow.h"
#include "site/entry/PendingEntry.h"
#include "site/entry/DepthSurveyDates.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/EntryInputMethod.h"
#include "site/entry/EntryWindowKind.h"
#include "site/entry/SetDepthForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString WindowWord = QStringLiteral("パイプ式歪計");

// Used both when a survey is shown and after the coefficient dialog, so Text3 reads the same
// either way.
QString CoefText(double coef)
{
    return TypeModule::FormatNumberOrBlank(coef, MissingValue, 0, 4, 4).trimmed();
}

} // namespace

// The order matters: the layout creates the widgets that the connections, the date lists and the
// sheet refer to, and the sheet needs target_ through access_. Without a parent the form becomes a
// window of its own.
DistForm::DistForm(const QString& name, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), infoName_(name)
{
    setObjectName(QStringLiteral("DistForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window pool is given the same property name, "InfoName", so the two have to stay alike.
    setProperty("InfoName", name);
    BuildLayout();
    ConnectCommands();
    dates_ = std::make_unique<DepthSurveyDates>(*Combo1, *Combo2, *Combo3);
    dates_->SurveyChosen = [this] { Combo3Selected(); };
    target_ = std::make_unique<DistDepthGrid>(name);
    access_ = std::make_unique<CurrentSurveyAccess>(*target_);
    sheet_ = new DepthEntrySheet(*DistSpread, *access_, *this, KindDist, EntryWindowDist);
    setWindowTitle(WindowWord);

    loadingFlg_ = true;
    // shapes_ was filled by BuildLayout with the frames of the button groups.
    MainModule::InitShpFrame(shapes_);
    MainModule::KeepCaptionColours(shapes_, palette().color(QPalette::WindowText));
    DistGaugeRecord* record = Record();
    // With no record under this name the form stays an empty shell with the plain title. Every
    // later handler that needs the record checks for null again.
    if (!record) {
        loadingFlg_ = false;
        return;
    }
    // The mark is lowered here and read again in closeEvent, so it covers just the time this
    // window is open.
    record->ChangedSinceOpen = false;
    // The columns have to exist before SetLimits, which runs from column 2 up to the column count.
    sheet_->SetUpGrid({QStringLiteral("深度(m)"), QStringLiteral("XN"), QStringLiteral("XR"), QStringLiteral("YN"),
                       QStringLiteral("YR")});
    SetLimits();
    setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_);
    if (infoName_.startsWith(QLatin1Char('<'))) {
        // Has to be known before SetDate, which locks the editing controls at its end when this
        // flag is set.
        referFlg_ = true;
        sheet_->SetReferenced(true);
    }
    // The window opens on the latest survey, whatever was current before.
    const int32_t count = target_->SurveyCount();
    // Surveys are held in date order, so the last entry is the latest: with 4 surveys that is
    // index 3.
    if (count > 0)
        record->CurrentDate = record->Surveys[size_t(count - 1)].SurveyDate;
    SetDate();
    ShowLayout();
    if (count > 0) {
        // setChecked does not emit clicked, so the handler is called by hand. The depths start
        // locked, and ComDepth is disabled with them.
        Check1->setChecked(true);
        DepthLockClicked();
    }
    // Showing the stored choice does not mark the gauge modified, because clicked comes from the
    // user and not from setChecked.
    CheckUseFollow->setChecked(record->UseFollow);
    // Column and row are named first, since the action works on the cell they point to.
    DistSpread->SetCol(1);
    DistSpread->SetRow(1);
    DistSpread->SetAction(SpreadActionActiveCell);
    loadingFlg_ = false;
}

// target_ and access_ are members and are destroyed right after this body, while the grid is a
// child widget that the QWidget base deletes later still.
DistForm::~DistForm()
{
    // The sheet goes before the grid whose events it receives, and before its access.
    delete sheet_;
    sheet_ = nullptr;
}

// Creates the widgets and places them; nothing is connected or filled here. The left side holds
// the header, the grid and the two check boxes, the right side the command buttons.
void DistForm::BuildLayout()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // The braces pass the member pointers that the shared header fills in, so Combo1 to Combo3,
    // Text1 and the rest must not be used before this call.
    QGridLayout* grid = DepthEntryWindow::AddCoefHeader(
        *this, *left, true,
        {Combo1, Combo2, Combo3, Command2, Command1, Text3, Text2, Label2Water, Text1, Label2WaterUnit, PipeHeightEdit});
    QPalette yellow = Text1->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    Text1->setPalette(yellow);
    grid->addWidget(new QLabel(QStringLiteral("(単位  μ strain)"), this), 2, 6, Qt::AlignRight);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setStyleSheet(QStringLiteral("color: blue;"));
    grid->addWidget(new QLabel(QStringLiteral("ゲージタイプ："), this), 3, 0);
    // Spans columns 1 to 6, so the layout text has the rest of the row beside its caption.
    grid->addWidget(Label3, 3, 1, 1, 6);
    DistSpread = new SpreadGrid(this);
    DistSpread->setObjectName(QStringLiteral("DistSpread"));
    DistSpread->setMinimumSize(440, 260);
    left->addWidget(DistSpread, 1);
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
    ComPrn = FormModule::NamedButton(this, QStringLiteral("印刷..."), "ComPrn");
    ComXML = FormModule::NamedButton(this, QStringLiteral("XML 操作..."), "ComXML");
    ComLoad = FormModule::NamedButton(this, QStringLiteral("テキスト操作..."), "ComLoad");
    ComClose = FormModule::NamedButton(this, QStringLiteral("閉じる"), "ComClose");
    ComHelp = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "ComHelp");
    ComHelp->setVisible(false);
    ComHelp->setEnabled(false);
    // One width for all command buttons, taken from the caption of ComDeleteRange plus 28 pixels,
    // so the groups line up under the current font.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("削除(範囲指定)")) + 28;
    auto* right = new QVBoxLayout;
    // Each pass builds one framed group and keeps its frame in shapes_ for the constructor to
    // style.
    for (auto buttons : {std::initializer_list<QPushButton*>{ComAdd, ComDel, ComDate},
                         std::initializer_list<QPushButton*>{ComInput, ComDepth, ComCoef},
                         std::initializer_list<QPushButton*>{ComInsertCell, ComDeleteCell, ComDeleteRange},
                         std::initializer_list<QPushButton*>{ComPrn, ComXML, ComLoad}})
        shapes_.push_back(DepthEntryWindow::AddButtonGroup(*this, *right, buttonWidth, buttons));
    right->addStretch(1);
    auto* closing = new QFrame(this);
    closing->setFrameShape(QFrame::Box);
    auto* closingBox = new QVBoxLayout(closing);
    closingBox->setContentsMargins(6, 6, 6, 6);
    ComClose->setMinimumWidth(buttonWidth);
    closingBox->addWidget(ComClose);
    right->addWidget(closing);
    outer->addLayout(right);

    QWidget* order[] = {Command2, Command1, Combo1, Combo2, Text1, Text2, Text3, DistSpread, ComAdd, ComDel, ComDate,
                        ComInput, ComDepth, ComCoef, ComInsertCell, ComDeleteCell, ComDeleteRange, ComPrn, ComLoad,
                        ComClose, Check1, Combo3, PipeHeightEdit, ComXML, CheckUseFollow};
    // Qt chains the focus pair by pair, so the pairs must be set in sequence: 25 widgets make 24
    // calls, and i + 1 keeps the last one inside the array. A new control needs its place in this
    // array as well as in the layout.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    resize(860, 620);
}

// Uses activated and clicked throughout, signals that the user's own action sends. Filling a list
// or setting a check box from code therefore does not come back through these handlers.
void DistForm::ConnectCommands()
{
    // Remark and water level are taken when their box is left, not at each key press.
    PendingEntry::WhenLeft(*this, *Text2, &DistForm::RemarkLeft);
    PendingEntry::WhenLeft(*this, *Text1, &DistForm::WaterLeft);
    connect(Combo1, &QComboBox::activated, this, [this] {
        Combo1Selected();
        FocusGrid();
    });
    // Choosing a day leaves the focus where it is, unlike the other two lists, which pass it on to
    // the grid.
    connect(Combo2, &QComboBox::activated, this, &DistForm::Combo2Selected);
    connect(Combo3, &QComboBox::activated, this, [this] {
        Combo3Selected();
        FocusGrid();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Step(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Step(-1); });
    // Wraps a command so that the focus returns to the grid afterwards, even if the command gave
    // up early. The inner lambda holds copies of this and the member pointer, so it remains valid
    // after thenGrid itself is gone.
    auto thenGrid = [this](void (DistForm::*command)()) {
        return [this, command] {
            (this->*command)();
            FocusGrid();
        };
    };
    connect(ComAdd, &QPushButton::clicked, this, thenGrid(&DistForm::AddDistDate));
    connect(ComDel, &QPushButton::clicked, this, thenGrid(&DistForm::DeleteDate));
    connect(ComDate, &QPushButton::clicked, this, thenGrid(&DistForm::ChangeDate));
    connect(ComCoef, &QPushButton::clicked, this, thenGrid(&DistForm::CoefCommand));
    connect(ComDepth, &QPushButton::clicked, this, thenGrid(&DistForm::DepthCommand));
    connect(ComInput, &QPushButton::clicked, this, [this] {
        EntryInputMethod::Ask(this, EntryWindowDist, infoName_);
        FocusGrid();
    });
    connect(ComLoad, &QPushButton::clicked, this, thenGrid(&DistForm::TextCommand));
    // XmlCommand and DeleteRange return the focus themselves, and do so just when they went
    // through.
    connect(ComXML, &QPushButton::clicked, this, &DistForm::XmlCommand);
    connect(ComPrn, &QPushButton::clicked, this, &DistForm::PrintCommand);
    connect(ComDeleteRange, &QPushButton::clicked, this, &DistForm::DeleteRange);
    connect(ComInsertCell, &QPushButton::clicked, this, [this] { sheet_->InsertWithShift(); });
    connect(ComDeleteCell, &QPushButton::clicked, this, [this] { sheet_->DeleteWithShift(); });
    connect(ComClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::clicked, this, &DistForm::DepthLockClicked);
    connect(CheckUseFollow, &QCheckBox::clicked, this, &DistForm::UseFollowClicked);
}

// Looked up afresh on each call instead of being kept: the site load clears and resizes the table
// of records, which would leave a stored pointer dangling. When given, index receives the record's
// place in the table.
DistGaugeRecord* DistForm::Record(int32_t* index) const
{
    return FindDepthRecord<DistDepthKind>(infoName_, index);
}

// Null when the record is missing or its current date names no survey. The pointer goes into the
// Surveys vector, so adding or erasing a survey makes it invalid.
DistSurvey* DistForm::CurrentSurvey() const
{
    DistGaugeRecord* record = Record();
    const int32_t b = target_->CurrentSurvey();
    return record && b >= 0 ? &record->Surveys[size_t(b)] : nullptr;
}

// Null means that there is no paired gauge to take a level, and callers then lock or ignore the
// water box.
WaterGaugeRecord* DistForm::WaterGauge() const
{
    return BoreholeWaterLevel::PairedGaugeOf(infoName_, Record());
}

// Sets what each column accepts. It runs again for each survey shown, so a changed drill depth
// takes effect without reopening the window.
void DistForm::SetLimits()
{
    const DistGaugeRecord* record = Record();
    sheet_->SetLimits(1, DepthEntryWindow::DepthLimits(record ? record->Header.DrillDepth : MissingValue));
    DepthColumnLimits reading;
    // Typed and pasted readings share one range of whole numbers: 99999 fits into the five digits,
    // 100000 does not.
    reading.typedMin = reading.pastedMin = -99999;
    reading.typedMax = reading.pastedMax = 99999;
    reading.intDigits = 5;
    reading.decimals = 0;
    reading.rangeText = QStringLiteral("-99999～99999");
    // Column 1 is the depth with its own limits; with the headings set up at opening, the readings
    // are columns 2 to 5.
    for (int32_t c = 2; c <= sheet_->ColCount(); ++c)
        sheet_->SetLimits(c, reading);
}

void DistForm::ShowLayout()
{
    const DistGaugeRecord* record = Record();
    // A missing record gives -1, which matches neither layout, so the label stays blank and no
    // column is held back.
    const int16_t layout = record ? record->GaugeLayout : int16_t(-1);
    Label3->setText(layout == 0 ? QStringLiteral("1方向 2ゲージ")
                                : layout == 1 ? QStringLiteral("2方向 4ゲージ") : QString());
    // One direction: the Y readings are locked and Enter along a row ends at XR.
    sheet_->SetUsedCols(layout == 0 ? 3 : sheet_->ColCount());
}

void DistForm::FocusGrid()
{
    SpreadConst::FocusIfEnabled(*DistSpread);
}

void DistForm::Activated()
{
    // The hook is optional; without it, activating the window leaves the tree as it is.
    if (EntryFormHooks::SetTreeActiveNodes)
        EntryFormHooks::SetTreeActiveNodes(KindDist, infoName_);
}

// ---- Dates ----

void DistForm::Combo1Selected()
{
    const DistGaugeRecord* record = Record();
    // dateFillFlg_ is up while SetDate or Step writes to the lists, and it is passed along so that
    // such a fill can be told from a choice.
    dates_->YearChosenAmong(record ? &record->Surveys : nullptr, dateFillFlg_);
}

void DistForm::Combo2Selected()
{
    const DistGaugeRecord* record = Record();
    dates_->DayChosenAmong(record ? &record->Surveys : nullptr, dateFillFlg_);
}

// The common end of every way to a survey: a choice in the lists, a step or a rebuild. It turns
// the chosen date into the record's current date and then shows that survey.
void DistForm::Combo3Selected()
{
    DistGaugeRecord* record = Record();
    if (!record)
        return;
    const double date = dates_->ChosenDate();
    if (date == NoDate)
        return;
    // Set before the index is asked for, because the current survey is the one this date names.
    record->CurrentDate = date;
    const int32_t b = target_->CurrentSurvey();
    if (b < 0)
        return;
    // The arrows stop at the ends. With 3 surveys, index 0 leaves just Command1 enabled, index 1
    // both, and index 2 just Command2.
    Command2->setEnabled(b > 0);
    Command1->setEnabled(b < target_->SurveyCount() - 1);
    SetDistSpread();
}

// The full refresh, needed whenever surveys were added, removed or given another date. It settles
// the current date, fills the lists, sets which controls are usable, writes the title and shows
// the survey.
void DistForm::SetDate()
{
    DistGaugeRecord* record = Record();
    if (!record)
        return;
    const bool water = record->Header.WaterObserve != 0;
    Label2Water->setVisible(water);
    Text1->setVisible(water);
    Label2WaterUnit->setVisible(water);
    const int32_t count = target_->SurveyCount();
    // Controls that need nothing more than a survey to work on. ComDepth, the arrows and Combo3
    // are left out because they depend on further conditions.
    QWidget* surveyControls[] = {Text1,   Text2,         Text3,         ComDel,        ComDate, ComCoef,
                                 ComPrn,  Check1,        ComInsertCell, ComDeleteCell, ComDeleteRange};
    if (count > 0) {
        // A current date that names no survey falls to the latest one.
        if (target_->CurrentSurvey() < 0)
            record->CurrentDate = record->Surveys[size_t(count - 1)].SurveyDate;
        // The depth interval can be changed just while the depths are not locked, the same rule as
        // in DepthLockClicked.
        ComDepth->setEnabled(!Check1->isChecked());
        // The flag stays up around both calls, so that selecting the date is not handled as a
        // choice by the user while the lists are half filled.
        dateFillFlg_ = true;
        DistSpread->setEnabled(true);
        dates_->Use(record->Surveys);
        dates_->Select(record->CurrentDate);
        dateFillFlg_ = false;
        Combo1->setEnabled(true);
        Combo2->setEnabled(true);
        // An input interval of 0 leaves the third list locked, even though it holds the current
        // survey.
        Combo3->setEnabled(record->InputInterval != 0);
        for (QWidget* w : surveyControls)
            w->setEnabled(true);
        const QString first = TypeModule::FormatDateOrBlank(record->Surveys.front().SurveyDate, NoDate, CurrentDateFormat);
        const QString last =
            TypeModule::FormatDateOrBlank(record->Surveys[size_t(count - 1)].SurveyDate, NoDate, CurrentDateFormat);
        setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_ + QStringLiteral("  (") + first
                       + QStringLiteral("～") + last + QStringLiteral(")"));
        // The selection above was made with the fill flag up, so the survey is shown by this
        // direct call, which also sets the arrows.
        Combo3Selected();
    } else {
        SpreadConst::ClearAllText(*DistSpread);
        dates_->Clear();
        for (QComboBox* list : {Combo1, Combo2, Combo3})
            list->setEnabled(false);
        // Without a survey no later call refills these boxes, so the values of the last one shown
        // are removed here.
        for (QLineEdit* box : {Text1, Text2, Text3})
            box->clear();
        for (QWidget* w : surveyControls)
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, DistSpread, ComDepth})
            w->setEnabled(false);
        setWindowTitle(WindowWord + QStringLiteral(" - ") + infoName_);
    }
    PipeHeightEdit->setText(TypeModule::FormatNumberOrBlank(record->Header.PipeHeight, MissingValue, 0, 4, 3).trimmed());
    // Must stay last: the branches above enable controls by survey count alone, and this takes the
    // editing ones away again.
    if (referFlg_) {
        DepthEntryWindow::ShowReadOnly(Text1, true);
        DepthEntryWindow::ShowReadOnly(Text2, true);
        // Nothing of another site's gauge is ever saved: nothing here may change it.
        for (QWidget* w : std::initializer_list<QWidget*>{Check1, ComAdd, ComDel, ComDate, ComDepth, ComInput,
                                                          ComInsertCell, ComDeleteCell, ComDeleteRange, CheckUseFollow})
            w->setEnabled(false);
    }
}

// Shows the current survey in the boxes and the grid; the lists and the arrows are left to the
// callers.
void DistForm::SetDistSpread()
{
    const DistSurvey* survey = CurrentSurvey();
    if (!survey) {
        SpreadConst::ClearAllText(*DistSpread);
        return;
    }
    // The limits are set before the sheet fills the cells.
    SetLimits();
    Text2->setText(survey->Remark);
    Text3->setText(CoefText(survey->Coefficient));
    if (WaterGaugeRecord* gauge = WaterGauge()) {
        // Shown only: a reading is added when a level is typed, not by looking at a date.
        Text1->setText(BoreholeWaterLevel::TextAt(*gauge, infoName_, survey->SurveyDate));
        DepthEntryWindow::ShowReadOnly(Text1, referFlg_);
    } else {
        // Without the paired gauge a typed level would have nowhere to go.
        Text1->clear();
        DepthEntryWindow::ShowReadOnly(Text1, true);
    }
    sheet_->Fill();
}

// Moves by one survey, with direction 1 for later and -1 for earlier. Steps beyond either end are
// ignored: at index 2 of 3 surveys, a step of 1 gives 3 and nothing happens.
void DistForm::Step(int direction)
{
    DistGaugeRecord* record = Record();
    if (!record)
        return;
    const int32_t b = target_->CurrentSurvey() + direction;
    if (b < 0 || b >= target_->SurveyCount())
        return;
    const double date = record->Surveys[size_t(b)].SurveyDate;
    // Set before the check below, because SetDate selects whatever the record names as current.
    record->CurrentDate = date;
    // The lists already hold the surveys: a step chooses in them and shows the
    // survey, without comparing every survey date again.
    if (!dates_->Holds(record->Surveys.size(), b, date) || size_t(target_->SurveyCount()) != record->Surveys.size()) {
        SetDate();
        return;
    }
    dateFillFlg_ = true;
    dates_->Select(date);
    dateFillFlg_ = false;
    Combo3Selected();
}

// Adds a survey that starts with the depths and coefficient of its neighbour, so these need not be
// typed again.
void DistForm::AddDistDate()
{
    int32_t index = -1;
    DistGaugeRecord* record = Record(&index);
    if (!record)
        return;
    // The picker starts from the date shown in the lists, or from today when they are empty or
    // give no date.
    const double start = !Combo2->currentText().isEmpty() ? dates_->ChosenDate() : OleDate::Today();
    const double date = DateForm::Pick(this, start == NoDate ? OleDate::Today() : start, record->InputInterval,
                                       WindowWord + QStringLiteral("の観測日追加"));
    // A true result from the check rejects the date; either way out leaves the record as it was.
    if (date == NoDate || DistModule::CheckSurveyDateUnique(date, index, true))
        return;
    DistModule::AddSurvey(date, index);
    // The index is asked for after adding, since the new survey is put in by date and may stand
    // anywhere.
    const int32_t b = target_->CurrentSurvey();
    if (b < 0)
        return;
    if (target_->SurveyCount() > 1) {
        // From the survey before it, or after it when it is the earliest.
        DistSurvey& added = record->Surveys[size_t(b)];
        // An added survey at index 2 copies from index 1, one at index 0 from index 1. The count
        // above 1 guarantees that this neighbour exists. Readings and remark are not among the
        // copied fields.
        const DistSurvey& neighbour = record->Surveys[size_t(b > 0 ? b - 1 : 1)];
        added.Coefficient = neighbour.Coefficient;
        added.CoefText1 = neighbour.CoefText1;
        added.CoefText2 = neighbour.CoefText2;
        DistModule::CopyDepthColumn(neighbour, added);
    }
    SetDate();
    DistModule::MarkDistModified(*record);
}

void DistForm::ChangeDate()
{
    DistGaugeRecord* record = Record();
    if (!record || Combo2->currentText().isEmpty())
        return;
    // Kept before the move, because the callback overwrites CurrentDate.
    const double oldDate = record->CurrentDate;
    const int32_t b = target_->CurrentSurvey();
    if (b < 0)
        return;
    const double date = DateForm::Pick(this, dates_->ChosenDate(), record->InputInterval,
                                       WindowWord + QStringLiteral("の観測日変更"));
    if (date == NoDate || DistModule::CheckSurveyDateUniqueInRecord(date, *record, true))
        return;
    // The survey's own change is handed over as a callback, so that it can be made together with
    // the move of the paired water reading. A false result ends the command with no refresh and no
    // modified mark.
    const bool moved = BoreholeWaterLevel::MoveSurveyAt(
        *this, WaterGauge(), infoName_, oldDate, date, record->InputInterval, [record, b, date] {
            // The survey is taken out, given its new date and put back at the end, which is where
            // SortLastSurvey expects the one to be sorted in. Dates 10, 20, 30 with 10 changed to
            // 25 go through 20, 30, 25. SurveyCount need not change, as one goes out and one comes
            // in.
            DistSurvey survey = std::move(record->Surveys[size_t(b)]);
            record->Surveys.erase(record->Surveys.begin() + b);
            survey.SurveyDate = date;
            record->Surveys.push_back(std::move(survey));
            DistModule::SortLastSurvey(*record);
            // Follows the survey to its new date; otherwise the old date would name no survey and
            // SetDate would fall to the latest one.
            record->CurrentDate = date;
        });
    if (!moved)
        return;
    SetDate();
    DistModule::MarkDistModified(*record);
}

void DistForm::DeleteDate()
{
    int32_t index = -1;
    if (!Record(&index))
        return;
    DistModule::DeleteSurvey(index);
    SetDate();
}

// Asks for a period and deletes the surveys in it. The dialog is offered the first and last survey
// dates as its bounds.
void DistForm::DeleteRange()
{
    int32_t index = -1;
    DistGaugeRecord* record = Record(&index);
    if (!record)
        return;
    double first = NoDate, last = NoDate;
    DistModule::GetDistDataTerm(index, first, last);
    // Without surveys there is no period to offer, so both ends become the start date of the site.
    if (target_->SurveyCount() == 0)
        first = last = OpenGenba.StartDate;
    double start = NoDate, end = NoDate;
    int16_t operation = DateRangeForm::OperationDelete;
    // Leaving the dialog without confirming changes nothing and does not move the focus.
    if (!DateRangeForm::ShowForm(this, record->InputInterval, first, last, start, end, operation))
        return;
    DeleteSurveyRange(start, end);
    FocusGrid();
}

// Does the deletion without asking, from start to end, and shows what remains.
void DistForm::DeleteSurveyRange(double start, double end)
{
    DistGaugeRecord* record = Record();
    if (!record || record->Surveys.empty())
        return;
    const bool deleted = SurveyDates::EraseRange(record->Surveys, start, end);
    // Surveys are erased straight from the vector, so the separate count has to be brought into
    // line before anything reads it.
    record->SurveyCount = int32_t(record->Surveys.size());
    // The current survey may be among the deleted ones, so the latest remaining one takes over, or
    // NoDate when none is left.
    record->CurrentDate = record->Surveys.empty() ? NoDate : record->Surveys.back().SurveyDate;
    // Unmarked, the deleted surveys would come back with the next opening of the site.
    if (deleted)
        DistModule::MarkDistModified(*record);
    SetDate();
}

// ---- Grid commands ----

void DistForm::SpreadCutDist()
{
    sheet_->Cut();
}

void DistForm::SpreadCopyDist()
{
    sheet_->Copy();
}

void DistForm::SpreadPasteDist()
{
    sheet_->Paste();
}

void DistForm::ClearDistSpread()
{
    sheet_->ClearCells();
}

// ---- Commands of other dialogs ----

void DistForm::CoefCommand()
{
    if (!Record())
        return;
    CoefRegsForm dialog(this);
    dialog.InfoName = infoName_;
    dialog.Kind = KindDist;
    dialog.ReferFlg = referFlg_;
    dialog.exec();
    // The survey is fetched again after the dialog, since the pointer from before might no longer
    // hold. Just the coefficient box needs refreshing.
    if (const DistSurvey* survey = CurrentSurvey())
        Text3->setText(CoefText(survey->Coefficient));
}

void DistForm::DepthCommand()
{
    if (!Record() || referFlg_)
        return;
    SetDepthForm::Ask(this, KindDist, Slot(), *target_);
}

void DistForm::TextCommand()
{
    // The grid counts rows from 1 and the dialog gets them from 0, so row 1 is passed as 0. A true
    // result calls for the full refresh, as the surveys may have changed.
    if (DepthEntryWindow::ShowTextFile(this, infoName_, KindDist, DistSpread->ActiveRow() - 1, referFlg_))
        SetDate();
}

void DistForm::XmlCommand()
{
    // The XML dialog is reached through a hook; while none is set, the user gets a message
    // instead.
    if (!EntryFormHooks::ShowXml) {
        NotYetAvailable::Tell(this, QStringLiteral("XML 操作"));
        return;
    }
    if (EntryFormHooks::ShowXml(this, infoName_, KindDist, DistSpread->ActiveRow() - 1)) {
        SetDate();
        FocusGrid();
    }
}

void DistForm::PrintCommand()
{
    DepthEntryWindow::ShowPrint(this, infoName_, KindDist);
}

// ---- Remark, water level and check boxes ----

void DistForm::RemarkLeft()
{
    DistSurvey* survey = CurrentSurvey();
    DistGaugeRecord* record = Record();
    if (!survey || !record || referFlg_)
        return;
    // TakeNote gets the survey's remark to update, and its result decides whether the gauge is
    // marked modified, so merely passing through the box does not mark it.
    if (DepthEntrySheet::TakeNote(*this, *Text2, survey->Remark))
        DistModule::MarkDistModified(*record);
}

// The level belongs to the paired water gauge at this survey's date, not to the pipe strain
// record, which is why nothing is marked modified here.
void DistForm::WaterLeft()
{
    WaterGaugeRecord* gauge = WaterGauge();
    const DistSurvey* survey = CurrentSurvey();
    if (!gauge || !survey || referFlg_)
        return;
    BoreholeWaterLevel::TakeAt(*this, *Text1, *gauge, infoName_, survey->SurveyDate);
}

void DistForm::DepthLockClicked()
{
    // For a referenced gauge the sheet was locked at opening, and this must not loosen it.
    if (referFlg_)
        return;
    const bool locked = Check1->isChecked();
    sheet_->SetDepthLocked(locked);
    // Unlocking enables the interval command just when there is a survey whose depths it could
    // set.
    ComDepth->setEnabled(!locked && target_->SurveyCount() > 0);
}

void DistForm::UseFollowClicked()
{
    if (loadingFlg_ || referFlg_)
        return;
    DistGaugeRecord* record = Record();
    if (!record)
        return;
    // The choice is held once for the gauge and applies to all its surveys.
    record->UseFollow = CheckUseFollow->isChecked();
    DistModule::MarkDistModified(*record);
}

// Passes on the edit state of both the gauge and its paired water gauge, since this window can
// change either one. FreeDistWindow goes along so that the window's slot in the pool can be
// released, and closed_ carries the closing state between calls.
void DistForm::closeEvent(QCloseEvent* event)
{
    // However the window closes, an edited gauge is drawn afresh.
    DepthEntryWindow::Closing(*this, *event, closed_,
                              {DepthEntryWindow::EditedOf(Record(), &DistGaugeRecord::ChangedSinceOpen, &DistGaugeRecord::ChangeCount),
                               DepthEntryWindow::EditedOf(WaterGauge(), &WaterGaugeRecord::WindowEdited,
                                                          &WaterGaugeRecord::Revision)},
                              DistModule::FreeDistWindow);
}
