// The controls of the recession-coefficient scan and where they stand; their
// reactions are wired at the end.
#include "analysis/regression/scan/CalcRecessionCoeffForm.h"

#include "analysis/regression/RegressionDialogParts.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "common/forms/QvEventHandlers.h"
#include "platform/grid/SpreadGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The box has no parent yet; adding it to a frame's grid hands it over to that frame. The name
// becomes the Qt object name and has to be Latin-1. The fixed width is measured on six characters
// in the box's own font plus 16 pixels, so a coefficient such as 0.995 fits whole.
QLineEdit* RangeBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 16);
    return box;
}

// A label that shows a date, wide enough for the longest date form.
QLabel* DateLabel(const char* name)
{
    QLabel* label = FormModule::NamedLabel(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 12);
    return label;
}

} // namespace

// Creates the two rain labels as members without giving them a value. The grid is installed on the
// frame itself, so widgets added to it become the frame's children, and BuildLayout then places
// the returned frame.
QGroupBox* CalcRecessionCoeffForm::BuildRainFrame()
{
    FrameRain = FormModule::NamedFrame(QStringLiteral("降雨データ"), "FrameRainData");
    auto* grid = new QGridLayout(FrameRain);
    RainDataNameLabel = FormModule::NamedLabel("RainDataNameLabel");
    RainDataAnalysisTermLabel = FormModule::NamedLabel("RainDataAnalysisTermLabel");
    grid->addWidget(new QLabel(QStringLiteral("データ名")), 0, 0);
    grid->addWidget(RainDataNameLabel, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("観測期間")), 1, 0);
    grid->addWidget(RainDataAnalysisTermLabel, 1, 1);
    // Column 1 takes the spare width, so long data names grow to the right while the captions keep
    // their size.
    grid->setColumnStretch(1, 1);
    return FrameRain;
}

// Must run before WireEvents, which connects the combo box and both date buttons created here.
QGroupBox* CalcRecessionCoeffForm::BuildWaterFrame()
{
    FrameWater = FormModule::NamedFrame(QStringLiteral("孔内水位データ"), "FrameWaterData");
    auto* grid = new QGridLayout(FrameWater);
    WaterDataNameComboBox = new QComboBox;
    WaterDataNameComboBox->setObjectName(QStringLiteral("WaterDataNameComboBox"));
    WaterDataNameComboBox->setMinimumWidth(160);
    WaterDataTermLabel = FormModule::NamedLabel("WaterDataTermLabel");
    WaterAnalysisBeginDateLabel = DateLabel("WaterAnalysisBeginDateLabel");
    WaterAnalysisEndDateLabel = DateLabel("WaterAnalysisEndDateLabel");
    WaterAnalysisBeginDateButton = FormModule::NamedButton(this, QStringLiteral("…"), "WaterAnalysisBeginDateButton");
    WaterAnalysisEndDateButton = FormModule::NamedButton(this, QStringLiteral("…"), "WaterAnalysisEndDateButton");
    // The width is taken from two ellipses in the button's own font plus 12 pixels, which keeps
    // both date buttons narrow and equal.
    for (QPushButton* button : {WaterAnalysisBeginDateButton, WaterAnalysisEndDateButton})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("……")) + 12);

    // The combo box and its term label share one grid cell through a nested row. They get their
    // parent when the row is added to the grid, which already belongs to the frame.
    auto* name = new QHBoxLayout;
    name->addWidget(WaterDataNameComboBox);
    name->addWidget(WaterDataTermLabel, 1);
    grid->addWidget(new QLabel(QStringLiteral("データ名")), 0, 0);
    grid->addLayout(name, 0, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("期間")));
    period->addWidget(WaterAnalysisBeginDateLabel);
    period->addWidget(WaterAnalysisBeginDateButton);
    period->addWidget(new QLabel(QStringLiteral("～")));
    period->addWidget(WaterAnalysisEndDateLabel);
    period->addWidget(WaterAnalysisEndDateButton);
    // The stretch at the end swallows spare width; without it the dates and their buttons would
    // drift apart when the window is widened.
    period->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("サンプリング")), 1, 0);
    grid->addLayout(period, 1, 1);
    grid->setColumnStretch(1, 1);
    return FrameWater;
}

// The order of the texts carries meaning, because WireEvents stores an option's index as the rule.
// The last one, index 3, is no rule of its own: RunScan expands it to rules 0, 1 and 2. Inserting
// or moving a text would change what the stored numbers mean.
QGroupBox* CalcRecessionCoeffForm::BuildSamplingFrame()
{
    FrameWaterSampling = FormModule::NamedFrame(QStringLiteral("孔内水位 データサンプリング設定"), "FrameWaterSampling");
    auto* column = new QVBoxLayout(FrameWaterSampling);
    column->addWidget(new QLabel(QStringLiteral("■負値の取り扱い")));
    FormModule::AddNamedOptions(OptionWaterSampling, "OptionWaterSampling",
                  {u"対象から除外する", u"絶対値に変換する", u"指数回帰なら除外、直線回帰なら採用",
                   u"上記すべての組み合わせで行う"},
                  column, this);
    return FrameWaterSampling;
}

// Here too the position is the stored value: 0 linear, 1 exponential, 2 both. RunScan and
// CountScanPatterns test for 2, so a new formula cannot simply be appended.
QGroupBox* CalcRecessionCoeffForm::BuildFormulaFrame()
{
    FrameFormulaChoice = FormModule::NamedFrame(QStringLiteral("回帰式"), "FrameFormulaChoice");
    auto* column = new QVBoxLayout(FrameFormulaChoice);
    FormModule::AddNamedOptions(OptionFormulaChoice, "OptionFormulaChoice", {u"直線回帰分析", u"指数回帰分析", u"両方"}, column,
                  this);
    column->addStretch(1);
    return FrameFormulaChoice;
}

QGroupBox* CalcRecessionCoeffForm::BuildRangeFrame()
{
    FrameJikkoSetting = FormModule::NamedFrame(QStringLiteral("実効雨量パラメータ　トライアル範囲"), "FrameJikkoSetting");
    auto* grid = new QGridLayout(FrameJikkoSetting);
    AlphaBeginTextbox = RangeBox("AlphaBeginTextbox");
    AlphaEndTextbox = RangeBox("AlphaEndTextbox");
    AlphaIncTextbox = RangeBox("AlphaIncTextbox");
    NBeginTextbox = RangeBox("NBeginTextbox");
    NEndTextbox = RangeBox("NEndTextbox");
    NIncTextbox = RangeBox("NIncTextbox");
    // Each inner list is begin, end, step, the same order as the fields of ScanRange. The loop
    // below relies on it to put the boxes into columns 1, 3 and 5.
    const std::array<std::array<QLineEdit*, 3>, 2> rows{{{AlphaBeginTextbox, AlphaEndTextbox, AlphaIncTextbox},
                                                         {NBeginTextbox, NEndTextbox, NIncTextbox}}};
    const QString heads[] = {QStringLiteral("逓減係数 α"), QStringLiteral("累積日数 ｎ")};
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(new QLabel(heads[r]), r, 0);
        grid->addWidget(rows[size_t(r)][0], r, 1);
        grid->addWidget(new QLabel(QStringLiteral("～")), r, 2);
        grid->addWidget(rows[size_t(r)][1], r, 3);
        grid->addWidget(new QLabel(QStringLiteral("増分値")), r, 4);
        grid->addWidget(rows[size_t(r)][2], r, 5);
    }
    // Column 6 holds no widget. Giving it the stretch pushes the six used columns together at the
    // left.
    grid->setColumnStretch(6, 1);
    return FrameJikkoSetting;
}

// The frame is returned but not kept in a member; the two buttons are members because WireEvents
// connects them.
QGroupBox* CalcRecessionCoeffForm::BuildCalcFrame()
{
    auto* frame = FormModule::NamedFrame(QStringLiteral("計算"), "FrameCalc");
    auto* column = new QVBoxLayout(frame);
    StartButton = FormModule::NamedButton(this, QStringLiteral("走査開始"), "StartButton");
    StopButton = FormModule::NamedButton(this, QStringLiteral("走査中断"), "StopButton");
    column->addWidget(StartButton);
    column->addWidget(StopButton);
    column->addStretch(1);
    return frame;
}

// Creates the labels for the best correlation, its α and its day count, without text of their own.
// They are members so that results can be written to them later, while the frame itself is known
// to the layout alone.
QGroupBox* CalcRecessionCoeffForm::BuildBestFrame()
{
    auto* frame = FormModule::NamedFrame(QStringLiteral("最も相関の強い　逓減係数 と 累積日数"), "FrameCorrelationMAX");
    auto* grid = new QGridLayout(frame);
    LabelMaxCorrelation = FormModule::NamedLabel("LabelMaxCorrelation");
    AlphaAtMaxCorrelationLabel = FormModule::NamedLabel("AlphaAtMaxCorrelationLabel");
    NAtMaxCorrelationLabel = FormModule::NamedLabel("NAtMaxCorrelationLabel");
    LabelPatternCount = FormModule::NamedLabel("LabelPatternCount");
    grid->addWidget(new QLabel(QStringLiteral("相関係数の最大値 = ")), 0, 0);
    grid->addWidget(LabelMaxCorrelation, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("逓減係数α = ")), 1, 0);
    grid->addWidget(AlphaAtMaxCorrelationLabel, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("累積日数 =")), 2, 0);
    grid->addWidget(NAtMaxCorrelationLabel, 2, 1);
    // The pattern count has no caption beside it, so its label spans both columns.
    grid->addWidget(LabelPatternCount, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

// Builds the frames, then the result list and the bottom buttons, and wires the events last,
// because connect needs the controls to exist. It is meant to run once per form: Qt refuses a
// second layout on the same widget, and a second wiring would make each click act twice.
void CalcRecessionCoeffForm::BuildLayout()
{
    setWindowTitle(QStringLiteral("相関関係より 逓減係数 と 累積日数 を求める"));
    auto* settings = new QHBoxLayout;
    settings->addWidget(BuildSamplingFrame(), 2);
    settings->addWidget(BuildFormulaFrame(), 1);
    auto* calc = new QHBoxLayout;
    calc->addWidget(BuildRangeFrame(), 1);
    calc->addWidget(BuildCalcFrame());

    auto* left = new QVBoxLayout;
    left->addWidget(BuildRainFrame());
    left->addWidget(BuildWaterFrame());
    left->addLayout(settings);
    left->addLayout(calc);
    left->addWidget(BuildBestFrame());
    // Spare height goes below the frames, so they stay at the top when the window is made taller.
    left->addStretch(1);

    SpreadResults = new SpreadGrid;
    SpreadResults->setObjectName(QStringLiteral("SpreadResults"));
    SpreadResults->SetOperationMode(SpreadOperationMode::ReadOnly);
    SpreadResults->SetShadowColor(RegressionDialogParts::HeadingColour);
    SpreadResults->SetAutoClipboard(false);
    // Starts with six columns, the five label columns and one delay column. That fits the single
    // delay of 0.0 passed to SetupResultColumns below, and also the delay range that
    // PrepareScanData sets.
    SpreadResults->SetMaxCols(CalcRecessionCoeffScan::LabelColumns + 1);
    SpreadResults->SetMaxRows(0);
    SetupResultColumns(*SpreadResults, {0.0});
    SpreadResults->setMinimumWidth(430);
    ProgressBarCalc = new QProgressBar;
    ProgressBarCalc->setObjectName(QStringLiteral("ProgressBarCalc"));
    // The bar works in percent, so a pattern counter must be converted before it is shown: 250 of
    // 1000 patterns is 25.
    ProgressBarCalc->setRange(0, 100);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("結果一覧")));
    right->addWidget(SpreadResults, 1);
    right->addWidget(ProgressBarCalc);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    // The result list gets the extra width; the settings column keeps its natural one.
    body->addLayout(right, 1);

    OKButton = FormModule::NamedButton(this, QStringLiteral("計算結果を反映する"), "OKButton");
    CancelButton = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "CancelButton");
    HelpButton = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "HelpButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);

    // Installing this layout on the form gives the widgets in the nested layouts their parent, and
    // with it their owner.
    auto* page = new QVBoxLayout(this);
    page->addLayout(body, 1);
    page->addLayout(buttons);
    WireEvents();
}

// Every pointer used here must already be set by the Build methods. With a null sender Qt prints a
// warning and makes no connection, so the control would silently do nothing.
void CalcRecessionCoeffForm::WireEvents()
{
    connect(OKButton, &QPushButton::clicked, this, &CalcRecessionCoeffForm::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &CalcRecessionCoeffForm::CANCELButton_Click);
    connect(StartButton, &QPushButton::clicked, this, &CalcRecessionCoeffForm::StartButton_Click);
    connect(StopButton, &QPushButton::clicked, this, &CalcRecessionCoeffForm::StopButton_Click);
    // The clicked signal comes from the user and not from setChecked, so checking a button in code
    // leaves choices_ unchanged. The index is captured by value because the loop variable is gone
    // when the lambda runs. Clicking the third option stores 2, both formulas.
    for (size_t i = 0; i < OptionFormulaChoice.size(); ++i)
        connect(OptionFormulaChoice[i], &QRadioButton::clicked, this,
                [this, i] { choices_.FormulaChoice = int16_t(i); });
    for (size_t i = 0; i < OptionWaterSampling.size(); ++i)
        connect(OptionWaterSampling[i], &QRadioButton::clicked, this,
                [this, i] { choices_.WaterSampling = int16_t(i); });
    // The activated signal is sent for a choice by the user, also when the same entry is chosen
    // again, and not when code changes the current index.
    connect(WaterDataNameComboBox, &QComboBox::activated, this, &CalcRecessionCoeffForm::WaterDataNameComboBox_Click);
    // Both date buttons share one handler; true stands for the begin date and false for the end
    // date.
    connect(WaterAnalysisBeginDateButton, &QPushButton::clicked, this, [this] { WaterAnalysisDateButton_Click(true); });
    connect(WaterAnalysisEndDateButton, &QPushButton::clicked, this, [this] { WaterAnalysisDateButton_Click(false); });
}
