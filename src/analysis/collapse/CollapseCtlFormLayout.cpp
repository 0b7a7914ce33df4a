// The controls of the failure-prediction settings dialog and where they
// stand: the tab strip over the two pages, the data page's frames and the
// buttons below the pages. Their reactions are wired at the end.
#include "analysis/collapse/CollapseCtlForm.h"

#include "common/FormModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Dialog lengths are given in twips; the screen has 15 to a pixel.
constexpr int DataPagePx(int twips)
{
    // Integer division drops the remainder: 11220 twips become 748 pixels and 1200 become 80.
    return twips / 15;
}

constexpr int CtlFormWidthTwips = 11220;

// The box takes its width from a sample text measured in its own font, so the longest expected
// entry fits whatever font is set. It is created without a parent; the layout that receives it
// later gives it one, and with it an owner.
QLineEdit* DataPageBox(const char* name, const QString& sample, bool readOnly)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    // The 16 pixels come on top of the bare text width and leave room for the frame and the inner
    // margins.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(sample) + 16);
    box->setReadOnly(readOnly);
    if (!readOnly)
        box->setAlignment(Qt::AlignRight);
    return box;
}

// The three number boxes of the conditions share one width, so their units line up.
const QString DataPageNumberSample = QStringLiteral("000.0000");

const std::array<const char16_t*, 3> DataPageMethodCaptions{
    u"３次クリープによる崩壊予測（斉藤式）",
    u"２次クリープによる崩壊予測（斉藤式）",
    u"表面移動速度の逆数を用いた予測法（福囿式）",
};
const std::array<const char16_t*, 2> DataPageKindCaptions{u"地盤伸縮計（累積）", u"その他の時系列"};

} // namespace

// Creates the controls from top to bottom and stores them in the members that WireEvents later
// connects, so it has to run first. The outer layout is set on the form itself, which makes the
// form the parent of the widgets added to it.
void CollapseCtlForm::BuildLayout()
{
    // Just the width is fixed, at 748 pixels; the height follows from what the layouts need.
    setFixedWidth(DataPagePx(CtlFormWidthTwips));
    auto* outer = new QVBoxLayout(this);
    TabStrip1 = new QTabBar;
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("データ"));
    TabStrip1->addTab(QStringLiteral("全体"));
    // Tabs keep the width of their captions instead of being stretched over the whole strip.
    TabStrip1->setExpanding(false);
    outer->addWidget(TabStrip1);

    // The two pages lie at one place, borderless, in the strip's client area;
    // the tab shows one of them.
    auto* pages = new QWidget;
    auto* stack = new QStackedLayout(pages);
    // By default a stacked layout hides every page but the current one. StackAll leaves their
    // visibility alone, so the choice of the page lies with TabStrip1_Click and not with the
    // layout.
    stack->setStackingMode(QStackedLayout::StackAll);
    TabPictureBox[0] = BuildDataPage();
    TabPictureBox[1] = new QWidget;
    // This page is created empty and filled by the call, while BuildDataPage creates its page
    // itself. Both have to be in the array before the loop names and stacks them.
    BuildWholePage(TabPictureBox[1]);
    for (size_t i = 0; i < TabPictureBox.size(); ++i) {
        TabPictureBox[i]->setObjectName(QStringLiteral("TabPictureBox%1").arg(i));
        stack->addWidget(TabPictureBox[i]);
    }
    // The stretch gives spare height to the pages; the strip and the button row keep theirs.
    outer->addWidget(pages, 1);

    auto* buttons = new QHBoxLayout;
    CommandPrint = FormModule::NamedButton(this, QStringLiteral("印刷"), "CommandPrint");
    buttons->addWidget(CommandPrint);
    buttons->addStretch(1);
    OKButton = FormModule::NamedButton(this, QStringLiteral("OK"), "OKButton");
    CancelButton = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "CancelButton");
    HELPButton = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "HELPButton");
    // The order of this list is the order on the screen. The print button already stands at the
    // left, before the stretch, so here it gets the minimum width of 80 pixels and is not added a
    // second time.
    for (QPushButton* button : {CommandPrint, OKButton, CancelButton, HELPButton}) {
        button->setMinimumWidth(DataPagePx(1200));
        if (button != CommandPrint)
            buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // The strip's signal is connected later, in WireEvents, so the first page has to be chosen by
    // a direct call.
    TabStrip1_Click(0);
}

// The left column stacks four frames, and the stretch below them keeps them together at the top.
// The graph host beside it takes the remaining width. The page has no parent until BuildLayout
// adds it to the stack.
QWidget* CollapseCtlForm::BuildDataPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    // The form's outer layout already has margins; margins here would inset the frames once more.
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildMethodFrame());
    left->addWidget(BuildTargetDataFrame());
    left->addWidget(BuildConditionFrame());
    left->addWidget(BuildResultFrame());
    left->addStretch(1);
    row->addLayout(left);
    GraphFramesHost = new QWidget;
    GraphFramesHost->setObjectName(QStringLiteral("GraphFramesHost"));
    BuildGraphFrames(GraphFramesHost);
    row->addWidget(GraphFramesHost, 1);
    return page;
}

// The group is kept in a member because WireEvents listens to the group's idClicked, not to the
// single buttons.
QGroupBox* CollapseCtlForm::BuildMethodFrame()
{
    QGroupBox* frame = FormModule::NamedFrame(QStringLiteral("予測式の選択"), "FrameCalcType");
    auto* column = new QVBoxLayout(frame);
    calcTypeGroup_ =
        FormModule::AddNamedOptions(CalcTypeOption, "CalcTypeOption", DataPageMethodCaptions, column, this);
    return frame;
}

QGroupBox* CollapseCtlForm::BuildTargetDataFrame()
{
    QGroupBox* frame = FormModule::NamedFrame(QStringLiteral("対象データ"), "FrameTargetData");
    auto* column = new QVBoxLayout(frame);
    auto* kinds = new QHBoxLayout;
    dataTypeGroup_ = FormModule::AddNamedOptions(DataTypeOption, "DataTypeOption", DataPageKindCaptions, kinds, this);
    kinds->addStretch(1);
    column->addLayout(kinds);
    auto* name = new QHBoxLayout;
    LabelTargetData = FormModule::NamedLabel("LabelTargetData", QStringLiteral("計器名"));
    FileNameCombo = new QComboBox;
    FileNameCombo->setObjectName(QStringLiteral("FileNameCombo"));
    // The width follows the minimum length of 16 characters plus an icon instead of the longest
    // entry. Otherwise a long instrument name would widen the frame at the cost of the graphs,
    // since the form's width is fixed.
    FileNameCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FileNameCombo->setMinimumContentsLength(16);
    DeFontFormatButton = FormModule::NamedButton(frame, QStringLiteral("凡例文字の書式..."), "DeFontFormatButton");
    name->addWidget(LabelTargetData);
    name->addWidget(FileNameCombo, 1);
    column->addLayout(name);
    auto* font = new QHBoxLayout;
    font->addStretch(1);
    font->addWidget(DeFontFormatButton);
    column->addLayout(font);
    return frame;
}

// The grid has the caption in column 0, the entry in column 1, the unit in column 2 and the
// selection button in column 3.
QGroupBox* CollapseCtlForm::BuildConditionFrame()
{
    QGroupBox* frame = FormModule::NamedFrame(QStringLiteral("計算条件"), "FrameCondition");
    auto* grid = new QGridLayout(frame);
    LabelCondi[0] = FormModule::NamedLabel("LabelCondi0", QStringLiteral("計算開始日時"));
    // The box is read-only and so has no leave check in WireEvents. Its sample is much longer than
    // that of the number boxes, hence the span over two columns.
    CalcStartTimeTextbox = DataPageBox("CalcStartTimeTextbox", QStringLiteral("0000年00月00日 00:00:00"), true);
    SelectCalcStartTimeButton = FormModule::NamedButton(frame, QStringLiteral("選択..."), "SelectCalcStartTimeButton");
    grid->addWidget(LabelCondi[0], 0, 0);
    grid->addWidget(CalcStartTimeTextbox, 0, 1, 1, 2);
    grid->addWidget(SelectCalcStartTimeButton, 0, 3);

    LabelCondi[1] = FormModule::NamedLabel("LabelCondi1", QStringLiteral("計算間隔"));
    CalcStepTextbox = DataPageBox("CalcStepTextbox", DataPageNumberSample, false);
    CalcStepTypeCombo = new QComboBox;
    CalcStepTypeCombo->setObjectName(QStringLiteral("CalcStepTypeCombo"));
    // The position in this list is the index the combo reports: 0 for days, 1 for hours, 2 for
    // minutes.
    CalcStepTypeCombo->addItems({QStringLiteral("日"), QStringLiteral("時"), QStringLiteral("分")});
    grid->addWidget(LabelCondi[1], 1, 0);
    grid->addWidget(CalcStepTextbox, 1, 1);
    grid->addWidget(CalcStepTypeCombo, 1, 2, Qt::AlignLeft);

    // The pile-span row takes the place of the count row: only one of them
    // shows, by the method.
    LabelCalcCount[0] = FormModule::NamedLabel("LabelCalcCount0", QStringLiteral("計算回数"));
    CalcCountTextbox = DataPageBox("CalcCountTextbox", DataPageNumberSample, false);
    LabelCalcCount[1] = FormModule::NamedLabel("LabelCalcCount1", QStringLiteral("回"));
    grid->addWidget(LabelCalcCount[0], 2, 0);
    grid->addWidget(CalcCountTextbox, 2, 1);
    grid->addWidget(LabelCalcCount[1], 2, 2);
    // A grid layout accepts several widgets in one cell and draws them over each other, so these
    // three may share row 2 only as long as one set is hidden.
    LabelKuiSpan[0] = FormModule::NamedLabel("LabelKuiSpan0", QStringLiteral("杭間の距離"));
    TextKuiSpan = DataPageBox("TextKuiSpan", DataPageNumberSample, false);
    LabelKuiSpan[1] = FormModule::NamedLabel("LabelKuiSpan1", QStringLiteral("m"));
    grid->addWidget(LabelKuiSpan[0], 2, 0);
    grid->addWidget(TextKuiSpan, 2, 1);
    grid->addWidget(LabelKuiSpan[1], 2, 2);

    CommandCalcCheck = FormModule::NamedButton(frame, QStringLiteral("計算結果確認"), "CommandCalcCheck");
    CommandCalcCheck->setMinimumWidth(CommandCalcCheck->sizeHint().width() + 12);
    grid->addWidget(CommandCalcCheck, 3, 1, 1, 3, Qt::AlignRight);
    // Column 2 takes the spare width, which keeps the units directly beside the boxes.
    grid->setColumnStretch(2, 1);
    return frame;
}

// Both result boxes are read-only and sized by the longest text they are meant to show, a full
// date with time and a signed number with three decimals.
QGroupBox* CollapseCtlForm::BuildResultFrame()
{
    QGroupBox* frame = FormModule::NamedFrame(QStringLiteral("計算結果"), "FrameResult");
    auto* grid = new QGridLayout(frame);
    LabelAnswerTime = FormModule::NamedLabel("LabelAnswerTime", QStringLiteral("崩壊予測時間"));
    AnswerTimeTextbox = DataPageBox("AnswerTimeTextbox", QStringLiteral("0000年00月00日 00:00:00"), true);
    LabelAnswerKaiki = FormModule::NamedLabel("LabelAnswerKaiki", QStringLiteral("相関係数"));
    AnswerKaikiTextbox = DataPageBox("AnswerKaikiTextbox", QStringLiteral("-00000.000"), true);
    AnswerFontFormatButton = FormModule::NamedButton(frame, QStringLiteral("書式..."), "AnswerFontFormatButton");
    grid->addWidget(LabelAnswerTime, 0, 0);
    grid->addWidget(AnswerTimeTextbox, 0, 1);
    grid->addWidget(LabelAnswerKaiki, 1, 0);
    grid->addWidget(AnswerKaikiTextbox, 1, 1, Qt::AlignLeft);
    grid->addWidget(AnswerFontFormatButton, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    return frame;
}

// Needs the controls and groups from BuildLayout as well as leaveChecks_. The options and combos
// are connected by idClicked and activated, which follow user actions only, so filling the dialog
// from code does not call these handlers.
void CollapseCtlForm::WireEvents()
{
    // Unlike the signals below, currentChanged also fires when code changes the tab. ShowWholePage
    // relies on that to bring its page forward.
    connect(TabStrip1, &QTabBar::currentChanged, this, &CollapseCtlForm::TabStrip1_Click);
    connect(calcTypeGroup_, &QButtonGroup::idClicked, this, &CollapseCtlForm::CalcTypeOption_Click);
    connect(dataTypeGroup_, &QButtonGroup::idClicked, this, &CollapseCtlForm::DataTypeOption_Click);
    connect(FileNameCombo, &QComboBox::activated, this, &CollapseCtlForm::FileNameCombo_Click);
    connect(CalcStepTypeCombo, &QComboBox::activated, this, &CollapseCtlForm::CalcStepTypeCombo_Click);
    connect(CommandCalcCheck, &QPushButton::clicked, this, &CollapseCtlForm::CommandCalcCheck_Click);
    connect(CommandPrint, &QPushButton::clicked, this, &CollapseCtlForm::CommandPrint_Click);
    connect(SelectCalcStartTimeButton, &QPushButton::clicked, this,
            &CollapseCtlForm::SelectCalcStartTimeButton_Click);
    connect(OKButton, &QPushButton::clicked, this, &CollapseCtlForm::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &CollapseCtlForm::CancelButton_Click);
    connect(HELPButton, &QPushButton::clicked, this, &CollapseCtlForm::HELPButton_Click);
    // BuildLayout does not create this button, so the pointer may be null here.
    if (CmdRef)
        connect(CmdRef, &QPushButton::clicked, this, &CollapseCtlForm::CmdRef_Click);

    // These are the boxes of the data page that accept typing; the date and result boxes are
    // read-only and need neither the entry convention nor a check.
    for (QLineEdit* box : {CalcCountTextbox, CalcStepTextbox, TextKuiSpan})
        FormModule::UseEntryConvention(box);
    leaveChecks_->Add(CalcCountTextbox, [this] { return CalcCountTextbox_LostFocus(); });
    leaveChecks_->Add(CalcStepTextbox, [this] { return CalcStepTextbox_LostFocus(); });
    leaveChecks_->Add(TextKuiSpan, [this] { return TextKuiSpan_LostFocus(); });
    // Cancel discards every input, so leaving a box for it checks nothing.
    leaveChecks_->SetNoCheckTarget(CancelButton);

    // Comes last and adds its own boxes to the same leaveChecks_, so the rule for the cancel
    // button is already set by then.
    WireStyleAndScaleEvents();
}
