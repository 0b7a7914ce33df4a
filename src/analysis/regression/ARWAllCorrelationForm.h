#pragma once

#include "analysis/regression/ARWBatchOutput.h"
#include "analysis/regression/PlotPictureBox.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class DoubleInput;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// The regression of every ticked base instrument against every ticked target
// instrument, with one or both formulas, over one analysis period: the plots
// of the runs that succeed go three abreast onto one sheet of a new workbook
// the user names, and every run gets a line in the log of the work folder.
// Only instruments read daily take part.
class ARWAllCorrelationForm : public QDialog {
    Q_OBJECT
public:
    explicit ARWAllCorrelationForm(QWidget* parent = nullptr);
    ~ARWAllCorrelationForm() override;

    // The period spanned by every daily instrument and the pattern total; true
    // when a period was found (the dialog is then shown modally).
    bool ShowInDirect();

    int32_t PatternTotal() const { return patternTotal_; }
    const QString& WorkFolder() const { return workFolder_; }
    // The plot box as the last bitmap was saved from it.
    const PlotPictureBox& Plot() const { return plot_; }

private:
    void FormLoad();
    void CommandTermClick(int index);
    void CmdCheckClick(int index);
    void CommandOutputClick();

    void CountPatterns();
    bool Ticked(int32_t col, int32_t row) const;
    std::vector<ARWBatchOutput::Instrument> TickedInstruments(int32_t col) const;
    int16_t GetSamplingChoice() const;
    int16_t GetNegativeRuleChoice() const;
    ARWBatchOutput::Settings CommonSettings() const;
    void RunOutput();
    void SetBusy(bool busy);

    QString workFolder_;
    int32_t patternTotal_ = 0;
    bool busy_ = false; // an output is running: its buttons are disabled
    PlotPictureBox plot_;
    // The daily instruments of each grid row, as the site held them on opening.
    std::array<std::vector<ARWBatchOutput::Instrument>, 9> instruments_;

    SpreadGrid* vaSpread = nullptr;
    std::array<QCheckBox*, 2> CheckFormula{};
    std::array<QRadioButton*, 2> OptionAnalyzeTarget{};
    QComboBox* ComboTiltTargetOption = nullptr;
    std::array<QRadioButton*, 3> OptionNegative{};
    DoubleInput* waterdelay = nullptr;
    QComboBox* ComboTiltBaseOption = nullptr;
    std::array<QLabel*, 2> LabelTermDate{};
    QLabel* labelPatternNum = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandClose = nullptr;
};
