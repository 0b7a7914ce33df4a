#pragma once

#include "analysis/regression/scan/ARWScanState.h"
#include "analysis/regression/scan/ARWScanView.h"

#include "common/forms/EventPump.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class CDataARW;
class FieldLeaveChecks;
class PreviewDlg;
class PrintDocument;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// "条件走査で回帰分析を行う": the condition scan of the regression settings
// dialog's regression. The user chooses the values to scan, runs and stops the
// scan, sees every r in the grid with the best one painted, and applies the
// best pattern to the caller's object (計算結果反映) or prints the report of
// the last scan. One instance at a time: the report's page builder reads the
// scan state of the instance that is loaded. While a scan or the report runs
// only the stop button acts.
class ARWScanForm final : public QDialog, private ARWScanView {
    Q_OBJECT
public:
    static inline const QString ReportTitle = QStringLiteral("回帰解析報告書");

    // Shows the built report; empty: the preview window, modally.
    static inline std::function<void(PreviewDlg& preview)> ShowPreview;

    explicit ARWScanForm(QWidget* parent = nullptr);
    ~ARWScanForm() override;

    // The instance loaded now; null when none is.
    static ARWScanForm* LoadedInstance();

    // Copies the caller's object into the scan settings and keeps the
    // reference (only OK writes it), then fills the controls.
    void PreparationScanForm(CDataARW& BaseARW);

    // After the dialog closed: −1 when OK applied a best pattern, else 0.
    int16_t ReturnCode() const { return returnCode_; }

    const ARWScanState& State() const { return state_; }

    // The regression report of the last complete scan from the page origin;
    // nothing without one. Moves the progress bar as it goes.
    void CorrelationReportInFormModule(PrintDocument& vs, int16_t& scleft, int16_t& sctop);

    QLabel* LabelAnalyzeSetting = nullptr;
    QLabel* LabelAnalyzeSampling = nullptr;
    QGroupBox* FrameAnalyzeTerm = nullptr;
    std::array<QLabel*, 2> LabelAnalyzeTermDate{};
    QGroupBox* FrameSamplingTerm = nullptr;
    std::array<QRadioButton*, 3> OptionAnalyzeTarget{};
    std::array<QLabel*, 2> LabelSamplingTermDate{};
    QGroupBox* FrameFormulaChoice = nullptr;
    std::array<QRadioButton*, 3> OptionFormulaChoice{};
    QGroupBox* FrameJikkoSetting = nullptr;
    std::array<QLineEdit*, 3> TextJ1{};
    std::array<QLineEdit*, 3> TextJ2{};
    std::array<QLineEdit*, 3> TextJ3{};
    QGroupBox* FrameWaterSetting = nullptr;
    std::array<QLineEdit*, 3> TextWaterDelay{};
    QGroupBox* FrameSampling = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> OptionSampling{};
    QLabel* LabelTiltTarget = nullptr;
    QComboBox* ComboTiltTarget = nullptr;
    QPushButton* CommandScanningStart = nullptr;
    QPushButton* CommandStop = nullptr;
    QGroupBox* FrameCorrelationMAX = nullptr;
    QLabel* LabelPatternCount = nullptr;
    QLabel* LabelMaxCorrelation = nullptr;
    QLineEdit* TextAnswer = nullptr;
    QLabel* LabelCorrelationFormula = nullptr;
    QLabel* LabelLegend = nullptr;
    SpreadGrid* SpreadResults = nullptr;
    QProgressBar* ProgressBarCalc = nullptr;
    QLabel* LabelMessage = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
    QPushButton* HELPButton = nullptr;
    QPushButton* CommandReport = nullptr;

public slots:
    // Closing while a scan or the report runs does nothing; otherwise 0.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The three range boxes of one row and the range they edit.
    struct RangeRow {
        std::array<QLineEdit*, 3>* boxes;
        ScanRange ARWScanState::*range;
        int16_t width;
        int16_t decimals;
    };

    void BuildControls();
    QGroupBox* BuildRangeFrame(const QString& name, const std::array<const char16_t*, 3>& labels,
                               const std::array<std::array<QLineEdit*, 3>*, 3>& rows, size_t count);
    void WireRangeBox(size_t row, int index);
    void FormLoad();
    void ShowAnalysisSettings();
    void ShowBestResult() override;
    void EnableSettings(bool enabled);
    void ShowRangeBoxes();
    bool LeaveRangeBox(size_t row, int index);
    void CountScanPatterns();
    void ScanningStartClicked();
    void ReportClicked();
    void OkClicked();

    // ARWScanView on the grid, the labels and the progress bar.
    void SetGridSize(int32_t cols, int32_t rows) override;
    void SetCellText(int32_t col, int32_t row, const QString& text) override;
    void ClearCells(int32_t col, int32_t row, int32_t col2, int32_t row2) override;
    void SetAllCellsBackColor(const QColor& colour) override;
    void SetCellBackColor(int32_t col, int32_t row, const QColor& colour) override;
    void SetActiveCell(int32_t col, int32_t row) override;
    void SetColumnHidden(int32_t col, bool hidden) override;
    void SetPatternLabel(const QString& text) override;
    void SetProgress(int value, bool visible) override;
    void ShowStopMessage(const QString& text) override;
    void ShowCalcFault(const QString& text) override;
    void LetEventsRun() override;

    ARWScanState state_;
    CDataARW* baseARW_ = nullptr;
    int16_t returnCode_ = 0;
    QString reportTarget_;
    FieldLeaveChecks* checks_ = nullptr;
    std::array<RangeRow, 4> rangeRows_{};
    std::array<QWidget*, 2> jikkoLowerRows_{}; // the n and d rows, out of view by the hour
    // The cell painted as the best of the last scan (col, row); 0 for none.
    int32_t paintedCol_ = 0;
    int32_t paintedRow_ = 0;
    // A scan or the report runs: only the stop button acts.
    bool busy_ = false;
    // A pattern takes a few milliseconds: repainting the dialog after each
    // would cost as much as the scan. The stop button and the repaints are
    // served a few dozen times a second instead.
    EventPump events_{30};
};
