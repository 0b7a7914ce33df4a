#pragma once

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/scan/CalcRecessionCoeffScan.h"
#include "common/forms/QvFocusManager.h"
#include "common/forms/QvTextboxDecorator.h"
#include "document/CDblValueInfo.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QvEventHandler;
class QvKeyDownEventHandler;
class SpreadGrid;

// "相関関係より 逓減係数 と 累積日数 を求める": finds for the judgement's rain
// gauge the decay coefficient α and the accumulated days n of the effective
// rainfall that correlate best with one daily water level. Every pattern is
// one regression; OK hands the best pattern's α and n back. While a scan runs
// only its stop button acts: the window cannot close or start another scan
// under it.
class CalcRecessionCoeffForm : public QDialog {
    Q_OBJECT
public:
    explicit CalcRecessionCoeffForm(QWidget* parent = nullptr);
    ~CalcRecessionCoeffForm() override;

    // Loads the dialog for the rain gauge and shows it modally; true when it
    // was closed with OK (ResultAlpha and ResultN then hold the best pattern).
    bool ShowForm(const QString& RainDataName, double rainBeginDate, double rainEndDate,
                  bool aHasIncludedTodayRainValue);
    // ShowForm's loading alone: the arguments kept and the controls filled.
    void Load(const QString& RainDataName, double rainBeginDate, double rainEndDate, bool aHasIncludedTodayRainValue);

    bool Scanning() const { return scanning_; }

    // α and n of the best pattern of the scans so far.
    double ResultAlpha = MissingValue;
    int16_t ResultN = MissingInt16;

    void done(int result) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The result grid's colours.
    static inline const QColor StartColour{128, 255, 128};
    static inline const QColor StopColour{255, 128, 128};

    class ScanView;

    void BuildLayout();
    QGroupBox* BuildRainFrame();
    QGroupBox* BuildWaterFrame();
    QGroupBox* BuildSamplingFrame();
    QGroupBox* BuildFormulaFrame();
    QGroupBox* BuildRangeFrame();
    QGroupBox* BuildCalcFrame();
    QGroupBox* BuildBestFrame();
    void WireEvents();

    void InitValues();
    void SetupControls();
    void DecorateTextBox(QLineEdit* box);
    bool CheckScanInput();
    void PrepareScanData();
    void RunScan();
    void ShowBestResult();
    void ListDailyWaterGauges();
    void ShowRangeBoxes();

    void OKButton_Click();
    void CANCELButton_Click();
    void StartButton_Click();
    void StopButton_Click();
    void WaterDataNameComboBox_Click();
    void WaterAnalysisDateButton_Click(bool begin);
    void RangeBox_LostFocus(QWidget* sender);
    void mTextBoxGotFocusEventHandler_NotifyEvent(QWidget* sender);
    void mTextBoxKeyDownEventHander_NotifyKeyPress(QWidget* sender, int keyCode, Qt::KeyboardModifiers shift);
    // The settings, the closing buttons and the start button off while a scan
    // runs; the stop button on.
    void SetScanning(bool on);
    static void PaintButton(QPushButton* button, const QColor& colour);
    // The heads of the result columns, one delay column per value, and their widths.
    static void SetupResultColumns(SpreadGrid& grid, const std::vector<double>& delays);

    // The box's range value (one of the six) and its rule.
    double& RangeValue(const QLineEdit* box);

    // Arguments of ShowForm.
    QString RainDataName;
    double rainBeginDate = NoDate;
    double rainEndDate = NoDate;
    bool aHasIncludedTodayRainValue = false;
    bool resultOK_ = false;

    RecessionScanChoices choices_;
    bool stopRequested_ = false;
    bool scanning_ = false;
    // The objects of the last scan; made anew at every start.
    std::unique_ptr<CDataARW> settingsData_;
    std::unique_ptr<CDataARW> bestData_;
    QHash<QString, CDblValueInfo> valueRules_;
    std::unique_ptr<QvFocusManager> focusManager_;
    std::shared_ptr<QvEventHandler> gotFocusHandler_;
    std::shared_ptr<QvEventHandler> lostFocusHandler_;
    std::shared_ptr<QvKeyDownEventHandler> keyDownHandler_;
    std::vector<QvTextboxDecorator*> decorators_;

    QLabel* RainDataNameLabel = nullptr;
    QLabel* RainDataAnalysisTermLabel = nullptr;
    QComboBox* WaterDataNameComboBox = nullptr;
    QLabel* WaterDataTermLabel = nullptr;
    QLabel* WaterAnalysisBeginDateLabel = nullptr;
    QLabel* WaterAnalysisEndDateLabel = nullptr;
    QPushButton* WaterAnalysisBeginDateButton = nullptr;
    QPushButton* WaterAnalysisEndDateButton = nullptr;
    QGroupBox* FrameWaterSampling = nullptr;
    std::array<QRadioButton*, 4> OptionWaterSampling{};
    QGroupBox* FrameFormulaChoice = nullptr;
    std::array<QRadioButton*, 3> OptionFormulaChoice{};
    QGroupBox* FrameJikkoSetting = nullptr;
    QLineEdit* AlphaBeginTextbox = nullptr;
    QLineEdit* AlphaEndTextbox = nullptr;
    QLineEdit* AlphaIncTextbox = nullptr;
    QLineEdit* NBeginTextbox = nullptr;
    QLineEdit* NEndTextbox = nullptr;
    QLineEdit* NIncTextbox = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QLabel* LabelMaxCorrelation = nullptr;
    QLabel* AlphaAtMaxCorrelationLabel = nullptr;
    QLabel* NAtMaxCorrelationLabel = nullptr;
    QLabel* LabelPatternCount = nullptr;
    SpreadGrid* SpreadResults = nullptr;
    QProgressBar* ProgressBarCalc = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QGroupBox* FrameRain = nullptr;
    QGroupBox* FrameWater = nullptr;
};
