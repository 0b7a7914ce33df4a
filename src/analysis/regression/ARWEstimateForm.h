#pragma once

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/PlotPictureBox.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class CDataARW;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// Predicted against measured values of one regression: the formula and its
// coefficient, the x-y plot of the sampled pairs, and a list of the predicted,
// measured and base values of each step of the analysis period. The dialog
// works on its own copy of the regression; nothing it does reaches the
// regression it was opened on.
class ARWEstimateForm : public QDialog {
    Q_OBJECT
public:
    explicit ARWEstimateForm(QWidget* parent = nullptr);
    ~ARWEstimateForm() override;

    // Copies the regression, runs it and fills the dialog; then show it modally.
    void PreparationForm(const CDataARW& data);

    // The plot as drawn, as the bitmap save writes it.
    const PlotPictureBox& Plot() const { return plot_; }

private:
    void FormLoad();
    void OptionAnalyzeTargetClick(int16_t index);
    void CommandSaveBMPClick();
    void CopyCommandClick();

    void ShowSettingsLabels();
    void ShowFormulaLabels();
    void FillResultGrid();
    void SavePlotBitmap();
    void ShowPlot();

    std::unique_ptr<CDataARW> data_;
    ARWRunContext run_;
    bool runSucceeded_ = false;
    int16_t listingOption_ = 0;
    PlotPictureBox plot_;

    QLabel* PictureArea = nullptr;
    QPushButton* CommandSaveBMP = nullptr;
    QLabel* LabelCorrelationFormula = nullptr;
    QLabel* LabelLegend = nullptr;
    QLabel* LabelCorrelationValue = nullptr;
    std::array<QRadioButton*, 2> OptionAnalyzeTarget{};
    std::array<QLabel*, 4> LabelAnalyzeTermDate{};
    QLabel* LabelAnalyzeSampling = nullptr;
    SpreadGrid* SpreadResults = nullptr;
    QLabel* LabelRemark = nullptr;
};
