#pragma once

#include "analysis/drainage/CInclinoTermGraphDrawer.h"
#include "analysis/drainage/CWaterExclusionGraphDrawer.h"
#include "analysis/drainage/IWaterExclusionHost.h"
#include "analysis/drainage/WaterExclusionSettings.h"
#include "common/forms/QvFocusManager.h"
#include "common/forms/QvTextboxDecorator.h"
#include "document/CDateValueInfo.h"
#include "document/CDblValueInfo.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CFigWaterExclusion;
class CWaterExclusionCalc;
class MonthLineOption;
class PlotPictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTextBrowser;
class QvEventHandler;
class SpreadGrid;
struct TrialTally;
class QvKeyDownEventHandler;

// The groups in which the dialog writes its working figure into its controls.
enum DialogGroup : int32_t {
    GroupAll = 0,
    GroupRainData = 1,
    GroupEffectRainData = 2,
    GroupAlphaTrial = 4,
    GroupNTrial = 5,
    GroupEffectRainSource = 6,
    GroupWaterData = 7,
    GroupExpandData = 8,
    GroupStratumData = 10,
    GroupAnalysisPeriods = 11,
    GroupFluctuationKind = 12,
    // Graph style.
    GroupGraphTitle = 13,
    GroupEffectRainLine = 14,
    GroupThresholdRainLine = 15,
    GroupMonthLines = 16,
    GroupScaleLines = 17,
};

// "しきい実効雨量グラフの詳細設定": the settings dialog of the threshold
// effective-rainfall figure. Every control edits a working copy of the
// figure; only OK writes it back, so Cancel or the close box leave the
// figure as it was. The pages are built one area to a file.
class WaterExclusionForm : public QDialog {
    Q_OBJECT
public:
    explicit WaterExclusionForm(QWidget* parent = nullptr);
    ~WaterExclusionForm() override;

    // Opens the dialog modally on the figure; true when it was closed with
    // OK (the figure then holds the edited settings). Once per instance.
    bool ShowInDirect(CFigWaterExclusion& FigOrg);
    // ShowInDirect's opening alone, without showing the dialog.
    void Load(CFigWaterExclusion& FigOrg);

    // Idle or a calculation running: while running only the stop button acts
    // and the dialog cannot be closed.
    void SetRunningState(bool running);
    bool IsRunning() const { return running_; }
    // Shows analysis pane 0..3 and hides the others.
    void ShowAnalyzeStage(int32_t index);

    // Writes one group of the working copy (all for GroupAll) into the
    // controls; while the dialog is busy only a forced refresh runs.
    void RefreshInputState(int32_t group, bool force);
    // Enables the pane of the effective-rainfall source (1 trials, 0 prepared).
    void ApplyEffectRainSource(int32_t source);

    const CFigWaterExclusion& WorkFigure() const;
    // The calculation holding the trial results; null before a run or a
    // figure's kept results.
    const CWaterExclusionCalc* Calculation() const { return calc_.get(); }
    bool IsBusy = false;
    bool BeforeGraphEmpty = true;
    bool AfterGraphEmpty = true;
    int32_t AdoptedTrialRow = -1;

    // The remembered periods of the period bar, in the order the bar takes them.
    enum TermIndex { RainBegin, RainEnd, DeltaBegin, DeltaEnd, BeforeBegin, BeforeEnd, AfterBegin, AfterEnd };
    double Term(TermIndex index) const { return terms_[index]; }
    const CInclinoTermGraphDrawer& TermDrawer() const { return termDrawer_; }
    const PlotPictureBox& TermGraph() const { return *termGraph_; }

    // The input rule of a value or date box by its object name.
    const CDblValueInfo& DblRule(const QString& name) const;
    const CDateValueInfo& DateRule(const QString& name) const;
    const QvFocusManager& FocusOrder() const { return *focusManager_; }

    // KS test of the adopted case: the page for the chosen level and the
    // working figure's adopted case; the run empties it.
    void ShowKsTestResult();
    void ShowKsTestResult(int16_t levelIndex, int32_t alphaIndex, int32_t nIndex);
    void ClearKsTestResult();

    void done(int result) override;
    void reject() override;

    // Trial results, the adopted case and the frequency tables.
    // Fills the trial grid from the calculation and shows the adopted case.
    void ShowTrialResults();
    // Drops the calculation's results: empty grids and graphs, no adopted case.
    void ClearTrialResults();
    // The shown frequency grid and its label for one trial and period.
    void ShowFrequencyTable(bool isBefore, int32_t alphaIndex, int32_t nIndex);
    // Header texts of the result grids, and the frequency grid of the kind.
    void SetGridHeaders();
    // Columns 7 and 8 of a trial row; -1 and -1 when either cannot be read.
    void GetTrialRowKeys(int32_t row, int32_t& alphaIndex, int32_t& nIndex) const;
    void DrawCumulativeGraphs(int32_t alphaIndex, int32_t nIndex);
    bool HasKeptTrialInfo() const;
    int32_t SortKeyAlphaIndex = 0;
    int32_t SortKeyNIndex = 0;
    const CWaterExclusionGraphDrawer& BeforeGraphDrawer() const { return beforeGraphDrawer_; }
    const CWaterExclusionGraphDrawer& AfterGraphDrawer() const { return afterGraphDrawer_; }
    // Rain data choice and graph style: a (re)chosen rain list (1 the trials'
    // rain, any other the prepared series) stores its gauge and value range;
    // the style controls load from the working copy (GroupAll or 13 to 17);
    // the automatic scale follows the range and the automatic flags.
    void ApplyRainDataChoice(int32_t listFlag);
    void LoadGraphStyle(int32_t group, bool force);
    void RefreshAutoScale();

    // Analysis periods.
    // Rewrites the problem list from the four period boxes' texts.
    void ShowPeriodProblems();

    // Trial settings and the calculation run.
    // The progress bar that the calculation sets.
    QProgressBar* PCTRLJobStateProgress() const { return pbrJobState; }
    // The checks before a run, in order; false after the warning of the first
    // that fails. calcClass is the effective-rainfall source.
    bool CheckCalcInputs(int32_t calcClass);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CFigWaterExclusion& Work();

    // The pages and their controls (WaterExclusionFormLayout.cpp).
    void BuildLayout();
    QWidget* BuildDataPage();
    QGroupBox* BuildThresholdCalcClassFrame();
    QGroupBox* BuildWaterFluctuationFrame();
    QGroupBox* BuildGroundFluctuationFrame();
    QGroupBox* BuildEffectRainFrame();
    QWidget* BuildAnalysisPanes();
    QWidget* BuildCalcButtonPane();
    QWidget* BuildGraphPage();
    QWidget* BuildExplanationPage();
    void WireEvents();

    // Control set-up and input rules (WaterExclusionFormSetup.cpp).
    void InitInputRules();
    void BuildDialogControls();
    QvTextboxDecorator* RegisterInputBox(QLineEdit* box);
    void FillDailyRainList(QComboBox& list);

    // Each line group's colour and line-type lists with the working copy's
    // fields behind them.
    struct LineStyleGroup {
        QComboBox* colour;
        QComboBox* lineType;
        int16_t* colourField;
        int16_t* thickField;
        int16_t* patternField;
    };
    std::array<LineStyleGroup, 4> LineStyleGroups();

    // Data selection and the input-state refresh (WaterExclusionFormData.cpp).
    void RunGroup(int32_t group);
    void RefreshEffectRainSource();
    void RefreshRainData(bool prepared);
    void RefreshTrialRange(bool alpha);
    void RefreshFluctuationKind();
    void RefreshWaterData();
    void RefreshExpandData();
    void RefreshStratumData();
    void RefreshAnalysisPeriods();
    void ShowDataTerm(QLabel& label, double first, double last) const;
    // Keeps a data set's period when its source gives dates.
    void RememberTerm(TermIndex begin, double first, double last);
    void DrawTermGraph();

    // The frame's handlers (WaterExclusionForm.cpp).
    void tabDataState_Click(int position);
    void tabAnalyzeStage_Click(int position);
    void cmdOKButton_Click();
    void cmdCANCELButton_Click();
    void cmdHELPButton_Click();
    void mTextBoxGotFocusEventHandler_NotifyEvent(QWidget* sender);
    void mTextBoxKeyDownEventHander_NotifyKeyPress(QWidget* sender, int keyCode, Qt::KeyboardModifiers shift);

    // The data handlers (WaterExclusionFormData.cpp).
    void optEffectRainCalcClass_Click(int index);
    void cmbRainDataName_Click();
    void cmbEffectRainDataName_Click();
    void HasIncudedTodayCheckbox_Click();
    void cmbWaterDataName_Click();
    void cmbGroundFluctuationDataName_Click();
    void cmbStratumDepth_Click();
    void cmbInclinoDepth_Click();

    // Trial results, the adopted case and the frequency tables
    // (WaterExclusionFormTrials.cpp, WaterExclusionFormFrequency.cpp).
    void BuildTrialResultPanes();
    void BuildFrequencyPane();
    void WireTrialEvents();
    // The kept adopted case of an opened figure shown again.
    void ShowKeptTrialResults();
    QLabel* MakeFrameTitle(int index, const QString& text);
    void CopyOnTitleClick(int index, QLabel& title);
    void lblFrameTitle_Click(int index);
    void sprTrialResult_EnterCell(int32_t col, int32_t row);
    void sprTrialResult_BeforeUserSort();
    void sprTrialResult_AfterUserSort();
    void AdoptTrialRow(int32_t row);
    void ShowAdoptedCase();
    void SetTrialRowColor(int32_t row, const QColor& colour);
    void SetTrialCellColor(SpreadGrid& grid, int32_t col, int32_t row, const QColor& colour);
    void ShowNoAdoptedCase();
    void optDayClass_Click(int index);
    void ScrollToLargestDifference(bool isGround, bool isBefore, int32_t alphaIndex, int32_t nIndex);
    void picGraphAreaBefore_Paint();
    void picGraphAreaAfter_Paint();
    void ShowGraphPicture(bool isBefore);
    // What the results on show were calculated from (periods, source,
    // threshold), not what the boxes hold now: kept when they are shown.
    const WaterExclusionSettings& RunSettings() const { return runSettings_; }
    void KeepRunSettings();
    // KS test of the adopted case (WaterExclusionFormKsTest.cpp).
    void BuildKsTestPane();
    void WireKsTestEvents();
    // Opening on kept results: the figure's level, then the page.
    void RestoreKsTestResult();
    // Fills the period's row of the result table and answers its text;
    // `significant` when D passes the critical value of the level.
    QString EvaluateKsPeriod(bool isBefore, const TrialTally& list, int16_t levelIndex, bool& significant);
    void cmbSignificanceLevel_Click();
    void cmdShowKsApproveHelp_Click();
    void cmdShowSignificanceLevelHelp_Click();

    // Analysis periods (WaterExclusionFormPeriods.cpp).
    void BuildPeriodsPane();
    void WirePeriodEvents();
    std::array<QLineEdit*, 4> PeriodBoxes() const;
    double& PeriodDay(size_t index);
    void PeriodBox_LostFocus(size_t index);
    void PeriodButton_Click(size_t index);
    void cmdAutoTermSet_Click();
    // The first and last day of the chosen rain data (trials: the rain list,
    // else the prepared list) and of the chosen displacement data; false when
    // none is chosen or it holds no dated reading.
    bool ChosenRainTerm(bool trials, double& first, double& last) const;
    bool ChosenDisplacementTerm(double& first, double& last) const;

    // Trial settings and the calculation run (WaterExclusionFormRun.cpp).
    void BuildRunControls();
    void WireRunEvents();
    void ValueBox_LostFocus(QLineEdit* box);
    void optThresholdRainCalcOption_Click(int index);
    void optCalcWaterDiffClass_Click(int index);
    void optExpandCalcClass_Click(int index);
    void cmdSelectFluctuationDefault_Click();
    void cmdRecessionCoeff_Click();
    void cmdCalcStart_Click();
    void cmdCalcStop_Click();
    // The steps of one run on calc_; false when a step failed or was stopped.
    bool RunSteps();
    void ShowStepFailure();
    // The inputs a run hands the calculation: the working copy's, with a
    // single trial when the effective rainfall is prepared.
    WaterExclusionSettings SettingsForNextRun() const;
    // Drops the trial results once an input differs from those of their run.
    void NoteRunInputChange();
    bool FailCheck(const QString& text, QLineEdit* focus = nullptr);

    CFigWaterExclusion* figure_ = nullptr;
    std::unique_ptr<CFigWaterExclusion> work_;
    // A kept result's calculation and the settings it reads from.
    std::unique_ptr<CWaterExclusionCalc> calc_;
    WaterExclusionSettings calcSettings_;
    bool dialogResult_ = false;
    bool running_ = false;

    std::array<double, 8> terms_{};
    QHash<QString, CDblValueInfo> dblRules_;
    QHash<QString, CDateValueInfo> dateRules_;
    CInclinoTermGraphDrawer termDrawer_;
    CWaterExclusionGraphDrawer beforeGraphDrawer_;
    CWaterExclusionGraphDrawer afterGraphDrawer_;
    std::unique_ptr<PlotPictureBox> termGraph_;
    std::unique_ptr<PlotPictureBox> graphAreaBefore_;
    std::unique_ptr<PlotPictureBox> graphAreaAfter_;

    std::unique_ptr<QvFocusManager> focusManager_;
    std::shared_ptr<QvEventHandler> mTextBoxGotFocusEventHandler;
    std::shared_ptr<QvKeyDownEventHandler> mTextBoxKeyDownEventHander;
    std::vector<QvTextboxDecorator*> decorators_;

    // Frame.
    QTabBar* tabDataState = nullptr;
    std::array<QWidget*, 3> TabItemPictureBox{};
    QTabBar* tabAnalyzeStage = nullptr;
    std::array<QWidget*, 4> analysisPanes_{};
    QWidget* picAnalysisTime = nullptr;
    QWidget* picTrialResult = nullptr;
    QWidget* picDisplacementFrequencyTable = nullptr;
    QWidget* picKsTestResultTable = nullptr;
    QPushButton* cmdOKButton = nullptr;
    QPushButton* cmdCANCELButton = nullptr;
    QPushButton* cmdHELPButton = nullptr;

    // Threshold calculation method and displacement kind.
    QGroupBox* fraThresholdCalcClass = nullptr;
    std::array<QRadioButton*, 3> optThresholdRainCalcOption{};
    QGroupBox* fraCalcDisplacementClass = nullptr;
    std::array<QRadioButton*, 2> optCalcWaterDiffClass{};

    // Water-level data.
    QGroupBox* fraWaterFluctuationFrame = nullptr;
    QComboBox* cmbWaterDataName = nullptr;
    QLabel* WaterDataTermLabel = nullptr;
    QLineEdit* txtWaterFluctuation = nullptr;

    // Ground data: extensometer, multi-layer and inclinometer threshold groups.
    QGroupBox* fraGroundFluctuationFrame = nullptr;
    QLabel* GroundFluctuationDataNameLabel = nullptr;
    QComboBox* cmbGroundFluctuationDataName = nullptr;
    QLabel* GroundFluctuationDataTermLabel = nullptr;
    QWidget* groundThresholdStack_ = nullptr;
    QGroupBox* ExpandFluctuationFrame = nullptr;
    std::array<QRadioButton*, 2> optExpandCalcClass{};
    QLineEdit* txtExpandFluctuation = nullptr;
    QGroupBox* StratumFluctuationFrame = nullptr;
    QComboBox* cmbStratumDepth = nullptr;
    QLineEdit* txtStratumFluctuation = nullptr;
    QGroupBox* InclinoFluctuationFrame = nullptr;
    QComboBox* cmbInclinoDepth = nullptr;
    QLineEdit* txtInclinoFluctuation = nullptr;

    // Effective rainfall.
    QGroupBox* fraEffectRain = nullptr;
    std::array<QRadioButton*, 2> optEffectRainCalcClass{};
    QWidget* picTrialEffectRainData = nullptr;
    QComboBox* cmbRainDataName = nullptr;
    QLabel* RainDataTermLabel = nullptr;
    QLineEdit* txtAlphaBegin = nullptr;
    QLineEdit* txtAlphaEnd = nullptr;
    QLineEdit* txtAlphaInc = nullptr;
    QLineEdit* txtNBegin = nullptr;
    QLineEdit* txtNEnd = nullptr;
    QLineEdit* txtNInc = nullptr;
    QCheckBox* HasIncudedTodayCheckbox = nullptr;
    QWidget* picUseEffectRainData = nullptr;
    QComboBox* cmbEffectRainDataName = nullptr;
    QLabel* EffectRainDataTermLabel = nullptr;

    // Analysis periods pane: the period boxes and the period bar.
    QLineEdit* txtBeginDateInBeforeExec = nullptr;
    QLineEdit* txtEndDateInBeforeExec = nullptr;
    QLineEdit* txtBeginDateInAfterExec = nullptr;
    QLineEdit* txtEndDateInAfterExec = nullptr;
    QLabel* picTermGraph = nullptr;

    // Calculation buttons below the data page.
    QWidget* picCalcButton = nullptr;
    QPushButton* cmdCalcStart = nullptr;
    QPushButton* cmdCalcStop = nullptr;
    QProgressBar* pbrJobState = nullptr;
    QLabel* lblJobState = nullptr;

    // Graph settings page: the line groups and month lines that OK reads.
    QComboBox* icmbEffectiveRainColor = nullptr;
    QComboBox* icmbEffectiveRainLineType = nullptr;
    QComboBox* icmbThresholdRainColor = nullptr;
    QComboBox* icmbThresholdRainLineType = nullptr;
    QComboBox* icmbScaleLineColor = nullptr;
    QComboBox* icmbScaleLineType = nullptr;
    QComboBox* icmbMonthLineColor = nullptr;
    QComboBox* icmbMonthLineType = nullptr;
    MonthLineOption* MonthLineOption1 = nullptr;

    // Explanation page.
    QTextBrowser* wbrDetailInfo = nullptr;

    // Trial results, the adopted case and the frequency tables.
    SpreadGrid* sprTrialResult = nullptr;
    SpreadGrid* sprWaterLvDisplacement = nullptr;
    SpreadGrid* sprGroundDisplacement = nullptr;
    std::array<QLabel*, 4> lblFrameTitle{};
    QLabel* lblTrialSelectedAlpha = nullptr;
    QLabel* lblTrialSelectedN = nullptr;
    QLabel* lblTrialSelectedBeforeRain = nullptr;
    QLabel* lblTrialSelectedAfterRain = nullptr;
    QLabel* picGraphAreaBefore = nullptr;
    QLabel* picGraphAreaAfter = nullptr;
    QPushButton* cmdDokenManualLink = nullptr;
    std::array<QRadioButton*, 2> optDayClass{};
    QLabel* lblExecEffectRainResult = nullptr;
    // The explanation buttons of the displacement threshold (water and
    // ground frames) and of the periods.
    std::array<QPushButton*, 2> cmdShowChangeQuantityHelp{};
    QPushButton* cmdShowDataTermHelp = nullptr;
    // True while the trial grid is filled: its cells adopt nothing meanwhile.
    bool fillingTrials_ = false;
    WaterExclusionSettings runSettings_;
    // KS test pane.
    QLabel* lblKsFrameTitle = nullptr;
    QLabel* lblKsFrameHelp = nullptr;
    QGroupBox* fraSignificanceLevel = nullptr;
    QLabel* Label17 = nullptr;
    QComboBox* cmbSignificanceLevel = nullptr;
    QPushButton* cmdShowSignificanceLevelHelp = nullptr;
    QPushButton* cmdShowKsApproveHelp = nullptr;
    SpreadGrid* sprKsTestResultHeader = nullptr;
    SpreadGrid* sprKsTestResult = nullptr;
    std::array<QLabel*, 2> lblKsClassTitle{};
    QLabel* lblKsTestResultBefore = nullptr;
    QLabel* lblKsTestResultAfter = nullptr;
    QLabel* lblKsResultBeforeStat = nullptr;
    QLabel* lblKsResultAfterStat = nullptr;
    // Rain data choice and graph style (WaterExclusionFormRainRange.cpp,
    // WaterExclusionFormGraph.cpp).
    int32_t LoadRainValueRange(const QComboBox& list);
    void EnableScaleGroup(bool enable);
    void LoadLineGroup(size_t index);
    void WireGraphStyleEvents();
    void ShowScaleBoxes();
    void ScaleBox_LostFocus(QWidget* sender);
    void chkScaleLine_Click();
    void chkMonthLine_Click();
    void AutoScaleCheck_Click(QCheckBox* box);
    // True once the chosen rain gauge's readings gave a value range.
    bool rainRangeKnown_ = false;
    QLineEdit* txtGraphTitle = nullptr;
    QPushButton* cmdTitleFormat = nullptr;
    QGroupBox* fraThresholdRain = nullptr;
    QGroupBox* fraEffectiveRain = nullptr;
    QGroupBox* FrameCalcMemori = nullptr;
    QCheckBox* chkMaxValue = nullptr;
    QCheckBox* chkMinValue = nullptr;
    QCheckBox* chkScaleDistance = nullptr;
    QCheckBox* chkSupportScaleDistance = nullptr;
    QLineEdit* txtMaxValue = nullptr;
    QLineEdit* txtMinValue = nullptr;
    QLineEdit* txtScaleInterval = nullptr;
    QLineEdit* txtSupportScaleInterval = nullptr;
    QLabel* lblMaxValueUnit = nullptr;
    QLabel* lblMinValueUnit = nullptr;
    QLabel* lblScaleIntervalUnit = nullptr;
    QLabel* lblSupportScaleIntervalUnit = nullptr;
    QPushButton* cmdScaleNumberFormat = nullptr;
    std::array<QRadioButton*, 4> optScale{};
    std::array<QRadioButton*, 4> optSupportScale{};
    std::array<QRadioButton*, 3> optScaleNumber{};
    QCheckBox* chkScaleLine = nullptr;
    QLabel* lblScaleLineColorTitle = nullptr;
    QLabel* lblScaleLineTypeTitle = nullptr;
    QCheckBox* chkMonthLine = nullptr;
    QLabel* lblMonthLineColorTitle = nullptr;
    QLabel* lblMonthLineTypeTitle = nullptr;
    // The scale boxes' lost-focus watchers; they go before the boxes.
    std::shared_ptr<QvEventHandler> scaleBoxLostFocus_;
    std::vector<std::unique_ptr<QvTextboxDecorator>> scaleBoxDecorators_;

    // Analysis periods: the calendar buttons, the simple setting, the problem
    // list. The key and focus watch goes before the boxes it watches.
    std::array<QPushButton*, 4> periodButtons_{};
    QPushButton* cmdAutoTermSet = nullptr;
    QLabel* lblValidateStateBegin = nullptr;
    std::unique_ptr<QObject> periodBoxWatch_;

    // Trial settings and the calculation run: the chooser buttons of the four
    // threshold panels, the recession scan beside the trial ranges, the
    // window that the calculation reports to and the watch of the value boxes.
    std::array<QPushButton*, 4> cmdSelectFluctuationDefault{};
    QPushButton* cmdRecessionCoeff = nullptr;
    std::shared_ptr<IWaterExclusionHost> runHost_;
    bool runWarned_ = false;
    std::unique_ptr<QObject> valueBoxWatch_;
};
