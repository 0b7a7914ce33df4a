#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CFigCollapse;
class FieldLeaveChecks;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

// "崩壊予測グラフの詳細設定": the settings dialog of one failure-prediction
// figure. Every control edits a working copy of the figure; only OK writes
// it back (and marks the figure for recalculation), so Cancel or the close
// box leave the figure as it was. One dialog object serves one opening.
class CollapseCtlForm : public QDialog {
    Q_OBJECT
public:
    // The values of DlgResult.
    static constexpr int32_t ResultNone = 0;
    static constexpr int32_t ResultOk = 1;
    static constexpr int32_t ResultCancel = 2;

    explicit CollapseCtlForm(QWidget* parent = nullptr);
    ~CollapseCtlForm() override;

    // Opens the dialog modally on a working copy of the figure; true when it
    // was closed with OK and the figure now holds the edited settings.
    bool ShowInDirect(CFigCollapse& FigOrg);
    // The opening without showing: the working copy and the load steps.
    void Open(CFigCollapse& FigOrg);
    // After the dialog has closed: with DlgResult 1 the gap rule and the
    // working copy go into the figure, which is marked for recalculation.
    bool Finish();

    int32_t DialogResult() const { return DlgResult; }
    CFigCollapse& WorkFigure() { return *WorkFig; }
    const CFigCollapse& WorkFigure() const { return *WorkFig; }

    // The creep start a box's text names; NoDate for an empty or unreadable
    // text and for a time without a day. The date text of a box, blank for NoDate.
    static double StartTimeOf(const QString& text);
    static QString SurveyDateText(double date, int16_t interval);

    // Fills every control from the working copy; never changes the copy.
    void LoadFields();
    // The refill after a scale change: the creep start and the result boxes
    // keep what the data page shows, since a start picked or an instrument
    // changed reaches the copy only with the next calculation or OK.
    void RefillAfterScaleChange();
    // Empties the two result boxes.
    void ClearResults();

    std::unique_ptr<CFigCollapse> WorkFig;
    // True from the opening to the end of the first fill.
    bool IsLoading = false;
    int32_t DlgResult = ResultNone;
    // The working gap rule (0 join across a missing reading, 1 break the line):
    // shown and set by the gap options of the page "全体", written into the
    // copy just before it goes back into the figure.
    int16_t KessokuType = 0;

    QTabBar* TabStrip1 = nullptr;
    // Page 0 "データ", page 1 "全体".
    std::array<QWidget*, 2> TabPictureBox{};
    QPushButton* CommandPrint = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HELPButton = nullptr;

    // Page "データ".
    std::array<QRadioButton*, 3> CalcTypeOption{};
    std::array<QRadioButton*, 2> DataTypeOption{};
    QLabel* LabelTargetData = nullptr;
    QComboBox* FileNameCombo = nullptr;
    QPushButton* DeFontFormatButton = nullptr;
    std::array<QLabel*, 2> LabelCondi{};
    QLineEdit* CalcStartTimeTextbox = nullptr;
    QPushButton* SelectCalcStartTimeButton = nullptr;
    QLineEdit* CalcStepTextbox = nullptr;
    QComboBox* CalcStepTypeCombo = nullptr;
    std::array<QLabel*, 2> LabelCalcCount{};
    QLineEdit* CalcCountTextbox = nullptr;
    std::array<QLabel*, 2> LabelKuiSpan{};
    QLineEdit* TextKuiSpan = nullptr;
    QPushButton* CommandCalcCheck = nullptr;
    QLabel* LabelAnswerTime = nullptr;
    QLineEdit* AnswerTimeTextbox = nullptr;
    QLabel* LabelAnswerKaiki = nullptr;
    QLineEdit* AnswerKaikiTextbox = nullptr;
    QPushButton* AnswerFontFormatButton = nullptr;
    // Where the three graph frames stand on the page "データ".
    QWidget* GraphFramesHost = nullptr;

    // Made on the page "全体" by its builder: the unit labels of the
    // displacement scale (set from GetUnitString when the data changes) and
    // the explanation button, which this frame wires.
    std::array<QLabel*, 4> LabelUnit{};
    QPushButton* CmdRef = nullptr;

    // The handlers of the frame and the page "データ".
    void TabStrip1_Click(int index);
    void CalcTypeOption_Click(int index);
    void DataTypeOption_Click(int index);
    void FileNameCombo_Click(int index);
    bool CalcCountTextbox_LostFocus();
    bool CalcStepTextbox_LostFocus();
    void CalcStepTypeCombo_Click(int index);
    void CommandCalcCheck_Click();
    void CommandPrint_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void HELPButton_Click();
    void CmdRef_Click();
    void SelectCalcStartTimeButton_Click();
    bool TextKuiSpan_LostFocus();

    // Graph styles and scales.
    // The three graph frames, made in the host on the page "データ".
    void BuildGraphFrames(QWidget* host);
    // The page "全体" (it also makes LabelUnit and CmdRef).
    void BuildWholePage(QWidget* page);
    // The style and scale controls from the copy, after the data page's own.
    void LoadStyleAndScaleFields();
    // The method's graph frame and scale frames; runs on every fill and
    // every change of method.
    void ApplyMethodToStyleAndScale();
    // OK's scale checks and, when they pass, the month-line choice into the
    // copy; false after the message and the focus on the page "全体".
    bool CheckScalesForOk();
    void WireStyleAndScaleEvents();
    // The smallest and largest values of the copy's series on each scale;
    // computed when the dialog loads and after every recalculation.
    void CalcDataRanges();
    // The index maps between the copy's series and axes and the control
    // arrays (graph frames 0 displacement, 1 the method's graph, 2 predicted;
    // scale frames 0 displacement, 1 correlation, 2 failure time).
    static constexpr std::array<int16_t, 4> GraphCtlMap{1, 1, 0, 2};
    static constexpr std::array<int16_t, 4> ScaleCtlMap{1, 2, 0, 0};
    static int16_t GraphCtlIndex(int16_t series);
    static int16_t ScaleCtlIndex(int16_t axis);
    int16_t SeriesOfGraphCtl(int16_t frame) const;
    static int16_t AxisOfScaleCtl(int16_t frame);
    static int16_t ValueAxisOfScale(int16_t frame);
    // By scale frame; MissingValue (NoDate for frame 2) when the frame has no data.
    std::array<double, 3> DataMin{};
    std::array<double, 3> DataMax{};

    void FillStyleCombos();
    void LoadMethodGraph();
    void EnableScaleControls(int16_t frame);
    void ShowTimeMax();
    void ShowTimeMin();
    void ShowTimePitch();
    void ShowTimeSubPitch();
    void ApplyAutoCheck(int16_t frame, int16_t item, bool value);
    void StoreMarkSize(int16_t frame);
    void ApplyLineVisibility(int16_t row);
    void TitleFontFormatButton_Click(int16_t index);
    void MemoriDateButton_Click(int16_t item);

    // Page "データ": the graph frames.
    std::array<QGroupBox*, 3> GraphParams{};
    std::array<QLineEdit*, 2> GraphTitleTextbox{};
    std::array<QPushButton*, 2> TitleFontFormatButton{};
    std::array<QComboBox*, 3> GraphColorImageCombo{};
    std::array<QComboBox*, 3> GraphLineStyleImageCombo{};
    std::array<QComboBox*, 3> GraphMarkTypeImageCombo{};
    std::array<QLineEdit*, 3> GraphMarkSizeTextbox{};
    std::array<QWidget*, 3> GraphMarkSizeUpDown{}; // children "Up" and "Down"
    std::array<QLabel*, 6> LabelDatCL{};
    std::array<QLabel*, 6> LabelDatLS{};
    std::array<QLabel*, 5> LabelDatYS{};
    // Page "全体".
    std::array<QRadioButton*, 2> OptKessokuType{};
    std::array<QGroupBox*, 3> GraphMemoriFrame{};
    std::array<class QCheckBox*, 3> AutoMemoriMaxCheckBox{};
    std::array<QCheckBox*, 3> AutoMemoriMinCheckBox{};
    std::array<QCheckBox*, 3> AutoMemoriPitchCheckBox{};
    std::array<QCheckBox*, 3> AutoMemoriSubPitchCheckBox{};
    std::array<QLabel*, 3> LabelAuto{};
    std::array<QLineEdit*, 2> MemoriMaxTextbox{};
    std::array<QLineEdit*, 2> MemoriMinTextbox{};
    std::array<QLineEdit*, 2> MemoriPitchTextbox{};
    std::array<QLineEdit*, 2> MemoriSubPitchTextbox{};
    QLineEdit* MemoriMaxDateTextbox = nullptr;
    QLineEdit* MemoriMaxTimeTextbox = nullptr;
    QPushButton* MemoriMaxDateButton = nullptr;
    QLineEdit* MemoriMinDateTextbox = nullptr;
    QLineEdit* MemoriMinTimeTextbox = nullptr;
    QPushButton* MemoriMinDateButton = nullptr;
    QLineEdit* MemoriPitchDayTextbox = nullptr;
    QLineEdit* MemoriPitchTimeTextbox = nullptr;
    QLineEdit* MemoriSubPitchDayTextbox = nullptr;
    QLineEdit* MemoriSubPitchTimeTextbox = nullptr;
    std::array<QLabel*, 6> LabelTime{};
    std::array<QRadioButton*, 4> MemoriStyleOption{};
    std::array<QRadioButton*, 4> SubMemoriStyleOption{};
    std::array<QRadioButton*, 3> MemoriFontPosOption{};
    QPushButton* MeFontFormatButton = nullptr;
    std::array<QGroupBox*, 3> MemoriLineFrame{}; // 0 "目盛線" (rows 0 and 1), 2 "区切り線"
    std::array<QCheckBox*, 3> MemoriLineVisibleCheckBox{};
    std::array<QComboBox*, 3> MemoriLineColorImageCombo{};
    std::array<QComboBox*, 3> MemoriLineStyleImageCombo{};
    std::array<QLabel*, 3> LabelCL{};
    std::array<QLabel*, 3> LabelLN{};
    class MonthLineOption* MonthLineOption1 = nullptr;

private:
    QLineEdit*& ValueBox(int16_t frame, int16_t item);
    // Element 0 is the date (or day count) box of a failure-time row, 1 its time box.
    QLineEdit*& TimeRowBox(int16_t item, int part);
    QCheckBox* AutoCheck(int16_t frame, int16_t item) const;
    void LoadGraphFrame(int16_t frame, int16_t series);
    void StepMarkSize(int16_t frame, bool up);
    void ShowTimeEnd(int16_t item);
    void ShowTimeSpan(int16_t item);
    // Selects the tab "全体".
    void ShowWholePage();
    void Warn(const QString& text);
    // The leave checks of the scale boxes: false after a refusal.
    bool MemoriValueBox_LostFocus(int16_t frame, int16_t item);
    bool MemoriTimeEndBox_LostFocus(int16_t item, int part);
    bool MemoriTimeSpanBox_LostFocus(int16_t item, int part);
    void WireGraphStyleEvents();
    QButtonGroup* kessokuGroup_ = nullptr;

public:

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pages and their controls (CollapseCtlFormLayout.cpp).
    void BuildLayout();
    QWidget* BuildDataPage();
    QGroupBox* BuildMethodFrame();
    QGroupBox* BuildTargetDataFrame();
    QGroupBox* BuildConditionFrame();
    QGroupBox* BuildResultFrame();
    void WireEvents();

    // The layout that follows the method.
    void ArrangeForMethod();
    void FillInstrumentList();
    void ShowUnitLabels();
    // The instrument of a kind (5 or 6) by name, loaded when it is kept on
    // demand: its table index and input interval; -1 and 0 (day) when it is
    // not found.
    static int32_t LookUpInstrument(int16_t kind, const QString& name, int16_t& interval);
    // Recomputes the prediction on the working copy and refills the controls.
    void Recalculate();
    // The check and print buttons' common start: false when there is no
    // start time to calculate from.
    bool RecalculateForCommand();

    CFigCollapse* figure_ = nullptr;
    FieldLeaveChecks* leaveChecks_ = nullptr;
    QButtonGroup* calcTypeGroup_ = nullptr;
    QButtonGroup* dataTypeGroup_ = nullptr;
};
