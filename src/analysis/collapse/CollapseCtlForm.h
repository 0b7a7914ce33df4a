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

    // Fills every control from the working copy; never changes the copy.
    void LoadFields();
    // Empties the two result boxes.
    void ClearResults();

    std::unique_ptr<CFigCollapse> WorkFig;
    // True from the opening to the end of the first fill.
    bool IsLoading = false;
    int32_t DlgResult = ResultNone;
    // The working gap rule (0 join across a missing reading, 1 break the line),
    // written into the copy just before it goes back into the figure.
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
    void BuildGraphFrames(QWidget* host);
    void BuildWholePage(QWidget* page);
    void LoadStyleAndScaleFields();
    void ApplyMethodToStyleAndScale();
    bool CheckScalesForOk();
    void WireStyleAndScaleEvents();
    // The smallest and largest values of the copy's series on each scale;
    // computed when the dialog loads and after every recalculation.
    void CalcDataRanges();

protected:
    void closeEvent(QCloseEvent* event) override;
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
    // The instrument's input interval, 0 (day) when it is not found.
    int16_t InstrumentInterval() const;
    // Recomputes the prediction on the working copy and refills the controls.
    void Recalculate();
    // The check and print buttons' common start: false when there is no
    // start time to calculate from.
    bool RecalculateForCommand();

    // The sheet dialog of the calculation, opened on the working copy.
    static bool OpenCollapseCalcSheet(QWidget* parent, CFigCollapse& figure);

    CFigCollapse* figure_ = nullptr;
    FieldLeaveChecks* leaveChecks_ = nullptr;
    QButtonGroup* calcTypeGroup_ = nullptr;
    QButtonGroup* dataTypeGroup_ = nullptr;
};
