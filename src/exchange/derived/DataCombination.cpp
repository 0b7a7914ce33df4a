/*
 * Shows a modal form in which a second data set is picked for data 1 and the two are joined under
 * a new name. The constructor builds the widgets and ends with Form_Load, which reads the interval
 * and input form of data 1, fills the list and selects its first entry. Each pick goes through
 * CmbDataName_Click, which compares the pair and enables or disables the create button.
 * OKButton_Click checks the name again and passes both positions to
 * DataCombinationModule::CombineKind, whose result closes the form or becomes a warning.
 */
#include "exchange/derived/DataCombination.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "exchange/derived/DataCombinationDepthModule.h"
#include "exchange/derived/DataCombinationModule.h"
#include "exchange/derived/NewItemName.h"
#include "exchange/derived/detail/CombineRecords.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "platform/MessageBoxes.h"
#include "site/entry/EntryForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t CombinationHelpTopic = 90600;

// The interval's text; empty for an interval the program does not know.
QString IntervalText(int32_t interval)
{
    // The range is tested before the cast: 65536 narrowed to 16 bits would turn into 0 and show
    // the text of a known interval.
    return interval >= 0 && interval <= 3 ? EntryForm::IntervalPartsText(int16_t(interval)) : QString();
}

// The kinds whose input form (difference or cumulative) must match too.
bool HasInputForm(int kind)
{
    return kind == KindStratum || kind == KindTilt || kind == KindExpand;
}

// The input form of the data set at a position; -1 for the other kinds.
int16_t InputFormOf(int kind, int32_t position)
{
    // A generic lambda, because each table holds its own record type. A negative position or one
    // past the end gives -1 instead of reading outside the table.
    const auto at = [position](const auto& table) -> int16_t {
        return position >= 0 && size_t(position) < table.size() ? table[size_t(position)].Header.ValueMode
                                                                 : int16_t(-1);
    };
    switch (kind) {
    case KindStratum: return at(StratumModule::StratumRecords);
    case KindTilt: return at(TiltGauges);
    case KindExpand: return at(ExpandGauges);
    default: return -1;
    }
}

QString InputFormText(int16_t form)
{
    // Anything but 0 and 1, such as the -1 of a kind without an input form, leaves the label
    // empty.
    switch (form) {
    case 0: return QStringLiteral("データ入力形式 ： 前回差");
    case 1: return QStringLiteral("データ入力形式 ： 累積");
    default: return {};
    }
}

} // namespace

// Blocks in exec until the form closes. The form lives on the stack, so Result is read before it
// is destroyed; it stays false after a cancel.
bool DataCombination::ShowForm(QWidget* owner, int16_t kind, const QString& name)
{
    DataCombination form(owner, kind, name);
    form.exec();
    return form.Result;
}

DataCombination::DataCombination(QWidget* owner, int16_t kind, const QString& name)
    : QDialog(owner)
    , kind_(kind)
    , name1_(name)
    , checks_(new FieldLeaveChecks(this))
    , LblData1(new QLabel(this))
    , CmbDataName(new QComboBox(this))
    , LblComment(new QLabel(this))
    , txtDataName(new QLineEdit(this))
    , OKButton(new QPushButton(QStringLiteral("作成"), this))
    , CANCELButton(new QPushButton(QStringLiteral("キャンセル"), this))
    , HELPButton(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setObjectName(QStringLiteral("DataCombination"));
    setWindowTitle(QStringLiteral("2つのデータを結合"));
    setModal(true);
    for (int i = 0; i < 3; ++i) {
        LblName[i] = new QLabel(this);
        LblName[i]->setObjectName(QStringLiteral("LblName_%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        LblTime[i] = new QLabel(this);
        LblTime[i]->setObjectName(QStringLiteral("LblTime_%1").arg(i));
        LblRuiseki[i] = new QLabel(this);
        LblRuiseki[i]->setObjectName(QStringLiteral("LblRuiseki_%1").arg(i));
        OptSameData[i] = new QRadioButton(i == 0 ? QStringLiteral("データ1") : QStringLiteral("データ2"), this);
        OptSameData[i]->setObjectName(QStringLiteral("OptSameData_%1").arg(i));
    }
    LblData1->setObjectName(QStringLiteral("LblData1"));
    CmbDataName->setObjectName(QStringLiteral("CmbDataName"));
    LblComment->setObjectName(QStringLiteral("LblComment"));
    txtDataName->setObjectName(QStringLiteral("txtDataName"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CANCELButton->setObjectName(QStringLiteral("CANCELButton"));
    HELPButton->setObjectName(QStringLiteral("HELPButton"));

    CmbDataName->setEditable(false);
    CmbDataName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Room for 20 full-width characters in the current font, shared by the name label, the list
    // and the name box so that the three line up.
    const int nameWidth = fontMetrics().horizontalAdvance(QString(20, QChar(0x3042)));
    CmbDataName->setMinimumWidth(nameWidth);
    txtDataName->setMinimumWidth(nameWidth);
    LblData1->setMinimumWidth(nameWidth);
    // The longest interval text leaves a gap before the input form.
    for (QLabel* time : LblTime)
        time->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("年月日時分秒")) + 16);
    LblComment->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // The comment keeps its place while hidden: nothing below it moves.
    QSizePolicy keep = LblComment->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    LblComment->setSizePolicy(keep);
    // In a QDialog an auto-default button is pressed by Enter. Here Enter in the name box moves
    // the focus through eventFilter, so it must not start the combination.
    for (QPushButton* button : {OKButton, CANCELButton, HELPButton})
        button->setAutoDefault(false);

    // Both data frames have the same grid: the name in row 0, the interval and input form in row
    // 1. The side (0 or 1) chooses the labels, while the name widget differs: a plain label for
    // data 1, the list for data 2.
    const auto addDataRows = [this](QGridLayout* grid, int side, QWidget* nameWidget) {
        grid->addWidget(LblName[side], 0, 0);
        grid->addWidget(nameWidget, 0, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("観測間隔 ："), this), 1, 0);
        grid->addWidget(LblTime[side], 1, 1);
        grid->addWidget(LblRuiseki[side], 1, 2);
        grid->setColumnStretch(2, 1);
    };
    auto* frame1 = new QGroupBox(QStringLiteral("データ1"), this);
    frame1->setObjectName(QStringLiteral("Frame_0"));
    addDataRows(new QGridLayout(frame1), 0, LblData1);
    auto* frame2 = new QGroupBox(QStringLiteral("データ2"), this);
    frame2->setObjectName(QStringLiteral("Frame_1"));
    addDataRows(new QGridLayout(frame2), 1, CmbDataName);

    auto* arrow = new QLabel(QStringLiteral("↓"), this);
    arrow->setAlignment(Qt::AlignCenter);

    auto* frame3 = new QGroupBox(QStringLiteral("結合データ（新規作成）"), this);
    frame3->setObjectName(QStringLiteral("Frame_2"));
    auto* newGrid = new QGridLayout(frame3);
    newGrid->addWidget(LblName[2], 0, 0);
    newGrid->addWidget(txtDataName, 0, 1);
    auto* sideFrame = new QGroupBox(QStringLiteral("観測日が重複した場合に優先するデータ"), frame3);
    sideFrame->setObjectName(QStringLiteral("Frame_3"));
    auto* sideRow = new QHBoxLayout(sideFrame);
    sideRow->addWidget(OptSameData[0]);
    sideRow->addWidget(OptSameData[1]);
    sideRow->addStretch(1);
    newGrid->addWidget(sideFrame, 1, 0, 1, 2);
    newGrid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HELPButton);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(LblComment);
    layout->addWidget(arrow);
    layout->addWidget(frame3);
    layout->addLayout(buttons);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(CmbDataName, txtDataName);
    setTabOrder(txtDataName, OptSameData[0]);
    setTabOrder(OptSameData[0], OptSameData[1]);
    setTabOrder(OptSameData[1], OKButton);
    setTabOrder(OKButton, CANCELButton);
    setTabOrder(CANCELButton, HELPButton);

    // The box's check returns false for a refused name and records the refusal in refusedBox_,
    // which OKButton_Click consults.
    checks_->Add(txtDataName, [this] { return txtDataName_LostFocus(); });
    checks_->SetNoCheckTarget(CANCELButton);
    txtDataName->installEventFilter(this);

    // QComboBox emits activated only for a choice made by the user. Form_Load, which sets the
    // index in code, therefore has to call the handler itself.
    connect(CmbDataName, &QComboBox::activated, this, [this] { CmbDataName_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(HELPButton, &QPushButton::clicked, this, [] { HelpTopics::Show(CombinationHelpTopic); });

    // Runs after every widget exists and before adjustSize, so that the size takes in the texts it
    // sets.
    Form_Load();
    adjustSize();
    FormModule::CenterForm(this);
}

DataCombination::~DataCombination() = default;

void DataCombination::Form_Load()
{
    Result = false;
    // The form keeps positions as well as names: CombineKind is called with positions, while
    // GetInpType is asked by name.
    data1_ = GenbaModule::FindItemIndex(kind_, name1_, false);
    for (int i = 0; i < 2; ++i) {
        LblTime[i]->clear();
        LblRuiseki[i]->clear();
    }
    OptSameData[0]->setChecked(true);
    LblData1->setText(name1_);
    interval1_ = GenbaModule::GetInpType(kind_, name1_);
    LblTime[0]->setText(IntervalText(interval1_));
    FillCandidateList();
    // The range test relies on the kinds from KindWater to KindStratum having consecutive numbers.
    // The word is kept because the warnings of OKButton_Click use it too.
    labelWord_ = kind_ >= KindWater && kind_ <= KindStratum ? QStringLiteral("孔番号") : QStringLiteral("計器名");
    for (QLabel* label : LblName)
        label->setText(labelWord_ + QStringLiteral("    ："));
    // The order matters: GetInpType above reads a data set that still waits on disk, and
    // InputFormOf only looks into the table. Both interval1_ and form1_ must be set before
    // CmbDataName_Click compares with them.
    form1_ = HasInputForm(kind_) ? InputFormOf(kind_, data1_) : int16_t(-1);
    LblRuiseki[0]->setText(InputFormText(form1_));
    LblComment->setText(HasInputForm(kind_) ? QStringLiteral("※観測間隔および入力形式を同じにして下さい。")
                                            : QStringLiteral("※観測間隔を同じにして下さい。"));
    // With an empty list the handler does not run and data2_ stays -1, so OKButton_Click stops
    // with the request to choose data 2.
    if (CmbDataName->count() > 0) {
        CmbDataName->setCurrentIndex(0);
        CmbDataName_Click();
    } else {
        LblTime[1]->clear();
    }
}

// Fills the list and candidates_ in step: entry n of the list always belongs to candidates_[n]. A
// kind that is not valid leaves both empty, since it could not index NameList.
void DataCombination::FillCandidateList()
{
    CmbDataName->clear();
    candidates_.clear();
    if (!IsValidKind(kind_))
        return;
    // The list follows the kind's names; a weather kind's positions lie in its
    // block of the shared table.
    const int32_t base = IsWeatherKind(kind_) ? OpenGenba.WeatherBase(kind_) : 0;
    const QStringList& names = OpenGenba.NameList[size_t(kind_)];
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Data 1 is left out so that it cannot be joined with itself. From here on, list entries
        // and positions in the name list differ.
        if (names[i] == name1_)
            continue;
        CmbDataName->addItem(names[i]);
        // With base 5 and the names A, B, C, where B is data 1, the entries A and C get the
        // positions 5 and 7.
        candidates_.push_back(base + int32_t(i));
    }
    // Adding to an empty QComboBox selects its first entry by itself. This goes back to no
    // selection, and Form_Load then makes the first choice together with its handler.
    CmbDataName->setCurrentIndex(-1);
}

void DataCombination::CmbDataName_Click()
{
    const int entry = CmbDataName->currentIndex();
    if (entry < 0 || size_t(entry) >= candidates_.size())
        return;
    const QString picked = CmbDataName->itemText(entry);
    // Reads the data set when it still waits on disk.
    const int32_t interval2 = GenbaModule::GetInpType(kind_, picked);
    LblTime[1]->setText(IntervalText(interval2));
    // Taken from candidates_ and not from the entry number, which does not count data 1 or the
    // weather base.
    data2_ = candidates_[size_t(entry)];
    const int16_t form2 = HasInputForm(kind_) ? InputFormOf(kind_, data2_) : int16_t(-1);
    LblRuiseki[1]->setText(InputFormText(form2));
    bool matches = interval2 == interval1_;
    if (HasInputForm(kind_))
        matches = form2 == form1_ && (kind_ == KindStratum || matches);
    // The hint and the button follow the same flag, so the hint shows just while the picked pair
    // cannot be joined.
    LblComment->setVisible(!matches);
    OKButton->setEnabled(matches);
}

bool DataCombination::txtDataName_LostFocus()
{
    const QString name = NewItemName::Tidy(txtDataName->text());
    // The tidied text is written back, so that the name checked here is also the one
    // OKButton_Click reads from the box.
    txtDataName->setText(name);
    // Each check shows its own warning; the focus goes back to the box.
    if (!NewItemName::CheckTyped(this, name) || GenbaModule::ExistItemName(name)) {
        // Remembered because a click on the create button takes the focus from the box first.
        // OKButton_Click then stops without warning a second time.
        refusedBox_ = txtDataName;
        return false;
    }
    return true;
}

// Sees the name box's events before the box does. Events not handled here go on to QDialog.
bool DataCombination::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDataName) {
        if (event->type() == QEvent::FocusIn) {
            // Entering the box again lifts the refusal. Without this, one refused name would make
            // OKButton_Click return at its first test from then on.
            refusedBox_ = nullptr;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The answer of NavigateByKey decides whether the box still gets the key: true ends
            // the event here.
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
                return FormModule::NavigateByKey(this, key);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DataCombination::Warn(const QString& text, bool information)
{
    MessageBoxes::Show(this, text, information ? MessageBoxes::Icon::Information : MessageBoxes::Icon::Warning);
}

void DataCombination::OKButton_Click()
{
    // A refusal of the box the click left has just been shown.
    if (refusedBox_ || !checks_->CheckFocusedBox())
        return;
    const QString name = txtDataName->text();
    if (name.isEmpty()) {
        Warn(labelWord_ + QStringLiteral("を入力してください。"), true);
        return;
    }
    if (CmbDataName->currentIndex() < 0 || data2_ < 0) {
        Warn(QStringLiteral("データ2の") + labelWord_ + QStringLiteral("を選択してください。"), true);
        return;
    }
    // Checked again: the name can reach the button without leaving the box.
    if (!NewItemName::CheckTyped(this, name) || GenbaModule::ExistItemName(name)) {
        // The form stays open with the other choices kept, so only the name has to be typed again.
        FormModule::EnterAnew(*txtDataName);
        return;
    }
    // Radio buttons with the same parent exclude each other, so asking the first is enough:
    // checked gives side 1, otherwise side 2.
    const int16_t side = OptSameData[0]->isChecked() ? 1 : 2;
    // Only Made closes the form. After a refusal it stays open with its input, so another pair or
    // name can be tried.
    switch (DataCombinationModule::CombineKind(kind_, data1_, data2_, side, name)) {
    case CombineRecords::Made:
        Result = true;
        accept();
        break;
    case CombineRecords::NoData1: Warn(QStringLiteral("[データ1]の入力データがありません。")); break;
    case CombineRecords::NoData2: Warn(QStringLiteral("[データ2]の入力データがありません。")); break;
    case CombineRecords::TooMany:
        Warn(QStringLiteral("結合すると観測回数が%1回を超えるので、作成できません。").arg(DataCombinationDepthModule::MaxSurveys));
        break;
    default: Warn(QStringLiteral("これ以上計器を追加できないので、作成できません。")); break;
    }
}
