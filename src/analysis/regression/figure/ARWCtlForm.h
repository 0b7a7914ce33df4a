#pragma once

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/figure/ARWCtlDisplaySettings.h"

#include <QDialog>

#include <array>
#include <cstdint>

class ARWCtlOverallPage;
class CFigCorrelation;
class FieldLeaveChecks;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class SpreadGrid;

// The settings dialog of one regression figure: series, instruments, periods,
// sampling, formula, negative-value rules and the curves' styles on the page
// "データ", the scale and lines on "全体". The dialog edits a copy of the
// figure's regression and of its display settings, can run the regression on
// the copy and open the scan, the predicted values and the batch of all
// regressions; the figure changes only on OK.
class ARWCtlForm : public QDialog {
    Q_OBJECT
public:
    explicit ARWCtlForm(QWidget* parent = nullptr);
    ~ARWCtlForm() override;

    // Opens the dialog modally on the figure; true when it closed by OK and the
    // figure took the settings, false with the figure untouched.
    bool ShowInDirect(CFigCorrelation& figure);

    // The mirrored members into SettingCorrelationData, and back.
    void ApplytoARWsystem();
    void ReceivefromARWsystem();

    // The working regression; the scan and the estimate window work on it
    // during their modal run.
    CDataARW SettingCorrelationData;

    // The text of 条件走査 while no scan is built.
    static inline const QString ScanUnavailableText = QStringLiteral("条件走査はまだ利用できません。");
    static inline const QString NoDataForAllText = QStringLiteral("対象となるデータが登録されていません。");
    static constexpr int32_t HelpTopic = 80201;

    // The mirrored members of a regression, in the order they are written.
    static void CopyMirrored(const CDataARW& from, CDataARW& to);

private:
    // ---- building (ARWCtlFormLayout.cpp) ----
    void BuildDataPage(QWidget* page);
    QGroupBox* BuildSpanFrame();
    QGroupBox* BuildBaseFrame();
    QGroupBox* BuildTargetFrame();
    QGroupBox* BuildCalcFrame();
    QGroupBox* BuildResultGraphFrame();
    void ConnectDataPage();

    // ---- flow (ARWCtlForm.cpp) ----
    void FillControls();
    void OkClicked();
    void ShowSettingControls();
    void ShowCalcResult();
    void ShowPeriodLabels();
    void ShowDataTerms(bool reset);
    QString FormatPeriodDate(double date) const;
    bool CheckSettings(bool show);
    void RunCalculation();
    void ScanClicked();
    void EstimateClicked();
    void ViewAllCorrelationClicked();
    void PeriodClicked(bool sampling, int side);
    void FontClicked(CFontParam& font, bool direction, bool colour);
    void ShowWarning(const QString& text);

    // ---- data-page reactions (ARWCtlFormReactions.cpp) ----
    void SpanClicked(int16_t span);
    void BaseRainClicked();
    void BaseEtcClicked();
    void BaseKindChanged(int entry);
    void TargetKindChanged(int entry);
    void SelectLastBase();
    void SelectLastTarget();
    void BaseDataChanged();
    void TargetDataChanged();
    void TiltBaseChanged(int entry);
    void TiltTargetChanged(int entry);
    void NegativeClicked(int16_t rule);
    void ResultGraphClicked(size_t slot);
    void OnInstrumentChanged();

    // ---- rules of the inputs (ARWCtlFormRules.cpp) ----
public:
    // The instrument of the kind in its store, -1 when there is none, the
    // kind is not a regression kind or its file cannot be read.
    static int32_t FindInstrumentIndex(const QString& name, int16_t kind);
    // The first and last reading of the instrument; NoDate for index -1.
    static void GetInstrumentDataTerm(int16_t kind, int32_t index, double& first, double& last);

private:
    void FillInstrumentList(QComboBox& list, int16_t kind);
    void SelectInstrumentInList(const QString& name, QComboBox& list, int16_t kind);
    void UpdateKindControls();
    void UpdateEffectiveRainVisible();
    void UpdateWaterDelayVisible();
    void UpdateResultGraphEnabled(size_t slot);
    void ShowNumberBoxes();
    bool LeaveNumberBox(size_t box);
    void LeaveMarkSize();
    void StepMarkSize(double step);
    void ShowMarkSize();

    // The working values.
    CDataARW mirror_;
    ARWCtlDisplaySettings display_;
    bool loading_ = false;
    bool result_ = false;

    FieldLeaveChecks* checks_ = nullptr;
    ARWCtlOverallPage* overall_ = nullptr;

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 2> Picture1{};
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
    QPushButton* HELPButton = nullptr;

    std::array<QRadioButton*, 2> OptionSpan{};
    QRadioButton* OptionBaseRain = nullptr;
    QRadioButton* OptionBaseEtc = nullptr;
    QPushButton* CommandViewAllCorrelation = nullptr;
    QComboBox* ComboBaseKind = nullptr;
    QLabel* LabelRain = nullptr;
    QComboBox* ComboBaseData = nullptr;
    QComboBox* ComboTiltBaseOption = nullptr;
    std::array<SpreadGrid*, 2> SpreadSurveyTerm{};
    QGroupBox* FrameWaterSetting = nullptr;
    QLineEdit* TextWaterDelay = nullptr;
    QGroupBox* FrameJikkoSetting = nullptr;
    QLabel* LabelJ1 = nullptr;
    QLabel* LabelJ2 = nullptr;
    QLabel* LabelJ3 = nullptr;
    QLabel* LabelJ3Help = nullptr;
    QLineEdit* TextJ1 = nullptr;
    QLineEdit* TextJ2 = nullptr;
    QLineEdit* TextJ3 = nullptr;
    QCheckBox* CheckPracticalFormula = nullptr;
    QPushButton* CommandPracticalFormula = nullptr;

    QComboBox* ComboTargetKind = nullptr;
    QComboBox* ComboTargetData = nullptr;
    QComboBox* ComboTiltTargetOption = nullptr;
    std::array<QRadioButton*, 3> OptionNegative{};
    std::array<QLabel*, 2> LabelAnalyzeTermDate{};
    std::array<QPushButton*, 2> CommandAnalyzeTerm{};
    std::array<QRadioButton*, 2> OptionAnalyzeTarget{};
    std::array<QLabel*, 2> LabelSamplingTermDate{};
    std::array<QPushButton*, 2> CommandSamplingTerm{};

    std::array<QRadioButton*, 2> OptionFormulaChoice{};
    QPushButton* CommandCalcCorrelation = nullptr;
    QLabel* LabelCorrelationFormula = nullptr;
    QLineEdit* TextAnswer = nullptr;
    QLabel* LabelMessage = nullptr;
    QPushButton* CommandScanning = nullptr;
    QPushButton* CommandEstimate = nullptr;

    // Slots 0 (measured) and 2 (analysed); 1 and 3 stay empty here.
    std::array<QCheckBox*, 4> CheckResultGraphSet{};
    std::array<QComboBox*, 4> ExCombo1{};
    std::array<QComboBox*, 4> ExCombo2{};
    std::array<QComboBox*, 4> ExCombo4{};
    QLineEdit* TextMarkSize = nullptr;
    QToolButton* UpDownMarkSizeUp = nullptr;
    QToolButton* UpDownMarkSizeDown = nullptr;
    std::array<QRadioButton*, 2> OptionAnalyzeDraw{};
    QPushButton* CommandLegendFont = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
