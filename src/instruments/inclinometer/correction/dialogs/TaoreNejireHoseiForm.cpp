/*
 * Runs the modal dialog in which the surveys of one inclinometer are verified and corrected on
 * separate working settings. ShowForm prepares these, shows them and hands them to ApplyOk only
 * after OK. Choosing the results page reads and validates the conditions, verifies the surveys,
 * recalculates and fills the grids and the graph; later changes on that page recalculate and show
 * again. A busy count shared by the handlers turns away input that arrives during a step or while
 * the program fills its controls. Text boxes are taken on leaving them, the deviation panel and
 * twist grid before calculating or closing.
 */
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"

#include "common/FormModule.h"
#include "common/HtmlHelpModule.h"
#include "common/NotYetAvailable.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/QvEventHandlers.h"
#include "common/forms/QvFocusManager.h"
#include "common/forms/QvTextboxDecorator.h"
#include "common/forms/WaitCursor.h"
#include "document/CValueInfo.h"
#include "document/dates/SelectSurveyDate.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CInclinoDrawer.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/correction/InclinoVerification.h"
#include "instruments/inclinometer/correction/dialogs/DeviationStdPanel.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/HoseiResultGrids.h"
#include "instruments/inclinometer/correction/dialogs/HoseiSettingsChecks.h"
#include "instruments/inclinometer/correction/dialogs/HoseiStepGuard.h"
#include "instruments/inclinometer/correction/dialogs/HoseiSurveyList.h"
#include "instruments/inclinometer/correction/dialogs/InclinoCorrectionHooks.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoCorrectionOutputs.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The one colour every grid of the dialog shows its headers in.
const QColor HoseiGridColour(200, 255, 160);
// The twips of one screen pixel, for the dialog's own measures.
constexpr int HoseiTwipsPerPixel = 15;
// The public page of the measurement manual for insertion-type borehole
// inclinometers that the corrections follow; a fixed address, opened by the
// desktop's browser.
const char* const HoseiManualAddress = "https://www.pwri.go.jp/";

// Gives the measured and the interpolated grid the same two columns and two header lines. The grid
// is left without rows, so the caller sets a row count afterwards.
void HoseiTwistGridHeads(SpreadGrid& grid)
{
    grid.SetMaxCols(2);
    grid.SetMaxRows(0);
    grid.SetColHeaderRows(2);
    grid.SetColHeaderText(1, 0, QStringLiteral("深度"));
    grid.SetColHeaderText(1, 1, QStringLiteral("(m)"));
    grid.SetColHeaderText(2, 0, QStringLiteral("X0方位角"));
    grid.SetColHeaderText(2, 1, QStringLiteral("（°）"));
    grid.SetShadowColor(HoseiGridColour);
    const QFontMetrics metrics(grid.font());
    const int width = metrics.horizontalAdvance(QStringLiteral("X0方位角")) + 16;
    grid.SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("999")) + 12);
    grid.SetColWidth(1, width);
    grid.SetColWidth(2, width);
}

} // namespace

// Counts up for its lifetime, so a step that calls another one with its own scope stays busy until
// the outermost ends. As the destructor gives the count back, it also falls when a step leaves by
// an early return or an exception.
class TaoreNejireHoseiForm::BusyScope {
public:
    explicit BusyScope(TaoreNejireHoseiForm& form)
        : form_(form)
    {
        ++form_.busy_;
    }
    ~BusyScope() { --form_.busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TaoreNejireHoseiForm& form_;
};

TaoreNejireHoseiForm::TaoreNejireHoseiForm(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("検定・補正"));
    setModal(true);
    BuildLayout();
}

TaoreNejireHoseiForm::~TaoreNejireHoseiForm()
{
    // The boxes go with their frames later; nothing of theirs may reach this half-gone dialog.
    for (QLineEdit* box : {ExtraPipeLengthTextBox, UpperImmovableLayerTextBox, LowerImmovableLayerTextBox,
                           SurveyPitchTextBox})
        box->disconnect(this);
    // The decorators are children of the dialog, yet may be deleted here: a deleted QObject takes
    // itself off its parent's list, so the later deletion of the children does not meet it again.
    for (QvTextboxDecorator* decorator : decorators_)
        delete decorator;
    decorators_.clear();
}

// Builds the two pages and the parts outside them, and connects the signals last: adding the first
// tab already changes the current index of a tab bar, and no handler should run on half-built
// pages.
void TaoreNejireHoseiForm::BuildLayout()
{
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    // The header: the inclinometer and its depth, then the page tabs.
    Frame6 = named(new QFrame(this), "Frame6");
    Frame6->setFrameShape(QFrame::StyledPanel);
    Label15 = named(new QLabel(QStringLiteral("計器名"), Frame6), "Label15");
    FileNameLabel = named(new QLabel(Frame6), "FileNameLabel");
    Label13 = named(new QLabel(QStringLiteral("観測深度"), Frame6), "Label13");
    DepthRangeLabel = named(new QLabel(Frame6), "DepthRangeLabel");
    for (QLabel* value : {FileNameLabel, DepthRangeLabel})
        value->setFrameShape(QFrame::Panel), value->setFrameShadow(QFrame::Sunken), value->setMinimumWidth(160);
    auto* header = new QHBoxLayout(Frame6);
    header->addWidget(Label15);
    header->addWidget(FileNameLabel);
    header->addSpacing(24);
    header->addWidget(Label13);
    header->addWidget(DepthRangeLabel);
    header->addStretch(1);
    // The header is watched for a Shift click, which eventFilter turns into a press of the twist
    // checkbox. DokenLabel below is watched because a QLabel has no click signal of its own.
    Frame6->installEventFilter(this);

    MainTabStrip = named(new QTabBar(this), "MainTabStrip");
    MainTabStrip->addTab(QStringLiteral("条件"));
    MainTabStrip->addTab(QStringLiteral("結果"));
    MainTabStrip->setExpanding(false);

    // The conditions page.
    InputFrame = named(new QWidget(this), "InputFrame");
    DokenFrame = named(new QGroupBox(QStringLiteral("挿入式孔内傾斜計計測マニュアル"), InputFrame), "DokenFrame");
    Label10 = named(new QLabel(QStringLiteral("Tervixではこのマニュアルに沿って作られています。"), DokenFrame),
                    "Label10");
    DokenLabel = named(new QLabel(QStringLiteral("マニュアルのページを開く"), DokenFrame), "DokenLabel");
    DokenLabel->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    DokenLabel->setCursor(Qt::PointingHandCursor);
    DokenLabel->setToolTip(QString::fromLatin1(HoseiManualAddress));
    DokenLabel->installEventFilter(this);
    auto* doken = new QVBoxLayout(DokenFrame);
    doken->addWidget(Label10);
    doken->addWidget(DokenLabel);

    Frame7 = named(new QGroupBox(QStringLiteral("ねじれ補正条件"), InputFrame), "Frame7");
    auto* label3 = named(new QLabel(QStringLiteral("測定方位角"), Frame7), "Label3");
    auto* label5 = named(new QLabel(QStringLiteral("補間後方位角"), Frame7), "Label5");
    NejireSpread = named(new SpreadGrid(Frame7), "NejireSpread");
    NejireCalcSpread = named(new SpreadGrid(Frame7), "NejireCalcSpread");
    HoseiTwistGridHeads(*NejireSpread);
    HoseiTwistGridHeads(*NejireCalcSpread);
    // The measured grid gets 100 rows to type into, and ShowSettings adds more when the stored
    // table is longer. The calculated grid follows the size of its own table.
    NejireSpread->SetMaxRows(100);
    NejireCalcSpread->SetLock(true);
    for (SpreadGrid* grid : {NejireSpread, NejireCalcSpread})
        grid->setMinimumSize(200, 260);
    CalcNejireButton = named(new QPushButton(QStringLiteral("補間方位角 更新"), Frame7), "CalcNejireButton");
    CanNejireHoseiCheckbox = named(new QCheckBox(QStringLiteral("補正する"), Frame7), "CanNejireHoseiCheckbox");
    auto* twist = new QGridLayout(Frame7);
    twist->addWidget(label3, 0, 0);
    twist->addWidget(label5, 0, 1);
    twist->addWidget(NejireSpread, 1, 0);
    twist->addWidget(NejireCalcSpread, 1, 1);
    twist->addWidget(CanNejireHoseiCheckbox, 2, 0);
    twist->addWidget(CalcNejireButton, 2, 1);

    Frame2 = named(new QGroupBox(QStringLiteral("0点補正条件"), InputFrame), "Frame2");
    UpperImmovableLayerTextBox = named(new QLineEdit(Frame2), "UpperImmovableLayerTextBox");
    LowerImmovableLayerTextBox = named(new QLineEdit(Frame2), "LowerImmovableLayerTextBox");
    SurveyPitchTextBox = named(new QLineEdit(Frame2), "SurveyPitchTextBox");
    auto* zero = new QGridLayout(Frame2);
    zero->addWidget(named(new QLabel(QStringLiteral("不動層"), Frame2), "Label6"), 0, 0);
    zero->addWidget(named(new QLabel(QStringLiteral("（上）"), Frame2), "Label2"), 0, 1);
    zero->addWidget(UpperImmovableLayerTextBox, 0, 2);
    zero->addWidget(new QLabel(QStringLiteral("(m)"), Frame2), 0, 3);
    zero->addWidget(named(new QLabel(QStringLiteral("（下）"), Frame2), "Label7"), 1, 1);
    zero->addWidget(LowerImmovableLayerTextBox, 1, 2);
    zero->addWidget(new QLabel(QStringLiteral("(m)"), Frame2), 1, 3);
    zero->addWidget(named(new QLabel(QStringLiteral("計測間隔"), Frame2), "Label1"), 2, 0, 1, 2);
    zero->addWidget(SurveyPitchTextBox, 2, 2);
    zero->addWidget(new QLabel(QStringLiteral("(m)"), Frame2), 2, 3);
    zero->setColumnStretch(4, 1);

    Frame1 = named(new QGroupBox(QStringLiteral("検定条件"), InputFrame), "Frame1");
    ExtraPipeLengthTextBox = named(new QLineEdit(Frame1), "ExtraPipeLengthTextBox");
    Frame4 = named(new DeviationStdPanel(Frame1), "Frame4");
    auto* verify = new QGridLayout(Frame1);
    verify->addWidget(named(new QLabel(QStringLiteral("対象深度"), Frame1), "Label26"), 0, 0);
    verify->addWidget(ExtraPipeLengthTextBox, 0, 1);
    verify->addWidget(named(new QLabel(QStringLiteral("(m) 以深"), Frame1), "Label27"), 0, 2);
    verify->addWidget(Frame4, 1, 0, 1, 4);
    verify->setColumnStretch(3, 1);
    const int boxWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("999.99")) + 16;
    for (QLineEdit* box : {UpperImmovableLayerTextBox, LowerImmovableLayerTextBox, SurveyPitchTextBox,
                           ExtraPipeLengthTextBox}) {
        box->setFixedWidth(boxWidth);
        box->setAlignment(Qt::AlignRight);
    }

    auto* inputLeft = new QVBoxLayout;
    inputLeft->addWidget(DokenFrame);
    inputLeft->addWidget(Frame7, 1);
    auto* inputRight = new QVBoxLayout;
    inputRight->addWidget(Frame2);
    inputRight->addWidget(Frame1, 1);
    auto* input = new QHBoxLayout(InputFrame);
    input->setContentsMargins(0, 0, 0, 0);
    input->addLayout(inputLeft, 1);
    input->addLayout(inputRight, 1);

    // The results page: the per-survey list, the four result frames and the graph.
    OutputFrame = named(new QWidget(this), "OutputFrame");
    HoseiInfoSpread = named(new SpreadGrid(OutputFrame), "HoseiInfoSpread");
    list_ = new HoseiSurveyList(*HoseiInfoSpread, dateFormatCode_);
    HoseiInfoSpread->setMinimumHeight(140);
    HoseiAllButton = named(new QPushButton(QStringLiteral("一括補正"), OutputFrame), "HoseiAllButton");
    CancelHoseiAllButton = named(new QPushButton(QStringLiteral("一括補正解除"), OutputFrame), "CancelHoseiAllButton");
    ChangeBaseSurveryDateButton =
        named(new QPushButton(QStringLiteral("初期値観測日の変更"), OutputFrame), "ChangeBaseSurveryDateButton");
    ResultTabStrip = named(new QTabBar(OutputFrame), "ResultTabStrip");
    // The order of these tabs must agree with the array in ShowResultFrame, which is reached by
    // the tab index plus 2: tab 0 asks for frame 2, GosaResultFrame, and tab 3 for frame 5,
    // AnalysisFrame.
    for (const char* tab : {"検定", "０点補正", "ねじれ補正", "解析値"})
        ResultTabStrip->addTab(QString::fromUtf8(tab));
    ResultTabStrip->setExpanding(false);
    grids_ = new HoseiResultGrids(OutputFrame);
    GosaResultFrame = grids_->GosaResultFrame;
    HoseiResultFrame = grids_->HoseiResultFrame;
    NejireResultFrame = grids_->NejireResultFrame;
    AnalysisFrame = grids_->AnalysisFrame;

    GraphFrame = named(new QGroupBox(OutputFrame), "GraphFrame");
    // The first label is the one above the graph and those of the result grids follow, so
    // SetSurveyDateLabels can write one date to the whole list.
    SurveyDateLabel.push_back(named(new QLabel(GraphFrame), "SurveyDateLabel0"));
    SurveyDateLabel.insert(SurveyDateLabel.end(), grids_->SurveyDateLabels.begin(), grids_->SurveyDateLabels.end());
    DrawIndividualVisbleCheckBox =
        named(new QCheckBox(QStringLiteral("0°側180°側別累積変位"), GraphFrame), "DrawIndividualVisbleCheckBox");
    DrawIndividualVisbleCheckBox->setChecked(true);
    HoseiPictureBox_ = named(new HoseiPictureBox(GraphFrame), "HoseiPictureBox");
    HoseiPictureBox_->setFixedSize(360, 360);
    GraphDblClickLabel =
        named(new QLabel(QStringLiteral("グラフをダブルクリックすると拡大表示します。"), GraphFrame),
              "GraphDblClickLabel");
    auto* graphTop = new QHBoxLayout;
    graphTop->addWidget(SurveyDateLabel[0]);
    graphTop->addStretch(1);
    graphTop->addWidget(DrawIndividualVisbleCheckBox);
    auto* graph = new QVBoxLayout(GraphFrame);
    graph->addLayout(graphTop);
    graph->addWidget(HoseiPictureBox_, 1);
    graph->addWidget(GraphDblClickLabel, 0, Qt::AlignRight);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(HoseiAllButton);
    listButtons->addWidget(CancelHoseiAllButton);
    listButtons->addStretch(1);
    listButtons->addWidget(ChangeBaseSurveryDateButton);
    auto* results = new QStackedWidget(OutputFrame);
    results->setObjectName(QStringLiteral("ResultFrames"));
    // addWidget makes the stack the parent of each frame; ShowResultFrame counts on that when it
    // casts the parent of a frame to QStackedWidget.
    for (QFrame* frame : {GosaResultFrame, HoseiResultFrame, NejireResultFrame, AnalysisFrame})
        results->addWidget(frame);
    auto* outputLeft = new QVBoxLayout;
    outputLeft->addWidget(HoseiInfoSpread, 1);
    outputLeft->addLayout(listButtons);
    outputLeft->addWidget(ResultTabStrip);
    outputLeft->addWidget(results, 1);
    auto* output = new QHBoxLayout(OutputFrame);
    output->setContentsMargins(0, 0, 0, 0);
    output->addLayout(outputLeft, 1);
    output->addWidget(GraphFrame);

    pages_ = new QStackedWidget(this);
    // Page 0 is the conditions and page 1 the results, the same numbers as the main tabs, because
    // the tab strip is set from pages_->currentIndex().
    pages_->addWidget(InputFrame);
    pages_->addWidget(OutputFrame);

    // Outside both pages.
    PrintButton = named(new QPushButton(QStringLiteral("印刷..."), this), "PrintButton");
    MakeDataButton = named(new QPushButton(QStringLiteral("補正データ作成..."), this), "MakeDataButton");
    Make3dView = named(new QPushButton(QStringLiteral("3D表示..."), this), "Make3dView");
    for (QPushButton* b : {PrintButton, MakeDataButton, Make3dView})
        b->setEnabled(false);
    OkButton = named(new QPushButton(QStringLiteral("OK"), this), "OkButton");
    CancelButton = named(new QPushButton(QStringLiteral("キャンセル"), this), "CancelButton");
    // In a QDialog an auto-default button can be pressed by Enter from another field. Here Enter
    // belongs to the text boxes, where it takes the value or moves on.
    for (QPushButton* b : {HoseiAllButton, CancelHoseiAllButton, ChangeBaseSurveryDateButton, CalcNejireButton,
                           PrintButton, MakeDataButton, Make3dView, OkButton, CancelButton})
        b->setAutoDefault(false);
    VerifyingPopup1 = named(new QFrame(this), "VerifyingPopup1");
    VerifyingPopup1->setFrameShape(QFrame::Box);
    auto* popup = new QHBoxLayout(VerifyingPopup1);
    popup->addWidget(new QLabel(QStringLiteral("計算中です。しばらくお待ちください。"), VerifyingPopup1));
    VerifyingPopup1->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(PrintButton);
    bottom->addWidget(MakeDataButton);
    bottom->addWidget(Make3dView);
    bottom->addStretch(1);
    bottom->addWidget(VerifyingPopup1);
    bottom->addStretch(1);
    bottom->addWidget(OkButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame6);
    layout->addWidget(MainTabStrip);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    // 13800 twips at 15 to the pixel make a fixed width of 920 pixels; the height stays free.
    setFixedWidth(13800 / HoseiTwipsPerPixel);

    QWidget* order[] = {MainTabStrip, NejireSpread, NejireCalcSpread, CanNejireHoseiCheckbox, CalcNejireButton,
                        UpperImmovableLayerTextBox, LowerImmovableLayerTextBox, SurveyPitchTextBox,
                        ExtraPipeLengthTextBox, Frame4, HoseiInfoSpread, HoseiAllButton, CancelHoseiAllButton,
                        ChangeBaseSurveryDateButton, ResultTabStrip, DrawIndividualVisbleCheckBox, PrintButton,
                        MakeDataButton, Make3dView, OkButton, CancelButton};
    // setTabOrder links one pair at a time, so the chain is made by walking neighbours. A new
    // input widget needs its place in the array to be reached in order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // This signal comes before the strip itself moves to the pressed tab, so MainTabClick does its
    // work first. clickedTab_ tells the currentChanged handler that the press on this tab has been
    // dealt with.
    connect(MainTabStrip, &QTabBar::tabBarClicked, this, [this](int index) {
        clickedTab_ = index;
        MainTabClick(index);
    });
    connect(MainTabStrip, &QTabBar::currentChanged, this, [this](int index) {
        // The strip follows a press to its tab once the press was answered,
        // a warning's loop among it: no second choice, and it goes back to
        // the page shown.
        if (std::exchange(clickedTab_, -1) == index)
            QMetaObject::invokeMethod(this, [this] { MainTabStrip->setCurrentIndex(pages_->currentIndex()); },
                                      Qt::QueuedConnection);
        // The keys and the wheel choose a page as a click does.
        else if (index != pages_->currentIndex())
            MainTabClick(index);
    });
    connect(ResultTabStrip, &QTabBar::currentChanged, this, [this](int index) { ResultTabClick(index); });
    connect(CanNejireHoseiCheckbox, &QCheckBox::clicked, this, [this] { TwistCheckClick(); });
    connect(DrawIndividualVisbleCheckBox, &QCheckBox::clicked, this, [this] { IndividualCheckClick(); });
    connect(HoseiPictureBox_, &HoseiPictureBox::DoubleClicked, this, [this] { GraphDoubleClick(); });
    // Busy is tested before resultCode_ is set: done() refuses to close during a step, and a 1
    // left behind would pass for OK if the user later closed the dialog with Escape.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (Busy())
            return;
        resultCode_ = 1;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        if (Busy())
            return;
        resultCode_ = 2;
        reject();
    });
    connect(NejireSpread, &SpreadGrid::Change, this, [this](int32_t, int32_t) { twistEdited_ = true; });
    connect(NejireSpread, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) { TwistGridKeyDown(keyCode); });
    connect(CalcNejireButton, &QPushButton::clicked, this, [this] { CalcNejireClick(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
    connect(MakeDataButton, &QPushButton::clicked, this, [this] { MakeDataButtonClick(); });
    connect(Make3dView, &QPushButton::clicked, this, [this] { Make3dViewClick(); });
    connect(NejireSpread, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        if (HoseiResultGrids::ClearOnDelete(*NejireSpread, keyCode))
            twistEdited_ = true;
    });
    connect(grids_, &HoseiResultGrids::DepthChosen, this, [this](double depth) { DrawGraphAtDepth(depth); });
    connect(list_, &HoseiSurveyList::RequestClicked, this, [this](int32_t col, int32_t row, bool ticked) {
        RunStep([=, this] { SurveyRequestClick(col, row, ticked); });
    });
    connect(list_, &HoseiSurveyList::ActiveCellMoved, this,
            [this](int32_t row, int32_t newRow) { SurveyCellMoved(row, newRow); });
    connect(HoseiAllButton, &QPushButton::clicked, this, [this] { RunStep([this] { HoseiAllClick(true); }); });
    connect(CancelHoseiAllButton, &QPushButton::clicked, this,
            [this] { RunStep([this] { HoseiAllClick(false); }); });
    connect(ChangeBaseSurveryDateButton, &QPushButton::clicked, this,
            [this] { RunStep([this] { ChangeBaseSurveyDateClick(); }); });
}

// Blocks until the dialog closes. The edits go into working_, prepared from aMasterData for the
// gauge at aFileIndex; Cancel, Escape and the close box drop them. When the preparation fails, the
// message appears over the parent window and the dialog is not shown.
void TaoreNejireHoseiForm::ShowForm(CTaoreNejireHoseiInfo& aMasterData, int16_t aFileIndex)
{
    fileIndex_ = aFileIndex;
    HoseiWorkingSettings::Prepared prepared = HoseiWorkingSettings::PrepareWorkingSettings(aMasterData, aFileIndex);
    if (!prepared.failure.isEmpty() || !prepared.settings) {
        MessageBoxes::Show(parentWidget(), prepared.failure, MessageBoxes::Icon::Critical);
        return;
    }
    working_ = std::move(prepared.settings);
    sortedDepths_ = std::move(prepared.sortedDepths);
    dateFormatCode_ = prepared.dateFormatCode;
    list_->SetDateFormat(dateFormatCode_);
    // Both flags start anew for each showing: resultCode_ stays 0 when Escape or the close box
    // ends the dialog, and unloaded_ lets the panel and the twist grid be read once at closing.
    resultCode_ = 0;
    unloaded_ = false;
    {
        // The braces end the busy state and the hourglass before exec; if the count stayed raised,
        // the handlers would turn the user's input away and done() would refuse to close.
        BusyScope busy(*this);
        const WaitCursor wait;
        InitControls();
        ShowSettings(255);
        ShowResultFrame(2);
    }
    ShowMainPage(0);
    exec();
    // The OK button alone sets 1. By now done() has read the deviation panel and the twist grid
    // into working_, so ApplyOk receives the last edits.
    if (resultCode_ == 1 && size_t(aFileIndex) < InclinoModule::InclinoRecords.size())
        HoseiWorkingSettings::ApplyOk(aMasterData, *working_, InclinoModule::InclinoRecords[size_t(aFileIndex)]);
    working_.reset();
}

void TaoreNejireHoseiForm::InitControls()
{
    focus_ = std::make_unique<QvFocusManager>();
    mTextBoxGotFocusEventHandler = std::make_shared<QvEventHandler>();
    mTextBoxLostFocusEventHandler = std::make_shared<QvEventHandler>();
    mTextBoxKeyDownEventHandler = std::make_shared<QvKeyDownEventHandler>();
    // A box is taken as the user leaves it or presses Enter in it, not as the
    // program is left or a menu opens over it.
    connect(mTextBoxLostFocusEventHandler.get(), &QvEventHandler::notifyEvent, this, [this](QWidget* sender) {
        if (auto* box = qobject_cast<QLineEdit*>(sender))
            TextBoxLeft(box);
    });
    connect(mTextBoxGotFocusEventHandler.get(), &QvEventHandler::notifyEvent, this, [](QWidget* sender) {
        if (auto* box = qobject_cast<QLineEdit*>(sender))
            FormModule::SelectAllOnFocus(box);
    });
    connect(mTextBoxKeyDownEventHandler.get(), &QvKeyDownEventHandler::notifyKeyPress, this,
            [this](QWidget* sender, int keyCode, Qt::KeyboardModifiers) { TextBoxKeyDown(sender, keyCode); });
    for (QLineEdit* box : {ExtraPipeLengthTextBox, UpperImmovableLayerTextBox, LowerImmovableLayerTextBox,
                           SurveyPitchTextBox})
        AttachTextBoxDecorator(box);
    ResultTabStrip->setCurrentIndex(0);
    // Setting index 0 on a strip that already stands at 0 sends no currentChanged, so the first
    // result frame is also chosen by a direct call.
    ResultTabClick(0);
    MainTabStrip->setCurrentIndex(0);
}

// Joins one box to the shared focus and key handlers and to focus_. The decorator is remembered in
// decorators_ so that the destructor can take it down while the box still exists.
void TaoreNejireHoseiForm::AttachTextBoxDecorator(QLineEdit* box)
{
    auto* decorator = new QvTextboxDecorator(this);
    decorator->SetGotFocusEventHandler(mTextBoxGotFocusEventHandler);
    decorator->SetLostFocusEventHandler(mTextBoxLostFocusEventHandler);
    decorator->SetKeyDownEventHandler(mTextBoxKeyDownEventHandler);
    decorator->Init(box, QString());
    decorators_.push_back(decorator);
    focus_->AddControl(box);
    // Enter that moved the keys on has left the box already.
    connect(box, &QLineEdit::returnPressed, this, [this, box] {
        if (box->hasFocus())
            TextBoxLeft(box);
    });
}

// Up and Down walk the boxes through focus_. Enter leads from the upper layer to the lower and on
// to the pitch, and the box left behind is taken by the lost-focus handler. In the pitch and
// pipe-length boxes the focus stays, so returnPressed takes the value there.
void TaoreNejireHoseiForm::TextBoxKeyDown(QWidget* sender, int keyCode)
{
    if (keyCode == Qt::Key_Up)
        focus_->MovePrevious(sender);
    else if (keyCode == Qt::Key_Down)
        focus_->MoveNext(sender);
    else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        if (sender == UpperImmovableLayerTextBox)
            LowerImmovableLayerTextBox->setFocus(Qt::TabFocusReason);
        else if (sender == LowerImmovableLayerTextBox)
            SurveyPitchTextBox->setFocus(Qt::TabFocusReason);
    }
}

void TaoreNejireHoseiForm::TextBoxLeft(QLineEdit* box)
{
    // working_ is null before ShowForm has prepared it and after ShowForm has ended, and a focus
    // event may still arrive then.
    if (!working_)
        return;
    CValueInfo& values = CValueInfo::Instance();
    if (box == SurveyPitchTextBox) {
        working_->SurveyPitch = values.SetValidDblToEdit(*box, working_->SurveyPitch, values.SurveyPitch);
        return;
    }
    // A box that is neither the upper nor the lower layer is taken as the pipe length, the pitch
    // having returned above. A further box attached in InitControls would need its own case here.
    double* target = box == UpperImmovableLayerTextBox   ? &working_->UpperImmovableLayer
                     : box == LowerImmovableLayerTextBox ? &working_->LowerImmovableLayer
                                                         : &working_->ExtraPipeLength;
    *target = values.SetValidDblToEdit2(*box, *target, values.ImmovableLayer);
    if (box == ExtraPipeLengthTextBox)
        ShowSettings(32);
}

// sections is a bit mask: 1 the deviation panel, 2 the two layer depths, 4 the twist angles, 8 the
// survey list, 32 the pipe length and 64 the pitch; the 255 of ShowForm has all of these bits. The
// gauge name, depth and title are refreshed whatever the mask, as long as the record exists. The
// method is busy while it writes, so handlers that test Busy ignore the changes it causes.
void TaoreNejireHoseiForm::ShowSettings(int32_t sections)
{
    if (!working_)
        return;
    BusyScope busy(*this);
    if (size_t(fileIndex_) < InclinoModule::InclinoRecords.size()) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(fileIndex_)];
        FileNameLabel->setText(record.Header.Name);
        decimalDigits_ = record.Header.DecimalDigits;
        const QString depth = TypeModule::FormatNumberOrBlank(record.Header.DrillDepth, MissingValue, 0, 0, 2);
        // When the formatted depth is blank the unit is left out as well, so the label does not
        // show a bare "m".
        DepthRangeLabel->setText(depth.isEmpty() ? QString() : depth.trimmed() + QStringLiteral(" m"));
        setWindowTitle(QStringLiteral("検定・補正 - ") + record.Header.Name);
    }
    CValueInfo& values = CValueInfo::Instance();
    if (sections & 1) {
        // The panel is handed the address of the setting inside working_, so this section has to
        // be shown again whenever working_ is replaced.
        Frame4->SetStandard(&working_->DeviationStdSetting);
        Frame4->ShowDeviationPanel();
    }
    if (sections & 64)
        values.SetFormatedDblToEdit(*SurveyPitchTextBox, working_->SurveyPitch, values.SurveyPitch);
    if (sections & 32)
        values.SetFormatedDblToEdit(*ExtraPipeLengthTextBox, working_->ExtraPipeLength, values.ImmovableLayer);
    if (sections & 2) {
        values.SetFormatedDblToEdit(*UpperImmovableLayerTextBox, working_->UpperImmovableLayer, values.ImmovableLayer);
        values.SetFormatedDblToEdit(*LowerImmovableLayerTextBox, working_->LowerImmovableLayer, values.ImmovableLayer);
    }
    if (sections & 4) {
        CanNejireHoseiCheckbox->setChecked(working_->CanNejireHosei != 0);
        const CNejireHoseiTable& measured = working_->NejireHoseiValues;
        if (NejireSpread->MaxRows() < measured.count())
            NejireSpread->SetMaxRows(measured.count());
        for (int i = 1; i <= measured.count(); ++i) {
            // QString::number keeps six significant digits by default, so a depth of 12.345678
            // shows as 12.3457. Reading that text back would change the stored value, hence the
            // edit flag tested in ReadTwistInput.
            NejireSpread->SetText(1, i, QString::number(measured.Items(i).Depth));
            NejireSpread->SetText(2, i, QString::number(measured.Items(i).Angle));
        }
        ShowInterpolatedAngles();
    }
    if (sections & 8)
        FillSurveyList();
}

void TaoreNejireHoseiForm::ShowInterpolatedAngles()
{
    BusyScope busy(*this);
    const CNejireHoseiTable& angles = working_->NejireHoseiCalcValues;
    // Going through zero rows first drops the rows of the previous calculation before the new
    // table is written.
    NejireCalcSpread->SetMaxRows(0);
    NejireCalcSpread->SetMaxRows(angles.count());
    for (int i = 1; i <= angles.count(); ++i) {
        NejireCalcSpread->SetText(1, i, QString::number(angles.Items(i).Depth));
        NejireCalcSpread->SetText(2, i, QString::number(angles.Items(i).Angle));
    }
}

// Moves the typed angles into working_, and so has to run before validation, interpolation and
// closing. A row counts when both its cells give a number: depth 5 with angle 12 is taken, depth
// 10 with a blank angle is dropped.
void TaoreNejireHoseiForm::ReadTwistInput()
{
    // Angles shown and not edited since stay as they are, with every digit a cell does not show.
    if (!twistEdited_)
        return;
    twistEdited_ = false;
    const auto cell = [this](int32_t col, int32_t row) {
        QString text;
        NejireSpread->GetText(col, row, text);
        return TypeModule::TextToDoubleOr(text, MissingValue);
    };
    std::vector<HoseiSettingsChecks::TypedTwistRow> rows;
    for (int32_t r = 1; r <= NejireSpread->MaxRows(); ++r) {
        const double depth = cell(1, r), angle = cell(2, r);
        if (depth != MissingValue && angle != MissingValue)
            rows.push_back({depth, angle});
    }
    HoseiSettingsChecks::TakeTwistRows(working_->NejireHoseiValues, std::move(rows));
}

void TaoreNejireHoseiForm::InterpolateTwistAngles()
{
    HoseiSettingsChecks::InterpolateTwistAngles(*working_, sortedDepths_);
}

// Interpolates on request, whether or not the twist correction is ticked, while ShowResults does
// so for a ticked box. The typed rows are read first, or the angles would come from the table as
// it was before the edits.
void TaoreNejireHoseiForm::CalcNejireClick()
{
    if (Busy() || !working_)
        return;
    RunStep([this] {
        BusyScope busy(*this);
        ReadTwistInput();
        InterpolateTwistAngles();
        ShowInterpolatedAngles();
    });
}

// A negative column or row of the selected block is taken as the full extent: column 2 with rows 3
// to 5 empties three cells, while a negative row runs from 1 to MaxRows. The upper limits keep a
// block from reaching past the grid.
void TaoreNejireHoseiForm::TwistGridKeyDown(int& keyCode)
{
    if (keyCode != Qt::Key_Delete)
        return;
    // Delete empties the selected cells; the rows left incomplete are no longer measured angles.
    const int32_t col = std::max(NejireSpread->SelBlockCol(), 1);
    const int32_t col2 = NejireSpread->SelBlockCol() < 0 ? 2 : std::min(NejireSpread->SelBlockCol2(), int32_t(2));
    const int32_t row = std::max(NejireSpread->SelBlockRow(), 1);
    const int32_t row2 = NejireSpread->SelBlockRow() < 0 ? NejireSpread->MaxRows()
                                                          : std::min(NejireSpread->SelBlockRow2(), NejireSpread->MaxRows());
    for (int32_t c = col; c <= col2; ++c)
        for (int32_t r = row; r <= row2; ++r)
            NejireSpread->SetText(c, r, QString());
    twistEdited_ = true;
    keyCode = 0;
}

void TaoreNejireHoseiForm::DokenLabelClick()
{
    HtmlHelpModule::OpenLink(this, QString::fromLatin1(HoseiManualAddress));
}

bool TaoreNejireHoseiForm::RunStep(const std::function<void()>& step)
{
    return HoseiStepGuard::Run(this, step);
}

// k runs from 2 to 5. Other values change nothing, such as the 1 that results from a tab index of
// -1.
void TaoreNejireHoseiForm::ShowResultFrame(int k)
{
    QFrame* frames[] = {GosaResultFrame, HoseiResultFrame, NejireResultFrame, AnalysisFrame};
    if (k >= 2 && k <= 5)
        static_cast<QStackedWidget*>(GosaResultFrame->parentWidget())->setCurrentWidget(frames[k - 2]);
}

// Switches the page, the tab and the output buttons together. The page goes first: setCurrentIndex
// sends currentChanged, whose handler compares the new index with pages_ and would start
// MainTabClick if the two differed.
void TaoreNejireHoseiForm::ShowMainPage(int p)
{
    pages_->setCurrentWidget(p == 0 ? InputFrame : OutputFrame);
    MainTabStrip->setCurrentIndex(p == 0 ? 0 : 1);
    // The outputs work on the results shown.
    for (QPushButton* b : {PrintButton, MakeDataButton, Make3dView})
        b->setEnabled(p != 0);
}

void TaoreNejireHoseiForm::ResultTabClick(int index)
{
    ShowResultFrame(index + 2);
}

// Going to the conditions just switches the page. Going to the results runs the whole calculation
// each time, also on a press of the results tab while that page is already shown, so edited
// conditions take effect without a separate command.
void TaoreNejireHoseiForm::MainTabClick(int index)
{
    // The tab strip stays on the page shown unless a page is shown anew below.
    QMetaObject::invokeMethod(this, [this] { MainTabStrip->setCurrentIndex(pages_->currentIndex()); },
                              Qt::QueuedConnection);
    if (Busy() || index < 0 || !working_)
        return;
    if (index == 0) {
        ShowMainPage(0);
        return;
    }
    if (!RunStep([this] { ShowResults(); })) {
        // The work of the dialog stays; the conditions are shown again to work on.
        VerifyingPopup1->hide();
        // ShowResults hides the pages before it calculates, so a step broken off there would
        // otherwise leave the dialog empty.
        pages_->show();
        ShowMainPage(0);
    }
}

// Checks working_ and not the controls, so the typed values must have been taken before. On a
// failure it shows the message, returns to the conditions and takes the user to the field
// concerned. The page is switched before EnterAnew, since the field has to be visible to receive
// the keys.
bool TaoreNejireHoseiForm::ValidateSettings()
{
    using namespace HoseiSettingsChecks;
    const HoseiSettingsFailure failure = HoseiSettingsChecks::ValidateSettings(*working_, sortedDepths_);
    if (failure.Passed())
        return true;
    MessageBoxes::Show(this, failure.message, MessageBoxes::Icon::Warning);
    ShowMainPage(0);
    switch (failure.field) {
    case HoseiSettingField::ExtraPipeLength:
        FormModule::EnterAnew(*ExtraPipeLengthTextBox);
        break;
    case HoseiSettingField::UpperImmovableLayer:
        FormModule::EnterAnew(*UpperImmovableLayerTextBox);
        break;
    case HoseiSettingField::LowerImmovableLayer:
        FormModule::EnterAnew(*LowerImmovableLayerTextBox);
        break;
    case HoseiSettingField::SurveyPitch:
        FormModule::EnterAnew(*SurveyPitchTextBox);
        break;
    case HoseiSettingField::TwistDepth:
        // The grid row that holds the depth: the table is in depth order, the grid as typed.
        for (int32_t r = 1; r <= NejireSpread->MaxRows(); ++r) {
            QString text;
            NejireSpread->GetText(1, r, text);
            // The first row with this depth becomes the active cell. Without a match the cursor
            // stays where it is and the grid as a whole is entered.
            if (TypeModule::TextToDoubleOr(text, MissingValue) == failure.twistDepth) {
                NejireSpread->SetCol(1);
                NejireSpread->SetRow(r);
                NejireSpread->SetAction(SpreadActionActiveCell);
                break;
            }
        }
        FormModule::EnterAnew(*NejireSpread);
        break;
    case HoseiSettingField::None:
        break;
    }
    return false;
}

// Works from the pipe length and the deviation settings, which are edited on the conditions page.
// It therefore runs when the results page is opened, and RecalcAll leaves it out.
void TaoreNejireHoseiForm::VerifyAllSurveys()
{
    InclinoVerification::VerifyAllSurveys(working_->HoseiInfoTable, fileIndex_, working_->ExtraPipeLength,
                                          working_->DeviationStdSetting);
}

// The order matters: the typed angles are read before they are validated, interpolated before the
// recalculation, and the deviation panel is stored before the verification that uses its settings.
// A failed validation returns with the conditions shown and nothing calculated.
void TaoreNejireHoseiForm::ShowResults()
{
    BusyScope busy(*this);
    ReadTwistInput();
    if (!ValidateSettings())
        return;
    const WaitCursor wait;
    pages_->hide();
    VerifyingPopup1->show();
    // The busy panel is painted before the work; a close asked for meanwhile is refused.
    QApplication::processEvents();
    if (CanNejireHoseiCheckbox->isChecked()) {
        InterpolateTwistAngles();
        ShowInterpolatedAngles();
    }
    Frame4->StoreDeviationPanel();
    InclinoCorrection::CheckAllAvailability(working_->HoseiInfoTable, working_->SurveyPitch);
    VerifyAllSurveys();
    CInclinoCorrector().ReCalc(*working_);
    const CHoseiInfoTable& table = working_->HoseiInfoTable;
    ShowSurveyStatusIcons();
    if (list_->HighlightedRow() == 0)
        HighlightSurveyRow(1);
    // With 8 surveys a remembered row 12 becomes 8. With none the result is 1, which lies beyond
    // the count, so the methods that fill the result grids leave them alone.
    selectedRow_ = std::clamp(selectedRow_, 1, std::max(table.count(), 1));
    if (table.count() > 0)
        SetSurveyDateLabels(list_->DateText(table.Items(selectedRow_).Info.SurveyDate));
    ShowVerificationResult(selectedRow_);
    VerifyingPopup1->hide();
    pages_->show();
    ShowMainPage(1);
    ShowCorrectionResults(selectedRow_);
}

// The part of ShowResults that a change on the results page needs: availability and corrections,
// without reading the conditions or verifying again. It does not touch the controls, so the
// callers show the results afterwards.
void TaoreNejireHoseiForm::RecalcAll()
{
    InclinoCorrection::CheckAllAvailability(working_->HoseiInfoTable, working_->SurveyPitch);
    CInclinoCorrector corrector;
    corrector.ReCalc(*working_);
}

// Draws into whichever picture box it is given. A row outside the table, or a survey without
// available analysis data, gets the button colour as its background and no curve. With a negative
// markedDepth the background is first set to white; a call with a depth, as from DrawGraphAtDepth,
// leaves it as it is.
void TaoreNejireHoseiForm::DrawGraph(HoseiPictureBox& aPicbox, int32_t aRow, double markedDepth)
{
    if (!working_)
        return;
    CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (aRow < 1 || aRow > table.count() || table.Items(aRow).AnalisisDataStatus != InclinoDataStatus::Available) {
        aPicbox.SetBackColor(palette().color(QPalette::Button));
        return;
    }
    if (markedDepth < 0)
        aPicbox.SetBackColor(Qt::white);
    const CInclinoCorrectionTable& info = table.Items(aRow).Info;
    const bool individual = DrawIndividualVisbleCheckBox->isChecked();
    aPicbox.Paint([&](DrawSurface& surface, QSize pixels) {
        CInclinoDrawer drawer;
        drawer.Init(info, *working_);
        drawer.CalcAutoScale();
        drawer.Draw(surface, pixels, info, *working_, markedDepth, individual);
    });
}

void TaoreNejireHoseiForm::TwistCheckClick()
{
    // The click has already changed the box, so a refused one is put back to the stored setting.
    // setChecked sends no clicked signal and so does not lead back here.
    if (Busy() || !working_) {
        CanNejireHoseiCheckbox->setChecked(working_ && working_->CanNejireHosei != 0);
        return;
    }
    working_->CanNejireHosei = CanNejireHoseiCheckbox->isChecked() ? 1 : 0;
}

void TaoreNejireHoseiForm::IndividualCheckClick()
{
    // While the conditions are shown there is nothing to redraw; DrawGraph reads the checkbox when
    // ShowResults next draws the curve.
    if (!working_ || pages_->currentWidget() != OutputFrame)
        return;
    RecalcAll();
    ShowCorrectionResults(selectedRow_);
}

void TaoreNejireHoseiForm::GraphDoubleClick()
{
    InclinoGraphForm form(this);
    form.ShowForm(*this, selectedRow_);
}

bool TaoreNejireHoseiForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DokenLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        DokenLabelClick();
        return true;
    }
    if (watched == Frame6 && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Shift with the left button toggles the twist correction from either page. click() is
        // used because it sends clicked, which makes TwistCheckClick store the setting; setChecked
        // would change just the box. If the results are on view, they are recalculated at once.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ShiftModifier) && !Busy() && working_) {
            CanNejireHoseiCheckbox->click();
            if (pages_->currentWidget() == OutputFrame)
                RecalcAndRefresh();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TaoreNejireHoseiForm::closeEvent(QCloseEvent* event)
{
    // processEvents at the start of a long step can deliver a close request before the calculation
    // has run. Ignoring it keeps the dialog and working_ there for that calculation.
    if (Busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TaoreNejireHoseiForm::done(int r)
{
    // Escape and the close box end here too; a step that is running keeps the dialog open.
    if (Busy())
        return;
    // Read before QDialog::done ends exec, because ShowForm uses working_ right after exec
    // returns. This happens on Cancel too, where the values are then dropped.
    UnloadIntoWorkingSettings();
    QDialog::done(r);
}

void TaoreNejireHoseiForm::UnloadIntoWorkingSettings()
{
    // unloaded_ makes a second call during one showing do nothing, and ShowForm lowers it for the
    // next.
    if (unloaded_ || !working_)
        return;
    unloaded_ = true;
    const WaitCursor wait;
    Frame4->StoreDeviationPanel();
    ReadTwistInput();
}

namespace {

// A long step: the hourglass and the busy panel, painted before the work starts.
class HoseiLongStep {
public:
    // Make it after a BusyScope: processEvents lets waiting clicks and keys through, and the
    // raised count is what turns them away. Destroyed in the reverse order, the popup is hidden
    // and the cursor given back before the dialog accepts input again.
    explicit HoseiLongStep(QWidget& popup)
        : popup_(popup)
    {
        popup_.show();
        QApplication::processEvents();
    }
    ~HoseiLongStep() { popup_.hide(); }
    HoseiLongStep(const HoseiLongStep&) = delete;
    HoseiLongStep& operator=(const HoseiLongStep&) = delete;

private:
    WaitCursor wait_;
    QWidget& popup_;
};

} // namespace

void TaoreNejireHoseiForm::FillSurveyList()
{
    BusyScope busy(*this);
    list_->FillSurveyList(working_->HoseiInfoTable);
}

void TaoreNejireHoseiForm::ShowSurveyStatusIcons()
{
    list_->ShowSurveyStatusIcons(working_->HoseiInfoTable);
}

void TaoreNejireHoseiForm::HighlightSurveyRow(int32_t row)
{
    list_->HighlightSurveyRow(row);
    // The highlighted row is the selected survey, also for the list's own cursor,
    // so that the user's first move from it is a move to another survey.
    if (row >= 1 && row <= HoseiInfoSpread->MaxRows()) {
        // The scope makes SurveyCellMoved ignore this move, which would otherwise show the results
        // of the survey a second time.
        BusyScope busy(*this);
        HoseiInfoSpread->SetCol(std::max(HoseiInfoSpread->ActiveCol(), 1));
        HoseiInfoSpread->SetRow(row);
        HoseiInfoSpread->SetAction(SpreadActionActiveCell);
    }
}

void TaoreNejireHoseiForm::SetSurveyDateLabels(const QString& dateText)
{
    for (QLabel* label : SurveyDateLabel)
        label->setText(QStringLiteral("観測年月日 ") + dateText);
}

// surveyIndex counts from 1, as the table does. An index outside the table, as when there are no
// surveys, leaves the grid unchanged; the other result methods below keep the same rule.
void TaoreNejireHoseiForm::ShowVerificationResult(int32_t surveyIndex)
{
    const CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (surveyIndex >= 1 && surveyIndex <= table.count())
        grids_->ShowVerificationResult(table.Items(surveyIndex), *working_, decimalDigits_);
}

void TaoreNejireHoseiForm::ShowDriftResult(int32_t surveyIndex)
{
    const CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (surveyIndex >= 1 && surveyIndex <= table.count())
        grids_->ShowDriftResult(table.Items(surveyIndex), table.BaseTableOf(table.Items(surveyIndex).Info),
                                decimalDigits_);
}

// The interpolated angles are passed as the grid that shows them, so the result follows whatever
// NejireCalcSpread was last filled with.
void TaoreNejireHoseiForm::ShowNejireResult(int32_t surveyIndex)
{
    const CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (surveyIndex >= 1 && surveyIndex <= table.count())
        grids_->ShowNejireResult(table.Items(surveyIndex), table.BaseTableOf(table.Items(surveyIndex).Info),
                                 decimalDigits_, NejireCalcSpread);
}

void TaoreNejireHoseiForm::ShowAnalysisResult(int32_t surveyIndex)
{
    const CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (surveyIndex >= 1 && surveyIndex <= table.count())
        grids_->ShowAnalysisResult(table.Items(surveyIndex), table.BaseTableOf(table.Items(surveyIndex).Info));
}

// Leaves the verification result out: RecalcAll does not compute it anew, so it is shown when
// another survey is chosen or the results page is opened.
void TaoreNejireHoseiForm::ShowCorrectionResults(int32_t surveyIndex)
{
    ShowDriftResult(surveyIndex);
    ShowNejireResult(surveyIndex);
    ShowAnalysisResult(surveyIndex);
    DrawGraph(*HoseiPictureBox_, surveyIndex);
}

void TaoreNejireHoseiForm::RecalcAndRefresh()
{
    // The row is noted before the list is refilled, so the same survey is shown afterwards. The
    // icons follow the refill, from the table as just recalculated.
    const int32_t row = selectedRow_;
    RecalcAll();
    FillSurveyList();
    ShowSurveyStatusIcons();
    ShowCorrectionResults(row);
}

// A tick that arrives while busy is not stored, and the row is written again from the table.
// Otherwise a click in the X column sets the X request and one in another column the Y request,
// after which the whole table is recalculated.
void TaoreNejireHoseiForm::SurveyRequestClick(int32_t col, int32_t row, bool ticked)
{
    CHoseiInfoTable& table = working_->HoseiInfoTable;
    if (row < 1 || row > table.count())
        return;
    CInclinoCorrectionTable& info = table.Items(row).Info;
    if (Busy()) {
        // The box shows the request as it stays.
        list_->FillSurveyRow(row, table.Items(row));
        return;
    }
    BusyScope busy(*this);
    (col == HoseiSurveyList::RequestXCol ? info.RequestDriftX : info.RequestDriftY) = ticked;
    HoseiLongStep step(*VerifyingPopup1);
    RecalcAll();
    ShowCorrectionResults(row);
}

// Makes the new row the selected survey, from which the later steps take their row. While busy the
// move is ignored, so the program can move the cursor without changing the selection.
void TaoreNejireHoseiForm::SurveyCellMoved(int32_t, int32_t newRow)
{
    if (Busy() || !working_ || newRow < 1 || newRow > working_->HoseiInfoTable.count())
        return;
    selectedRow_ = newRow;
    ShowVerificationResult(newRow);
    ShowCorrectionResults(newRow);
    QString date;
    if (HoseiInfoSpread->GetText(1, newRow, date))
        SetSurveyDateLabels(date);
    // The list is called directly, because HighlightSurveyRow of this dialog would also move the
    // cursor, which already stands on the new row.
    if (newRow != list_->HighlightedRow())
        list_->HighlightSurveyRow(newRow);
}

// request is true from HoseiAllButton and false from CancelHoseiAllButton. The list is refilled
// here because the requests of many rows may change, while a single tick is already shown by the
// box the user clicked.
void TaoreNejireHoseiForm::HoseiAllClick(bool request)
{
    if (Busy() || !working_)
        return;
    BusyScope busy(*this);
    HoseiLongStep step(*VerifyingPopup1);
    HoseiSurveyList::SetAllDriftRequests(working_->HoseiInfoTable, request);
    RecalcAndRefresh();
}

void TaoreNejireHoseiForm::ChangeBaseSurveyDateClick()
{
    if (Busy() || !working_)
        return;
    BusyScope busy(*this);
    CHoseiInfoTable& table = working_->HoseiInfoTable;
    const int32_t row = selectedRow_;
    if (row < 1 || row > table.count())
        return;
    SelectSurveyDate picker(this);
    // The picker knows dates by their texts: the base is preselected by the date its text reads.
    const double shownBase =
        TypeModule::TextToDateOr(list_->DateText(table.Items(row).Info.BaseSurveyDate), NoDate);
    if (picker.ShowForm(list_->DateTexts(table), shownBase) != SelectSurveyDate::ResultOK)
        return;
    int32_t first = HoseiInfoSpread->SelBlockRow(), last = HoseiInfoSpread->SelBlockRow2();
    // A block of several rows gets the new base together; without one, or with a block of a single
    // row, the selected survey is used. Rows 3 to 5 marked change three surveys, but with row 3
    // alone marked and survey 4 selected, survey 4 changes.
    if (first < 1 || last < 1 || first == last)
        first = last = row;
    // The chosen date goes in as text in the format of the list, the same form the picker was
    // given. A false result ends the method before anything is recalculated.
    if (!list_->SetBaseSurvey(table, first, last, list_->DateText(picker.SelectedDate())))
        return;
    // The block may be reported with its lower row first, so the ends are put in order: 6 and 3
    // rewrite rows 3 to 6.
    for (int32_t r = std::min(first, last); r <= std::max(first, last); ++r)
        list_->FillSurveyRow(r, table.Items(r));
    HoseiLongStep step(*VerifyingPopup1);
    RecalcAll();
    // The icons after the recalculation, so the passes and orders shown are the new ones.
    ShowSurveyStatusIcons();
    ShowCorrectionResults(row);
}

// Tests the survey before drawing, because DrawGraph would answer an unavailable one by changing
// the background. A depth chosen in a result grid then leaves the picture as it is.
void TaoreNejireHoseiForm::DrawGraphAtDepth(double depth)
{
    if (!working_ || selectedRow_ < 1 || selectedRow_ > working_->HoseiInfoTable.count()
        || working_->HoseiInfoTable.Items(selectedRow_).AnalisisDataStatus != InclinoDataStatus::Available)
        return;
    DrawGraph(*HoseiPictureBox_, selectedRow_, depth);
}

void TaoreNejireHoseiForm::PrintButtonClick()
{
    // Printing works from working_, so the paper shows the corrections as they stand in the
    // dialog, before OK has stored them.
    if (Busy() || !working_)
        return;
    RunStep([this] {
        BusyScope busy(*this);
        InclinoCorrectionOutputs::PrintOutputs(this, fileIndex_, *working_, dateFormatCode_,
                                               CanNejireHoseiCheckbox->isChecked());
    });
}

void TaoreNejireHoseiForm::MakeDataButtonClick()
{
    if (Busy() || !working_)
        return;
    BusyScope busy(*this);
    InclinoCorrectionOutputs::MakeCorrectedData(this, fileIndex_, *working_);
}

void TaoreNejireHoseiForm::Make3dViewClick()
{
    if (Busy() || !working_)
        return;
    BusyScope busy(*this);
    // The 3D view is reached through a hook that may be empty; the user is then told that it is
    // not available.
    if (InclinoCorrectionHooks::Show3DView)
        InclinoCorrectionHooks::Show3DView(this, fileIndex_, *working_);
    else
        NotYetAvailable::Tell(this, QStringLiteral("3D表示"));
}
