// The controls of the threshold effective-rainfall settings dialog and where
// they stand: the data page, the analysis panes, the calculation buttons, the
// graph settings and the explanation page. Their reactions are wired at the end.
#include "analysis/drainage/WaterExclusionForm.h"

#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/StylePicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Dialog lengths are given in twips; the screen has 15 to a pixel.
constexpr int Px(int twips)
{
    // Whole-number division drops a remainder; the lengths used here leave none: 14775 gives 985,
    // 9165 gives 611 and 1200 gives 80 pixels.
    return twips / 15;
}

// The sample stands for the widest text expected, with 16 pixels added around it; it sets the
// width and does not limit what can be typed. The box has no parent until a layout in a widget
// takes it, so the caller has to put it into one.
QLineEdit* ValueBox(const char* name, const QString& sample, const QString& tip = QString())
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(sample) + 16);
    box->setToolTip(tip);
    return box;
}

QComboBox* List(const char* name, const QString& tip = QString())
{
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(tip);
    // The width follows a fixed number of characters instead of the longest entry, so long data
    // names do not widen the dialog when the list is filled. The depth lists lower the 12 to 6
    // afterwards.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    return list;
}

// One row of a threshold group: caption, box and unit.
QHBoxLayout* ThresholdRow(const QString& caption, QLineEdit* box, const QString& unit)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    row->addWidget(box);
    row->addWidget(new QLabel(unit));
    row->addStretch(1);
    return row;
}

} // namespace

// Builds the pages first, then what rests on them: BuildDataPage also creates the analysis panes,
// so these exist before ShowAnalyzeStage is called. No signal of these controls is connected here;
// WireEvents does that with the pointers set by this method and so has to run after it.
void WaterExclusionForm::BuildLayout()
{
    resize(Px(14775), Px(9165));
    auto* outer = new QVBoxLayout(this);
    tabDataState = new QTabBar;
    tabDataState->setObjectName(QStringLiteral("tabDataState"));
    tabDataState->addTab(QStringLiteral("データ"));
    tabDataState->addTab(QStringLiteral("グラフ設定"));
    tabDataState->addTab(QStringLiteral("しきい実効雨量とは"));
    outer->addWidget(tabDataState);

    // The three pages lie at one place; the tab shows one of them.
    auto* pages = new QWidget;
    auto* stack = new QStackedLayout(pages);
    // In this mode the layout hides no page and only raises its current one, so switching pages
    // also needs the others hidden or covered. The place is as large as the largest page, and the
    // dialog keeps its size when the tab changes.
    stack->setStackingMode(QStackedLayout::StackAll);
    TabItemPictureBox[0] = BuildDataPage();
    TabItemPictureBox[1] = BuildGraphPage();
    TabItemPictureBox[2] = BuildExplanationPage();
    for (size_t i = 0; i < TabItemPictureBox.size(); ++i) {
        TabItemPictureBox[i]->setObjectName(QStringLiteral("TabItemPictureBox%1").arg(i));
        stack->addWidget(TabItemPictureBox[i]);
    }
    outer->addWidget(pages, 1);
    // Stands below the stack and not in it, so the calculation buttons and the progress keep their
    // place whichever tab is chosen.
    outer->addWidget(BuildCalcButtonPane());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOKButton = FormModule::NamedButton(this, QStringLiteral("OK"), "cmdOKButton");
    cmdCANCELButton = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "cmdCANCELButton");
    cmdHELPButton = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "cmdHELPButton");
    for (QPushButton* button : {cmdOKButton, cmdCANCELButton, cmdHELPButton}) {
        button->setMinimumWidth(Px(1200));
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    // First shown: the data page with the analysis-period pane.
    tabDataState_Click(0);
    ShowAnalyzeStage(0);

    // Analysis periods.
    BuildPeriodsPane();
    // Trial settings and the calculation run.
    BuildRunControls();
}

QWidget* WaterExclusionForm::BuildDataPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildThresholdCalcClassFrame());
    // The water-level and ground frames stand at the same place.
    auto* fluctuation = new QWidget;
    auto* fluctuationStack = new QStackedLayout(fluctuation);
    // The place is as large as the larger of the two frames, so changing from one to the other
    // does not move the effective-rainfall group below.
    fluctuationStack->setStackingMode(QStackedLayout::StackAll);
    fluctuationStack->addWidget(BuildWaterFluctuationFrame());
    fluctuationStack->addWidget(BuildGroundFluctuationFrame());
    left->addWidget(fluctuation);
    left->addWidget(BuildEffectRainFrame());
    left->addStretch(1);
    // With stretch 0 against 1 the settings keep their natural width and the analysis panes take
    // what is left when the dialog is widened.
    row->addLayout(left, 0);
    row->addWidget(BuildAnalysisPanes(), 1);
    return page;
}

QGroupBox* WaterExclusionForm::BuildThresholdCalcClassFrame()
{
    fraThresholdCalcClass = FormModule::NamedFrame(QStringLiteral("しきい実効雨量の計算方法"), "fraThresholdCalcClass");
    auto* grid = new QGridLayout(fraThresholdCalcClass);
    grid->addWidget(new QLabel(QStringLiteral("水位上昇")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("地盤変位")), 1, 0);
    // The index follows the caption order: 0 the borehole water gauge, 1 the ground extensometer,
    // 2 the multi-layer displacement gauge. The null layout leaves the placing to the lines below,
    // which put option 0 in the water-rise row and options 1 and 2 together in the ground row.
    FormModule::AddNamedOptions(optThresholdRainCalcOption, "optThresholdRainCalcOption",
                                {u"孔内水位計", u"地盤伸縮計", u"多層移動量計"}, nullptr, this);
    grid->addWidget(optThresholdRainCalcOption[0], 0, 1);
    grid->addWidget(optThresholdRainCalcOption[1], 1, 1);
    grid->addWidget(optThresholdRainCalcOption[2], 1, 2);
    fraCalcDisplacementClass =
        FormModule::NamedFrame(QStringLiteral("変位の判定方法(水位上昇のみ)"), "fraCalcDisplacementClass");
    auto* diff = new QHBoxLayout(fraCalcDisplacementClass);
    // This time the helper gets the layout and no placing follows. By the captions, option 0 takes
    // the difference from the day before and option 1 the difference from the highest level within
    // the period.
    FormModule::AddNamedOptions(optCalcWaterDiffClass, "optCalcWaterDiffClass", {u"前日からの差", u"期間内最高水位からの差"}, diff,
               this);
    grid->addWidget(fraCalcDisplacementClass, 2, 0, 1, 3);
    return fraThresholdCalcClass;
}

QGroupBox* WaterExclusionForm::BuildWaterFluctuationFrame()
{
    fraWaterFluctuationFrame = FormModule::NamedFrame(QStringLiteral("水位上昇データ （孔内水位）"), "fraWaterFluctuationFrame");
    auto* column = new QVBoxLayout(fraWaterFluctuationFrame);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("孔内水位")));
    cmbWaterDataName = List("cmbWaterDataName");
    name->addWidget(cmbWaterDataName, 1);
    column->addLayout(name);
    WaterDataTermLabel = FormModule::NamedLabel("WaterDataTermLabel");
    column->addWidget(WaterDataTermLabel);
    auto* threshold = FormModule::NamedFrame(QStringLiteral("変位あり判定しきい値"), "WaterFluctuationThresholdFrame");
    txtWaterFluctuation = ValueBox("txtWaterFluctuation", QStringLiteral("00.0"), QStringLiteral("変動ありと判定される値です"));
    auto* rows = new QVBoxLayout(threshold);
    // This threshold is in metres a day, whereas the three ground groups take millimetres a day:
    // 0.5 here is 500 there.
    rows->addLayout(ThresholdRow(QStringLiteral("変動量"), txtWaterFluctuation, QStringLiteral("m/日")));
    column->addWidget(threshold);
    return fraWaterFluctuationFrame;
}

// One data list and one period label serve whichever ground instrument is chosen, while each
// instrument has its own threshold group in groundThresholdStack_. The label before the list is a
// member without text here, unlike the fixed caption in the water-level frame.
QGroupBox* WaterExclusionForm::BuildGroundFluctuationFrame()
{
    fraGroundFluctuationFrame = FormModule::NamedFrame(QStringLiteral("地盤変位データ （多層移動量）"), "fraGroundFluctuationFrame");
    auto* column = new QVBoxLayout(fraGroundFluctuationFrame);
    auto* name = new QHBoxLayout;
    GroundFluctuationDataNameLabel = FormModule::NamedLabel("GroundFluctuationDataNameLabel");
    name->addWidget(GroundFluctuationDataNameLabel);
    cmbGroundFluctuationDataName = List("cmbGroundFluctuationDataName");
    name->addWidget(cmbGroundFluctuationDataName, 1);
    column->addLayout(name);
    GroundFluctuationDataTermLabel = FormModule::NamedLabel("GroundFluctuationDataTermLabel");
    column->addWidget(GroundFluctuationDataTermLabel);

    // Three threshold groups at one place; the extensometer and multi-layer
    // groups lie in front of the inclinometer group.
    groundThresholdStack_ = new QWidget;
    auto* stack = new QStackedLayout(groundThresholdStack_);
    stack->setStackingMode(QStackedLayout::StackAll);

    InclinoFluctuationFrame = FormModule::NamedFrame(QStringLiteral("変位あり判定しきい値"), "InclinoFluctuationFrame");
    {
        // The braces let the three groups use the same local names; each rows layout belongs to
        // the group created just above it.
        auto* rows = new QVBoxLayout(InclinoFluctuationFrame);
        rows->addWidget(new QLabel(QStringLiteral("孔内傾斜計")));
        auto* depth = new QHBoxLayout;
        depth->addWidget(new QLabel(QStringLiteral("深度")));
        cmbInclinoDepth = List("cmbInclinoDepth");
        // Replaces the 12 characters set by List, as a depth is much shorter than a data name.
        cmbInclinoDepth->setMinimumContentsLength(6);
        depth->addWidget(cmbInclinoDepth);
        depth->addStretch(1);
        rows->addLayout(depth);
        txtInclinoFluctuation = ValueBox("txtInclinoFluctuation", QStringLiteral("00.0"));
        rows->addLayout(ThresholdRow(QStringLiteral("合成変位量"), txtInclinoFluctuation, QStringLiteral("mm/日")));
    }
    ExpandFluctuationFrame = FormModule::NamedFrame(QStringLiteral("変位あり判定しきい値"), "ExpandFluctuationFrame");
    {
        auto* rows = new QVBoxLayout(ExpandFluctuationFrame);
        auto* options = new QHBoxLayout;
        options->addWidget(new QLabel(QStringLiteral("地盤伸縮計")));
        // By the captions, index 0 is a positive and index 1 a negative difference from the
        // previous reading.
        FormModule::AddNamedOptions(optExpandCalcClass, "optExpandCalcClass", {u"前回差＋", u"前回差－"}, options, this);
        options->addStretch(1);
        rows->addLayout(options);
        txtExpandFluctuation =
            ValueBox("txtExpandFluctuation", QStringLiteral("00.0"), QStringLiteral("変動ありと判定される値です"));
        rows->addLayout(ThresholdRow(QStringLiteral("変動量"), txtExpandFluctuation, QStringLiteral("mm/日")));
    }
    StratumFluctuationFrame = FormModule::NamedFrame(QStringLiteral("変位あり判定しきい値"), "StratumFluctuationFrame");
    {
        auto* rows = new QVBoxLayout(StratumFluctuationFrame);
        rows->addWidget(new QLabel(QStringLiteral("多層移動量計")));
        auto* depth = new QHBoxLayout;
        depth->addWidget(new QLabel(QStringLiteral("深度")));
        cmbStratumDepth = List("cmbStratumDepth");
        cmbStratumDepth->setMinimumContentsLength(6);
        depth->addWidget(cmbStratumDepth);
        depth->addStretch(1);
        rows->addLayout(depth);
        txtStratumFluctuation = ValueBox("txtStratumFluctuation", QStringLiteral("00.0"));
        rows->addLayout(ThresholdRow(QStringLiteral("変動量"), txtStratumFluctuation, QStringLiteral("mm/日")));
    }
    // A plain frame shows nothing through it, so the inclinometer group shows
    // only while both groups in front of it are hidden.
    for (QGroupBox* group : {InclinoFluctuationFrame, ExpandFluctuationFrame, StratumFluctuationFrame}) {
        // Without a filled background the captions and boxes of the groups behind would show
        // between those of the group in front.
        group->setAutoFillBackground(true);
        stack->addWidget(group);
    }
    // The first group added became the current one and the later ones went beneath it. Making the
    // multi-layer group current raises it, and the next line raises the extensometer group above
    // that, so from front to back the order is extensometer, multi-layer, inclinometer. With the
    // two lines exchanged the multi-layer group would cover the extensometer group.
    stack->setCurrentWidget(StratumFluctuationFrame);
    ExpandFluctuationFrame->raise();
    column->addWidget(groundThresholdStack_);
    return fraGroundFluctuationFrame;
}

QGroupBox* WaterExclusionForm::BuildEffectRainFrame()
{
    fraEffectRain = FormModule::NamedFrame(QStringLiteral("実効雨量データ"), "fraEffectRain");
    auto* column = new QVBoxLayout(fraEffectRain);
    // The null layout keeps the helper from placing the options together: each goes into the
    // column by itself, directly above the pane it belongs to. The two panes lie one below the
    // other and share no place, unlike the fluctuation frames.
    FormModule::AddNamedOptions(optEffectRainCalcClass, "optEffectRainCalcClass",
                                {u"実効雨量をトライアルで求めつつ計算する", u"作成済の実効雨量データを指定する"},
                                nullptr, this);
    column->addWidget(new QLabel(QStringLiteral("しきい実効降雨量解析には実効雨量データが必要です。")));
    column->addWidget(optEffectRainCalcClass[0]);

    const QString rainTip = QStringLiteral("実効雨量を計算する降雨データを設定します。");
    picTrialEffectRainData = new QWidget;
    picTrialEffectRainData->setObjectName(QStringLiteral("picTrialEffectRainData"));
    {
        auto* rows = new QVBoxLayout(picTrialEffectRainData);
        // The left margin sets the pane in under its option button; the pane for existing
        // effective rainfall is set in by the same amount.
        rows->setContentsMargins(16, 0, 0, 0);
        auto* name = new QHBoxLayout;
        name->addWidget(new QLabel(QStringLiteral("降雨量")));
        cmbRainDataName = List("cmbRainDataName", rainTip);
        name->addWidget(cmbRainDataName, 1);
        rows->addLayout(name);
        RainDataTermLabel = FormModule::NamedLabel("RainDataTermLabel");
        rows->addWidget(RainDataTermLabel);
        auto* range = FormModule::NamedFrame(QStringLiteral("トライアル範囲"), "TrialRangeFrame");
        auto* grid = new QGridLayout(range);
        const QString alphaSample = QStringLiteral("0.000");
        const QString daysSample = QStringLiteral("0000");
        txtAlphaBegin = ValueBox("txtAlphaBegin", alphaSample);
        txtAlphaEnd = ValueBox("txtAlphaEnd", alphaSample);
        txtAlphaInc = ValueBox("txtAlphaInc", alphaSample);
        txtNBegin = ValueBox("txtNBegin", daysSample);
        txtNEnd = ValueBox("txtNEnd", daysSample);
        txtNInc = ValueBox("txtNInc", daysSample);
        // The rows are the quantities, α and n, and the columns begin, end and step. The loop
        // below relies on this order: boxes[1][2], txtNInc, goes to grid row 1, column 5, behind
        // its caption in column 4.
        const std::array<std::array<QLineEdit*, 3>, 2> boxes{{{txtAlphaBegin, txtAlphaEnd, txtAlphaInc},
                                                             {txtNBegin, txtNEnd, txtNInc}}};
        const QString heads[] = {QStringLiteral("逓減係数 α"), QStringLiteral("累積日数 n")};
        for (int r = 0; r < 2; ++r) {
            grid->addWidget(new QLabel(heads[r]), r, 0);
            grid->addWidget(boxes[size_t(r)][0], r, 1);
            grid->addWidget(new QLabel(QStringLiteral("～")), r, 2);
            grid->addWidget(boxes[size_t(r)][1], r, 3);
            grid->addWidget(new QLabel(QStringLiteral("増減値")), r, 4);
            grid->addWidget(boxes[size_t(r)][2], r, 5);
        }
        grid->setColumnStretch(6, 1);
        rows->addWidget(range);
        // The caption decides the meaning, not the name: a tick means that the rainfall of the day
        // itself is not added to its effective rainfall.
        HasIncudedTodayCheckbox = new QCheckBox(QStringLiteral("実効雨量算出時に当日雨量を加算しない"));
        HasIncudedTodayCheckbox->setObjectName(QStringLiteral("HasIncudedTodayCheckbox"));
        rows->addWidget(HasIncudedTodayCheckbox);
    }
    column->addWidget(picTrialEffectRainData);
    column->addWidget(optEffectRainCalcClass[1]);
    picUseEffectRainData = new QWidget;
    picUseEffectRainData->setObjectName(QStringLiteral("picUseEffectRainData"));
    {
        auto* rows = new QVBoxLayout(picUseEffectRainData);
        rows->setContentsMargins(16, 0, 0, 0);
        auto* name = new QHBoxLayout;
        name->addWidget(new QLabel(QStringLiteral("実効降雨量")));
        cmbEffectRainDataName = List("cmbEffectRainDataName", rainTip);
        name->addWidget(cmbEffectRainDataName, 1);
        rows->addLayout(name);
        EffectRainDataTermLabel = FormModule::NamedLabel("EffectRainDataTermLabel");
        rows->addWidget(EffectRainDataTermLabel);
    }
    column->addWidget(picUseEffectRainData);
    return fraEffectRain;
}

// The four stages of the analysis. The periods pane holds the period boxes
// and the period bar; the other panes are filled by the stages' own code.
QWidget* WaterExclusionForm::BuildAnalysisPanes()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    tabAnalyzeStage = new QTabBar;
    tabAnalyzeStage->setObjectName(QStringLiteral("tabAnalyzeStage"));
    struct Stage {
        const char16_t* caption;
        // Stored as the tab's data, so that a stage can be recognised without its caption or
        // position.
        const char* key;
        const char16_t* tip;
    };
    // The tabs stand in the same order as analysisPanes_ below, so index 0 means the periods in
    // both and index 3 the K-S test. A new stage needs its pane and its object name at the same
    // position, since the loop over the panes reads names by the same index.
    const Stage stages[] = {
        {u"①解析期間", "AnalyzeTime", u"対策工 施工前・後の期間（１年間）を設定します。"},
        {u"②トライアル結果", "TrialResult", u"対策工施工前後のしきい実効雨量を比較し効果判定を行います。"},
        {u"③変位度数分布表", "DisplacementFrequencyTable", u"対策工 施工期間内変位データを整理します。"},
        {u"④K-S検定結果", "KSTestResultTable", u"求められたしきい実効雨量が有意か否かを判定します。"},
    };
    for (const Stage& stage : stages) {
        const int tab = tabAnalyzeStage->addTab(QString::fromUtf16(stage.caption));
        tabAnalyzeStage->setTabData(tab, QString::fromLatin1(stage.key));
        tabAnalyzeStage->setTabToolTip(tab, QString::fromUtf16(stage.tip));
    }
    column->addWidget(tabAnalyzeStage);

    auto* panes = new QWidget;
    auto* stack = new QStackedLayout(panes);
    stack->setStackingMode(QStackedLayout::StackAll);
    picAnalysisTime = new QWidget;
    picTrialResult = new QWidget;
    picDisplacementFrequencyTable = new QWidget;
    picKsTestResultTable = new QWidget;
    const char* names[] = {"picAnalysisTime", "picTrialResult", "picDisplacementFrequencyTable",
                           "picKsTestResultTable"};
    analysisPanes_ = {picAnalysisTime, picTrialResult, picDisplacementFrequencyTable, picKsTestResultTable};
    for (size_t i = 0; i < analysisPanes_.size(); ++i) {
        analysisPanes_[i]->setObjectName(QString::fromLatin1(names[i]));
        // The constructor installs the layout in the pane, which then owns it, so the pointer need
        // not be kept. This must come before the code below that fills the panes: the periods part
        // and BuildKsTestPane fetch the layout with layout() and cast it to QVBoxLayout.
        new QVBoxLayout(analysisPanes_[i]);
        stack->addWidget(analysisPanes_[i]);
    }

    auto* periods = FormModule::NamedFrame(QStringLiteral("解析期間"), "AnalysisPeriodFrame");
    auto* grid = new QGridLayout(periods);
    // The sample gives the four date boxes room for ten characters, a four-digit year with
    // two-digit month and day.
    txtBeginDateInBeforeExec = ValueBox("txtBeginDateInBeforeExec", QStringLiteral("0000/00/00"));
    txtEndDateInBeforeExec = ValueBox("txtEndDateInBeforeExec", QStringLiteral("0000/00/00"));
    txtBeginDateInAfterExec = ValueBox("txtBeginDateInAfterExec", QStringLiteral("0000/00/00"));
    txtEndDateInAfterExec = ValueBox("txtEndDateInAfterExec", QStringLiteral("0000/00/00"));
    grid->addWidget(new QLabel(QStringLiteral("施工前")), 0, 0);
    grid->addWidget(txtBeginDateInBeforeExec, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("～")), 0, 2);
    grid->addWidget(txtEndDateInBeforeExec, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("施工後")), 1, 0);
    grid->addWidget(txtBeginDateInAfterExec, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("～")), 1, 2);
    grid->addWidget(txtEndDateInAfterExec, 1, 3);
    // The empty column 4 takes the spare width, so the date boxes stay together at the left.
    grid->setColumnStretch(4, 1);
    auto* timeColumn = static_cast<QVBoxLayout*>(picAnalysisTime->layout());
    timeColumn->addWidget(periods);
    picTermGraph = FormModule::NamedLabel("picTermGraph");
    picTermGraph->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    timeColumn->addWidget(picTermGraph);
    timeColumn->addStretch(1);
    // KS test.
    BuildKsTestPane();
    // Stretch 1 gives the panes all the height that the stage tabs leave.
    column->addWidget(panes, 1);
    // Trial results and frequency tables.
    BuildTrialResultPanes();
    return area;
}

QWidget* WaterExclusionForm::BuildCalcButtonPane()
{
    picCalcButton = new QWidget;
    picCalcButton->setObjectName(QStringLiteral("picCalcButton"));
    auto* row = new QHBoxLayout(picCalcButton);
    row->setContentsMargins(0, 0, 0, 0);
    cmdCalcStart = FormModule::NamedButton(this, QStringLiteral("計算"), "cmdCalcStart");
    cmdCalcStop = FormModule::NamedButton(this, QStringLiteral("計算中断"), "cmdCalcStop");
    for (QPushButton* button : {cmdCalcStart, cmdCalcStop}) {
        button->setMinimumWidth(Px(1200));
        row->addWidget(button);
    }
    pbrJobState = new QProgressBar;
    pbrJobState->setObjectName(QStringLiteral("pbrJobState"));
    pbrJobState->setRange(0, 100);
    // A progress bar begins in its reset state, below its minimum, where it has no percentage to
    // show; the value 0 makes it start at 0 %.
    pbrJobState->setValue(0);
    row->addWidget(pbrJobState, 1);
    lblJobState = FormModule::NamedLabel("lblJobState");
    // The same stretch as the progress bar, so the two share the width left by the buttons.
    row->addWidget(lblJobState, 1);
    return picCalcButton;
}

QWidget* WaterExclusionForm::BuildExplanationPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Without margins the text browser fills the page to its edges. Only the empty browser is made
    // here; no text is loaded.
    column->setContentsMargins(0, 0, 0, 0);
    wbrDetailInfo = new QTextBrowser;
    wbrDetailInfo->setObjectName(QStringLiteral("wbrDetailInfo"));
    column->addWidget(wbrDetailInfo);
    return page;
}

// Has to run once, after BuildLayout: a second run would connect everything again and each event
// would call its handler twice. The signals differ in when they come: currentChanged of the tab
// bars also follows a change made in code, whereas activated and clicked do not follow
// setCurrentIndex or setChecked. Filling the lists and options from settings therefore runs none
// of the handlers connected here to them, and code that does so must update dependent controls
// itself.
void WaterExclusionForm::WireEvents()
{
    connect(tabDataState, &QTabBar::currentChanged, this, &WaterExclusionForm::tabDataState_Click);
    connect(tabAnalyzeStage, &QTabBar::currentChanged, this, &WaterExclusionForm::tabAnalyzeStage_Click);
    connect(cmdOKButton, &QPushButton::clicked, this, &WaterExclusionForm::cmdOKButton_Click);
    connect(cmdCANCELButton, &QPushButton::clicked, this, &WaterExclusionForm::cmdCANCELButton_Click);
    connect(cmdHELPButton, &QPushButton::clicked, this, &WaterExclusionForm::cmdHELPButton_Click);

    // The index is captured by value, so each button keeps its own number after the loop has
    // ended; a reference would point to a variable that no longer exists when the button is
    // clicked.
    for (int i = 0; i < 2; ++i)
        connect(optEffectRainCalcClass[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optEffectRainCalcClass_Click(i); });
    connect(cmbRainDataName, &QComboBox::activated, this, &WaterExclusionForm::cmbRainDataName_Click);
    connect(cmbEffectRainDataName, &QComboBox::activated, this, &WaterExclusionForm::cmbEffectRainDataName_Click);
    connect(HasIncudedTodayCheckbox, &QCheckBox::clicked, this, &WaterExclusionForm::HasIncudedTodayCheckbox_Click);
    connect(cmbWaterDataName, &QComboBox::activated, this, &WaterExclusionForm::cmbWaterDataName_Click);
    connect(cmbGroundFluctuationDataName, &QComboBox::activated, this,
            &WaterExclusionForm::cmbGroundFluctuationDataName_Click);
    connect(cmbStratumDepth, &QComboBox::activated, this, &WaterExclusionForm::cmbStratumDepth_Click);
    connect(cmbInclinoDepth, &QComboBox::activated, this, &WaterExclusionForm::cmbInclinoDepth_Click);
    // Trial results and frequency tables.
    WireTrialEvents();
    // KS test.
    WireKsTestEvents();
    // Graph style.
    WireGraphStyleEvents();
    // Analysis periods.
    WirePeriodEvents();
    // Trial settings and the calculation run.
    WireRunEvents();
}
