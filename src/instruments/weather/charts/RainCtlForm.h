#pragma once

#include "drawing/CFontParam.h"
#include "instruments/weather/charts/WeatherChartSettingsForm.h"

#include <cstdint>
#include <vector>

class CFigRain;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The settings of the rain chart: its rain gauge, the bars' styles and
// width, value labels over a threshold, the effective-rainfall line with its
// coefficient, days and formula, drawing within the frame, and the shared
// weather scale, tick, grid and month-line settings in millimetres of rain.
class RainCtlForm final : public WeatherChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40215;

    explicit RainCtlForm(QWidget* parent = nullptr);
    ~RainCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigRain& FigOrg);

    // ---- working state of the rain chart's own fields ----
    bool DrawJKRain = false;
    double Alpha = 0.9;
    double RDays = 30.0;
    int16_t PracticalFormulaType = 0;
    // Style slot 2: the effective-rainfall line.
    int16_t EffectiveColor = 0;
    int16_t EffectiveStyle = 0; // line-style code
    bool BarWidthUserCheck = false;
    double BarWidthUser = 1.0;
    bool CanDrawRainfallNumber = true;
    double HighBorderRainfall = 80.0;
    CFontParam RainfallFont;
    bool PBLnDrawFrameRange = false;

protected:
    void LoadKindPage() override;
    // Effective rainfall only for a day or hour gauge.
    void GaugeApplied(const WeatherGaugeRecord* gauge) override;
    void SeedObservedRange(const WeatherGaugeRecord& gauge, double& max, double& min) const override;
    // The site's date format, with the time for a gauge read more often than daily.
    QString FormatObservationDate(double date, int16_t inputInterval) const override;
    QString PlotDateNote() const override;
    void AcceptDataPage() override;

private:
    // One of the page's numeric boxes: its field, limits and display.
    struct NumberBox {
        QLineEdit* box;
        double* field;
        double low;
        double high;
        int16_t intDigits;
        int16_t decimals;
        int16_t shownWidth;
    };

    void CopyIn(const CFigRain& chart);
    void WriteBack(CFigRain& chart) const;
    void AddNumberBox(const NumberBox& number);
    bool LeaveNumberBox(const NumberBox& number);
    static QString NumberText(const NumberBox& number);
    void EffectiveRainClicked();
    void EnableBarWidthControls(bool enable);
    void EnableOverRainControls(bool enable);
    void ShowExplanation();

    QCheckBox* CheckBarWidthUser;
    QLabel* LabelBarWidth0;
    QLineEdit* TextBarWidth;
    QLabel* LabelBarWidth1;
    QCheckBox* ChkOverRain;
    QLabel* LblOverRain0;
    QLineEdit* TxtOverRain;
    QLabel* LblOverRain1;
    QPushButton* CmdOverRainFont;
    QGroupBox* Frame8;
    QCheckBox* Check2;
    QLabel* LabelJ1;
    QLineEdit* TextJ1;
    QLabel* LabelJ2;
    QLineEdit* TextJ2;
    QCheckBox* CheckPracticalFormula;
    QLabel* LabelD1;
    QComboBox* ExCombo1Effective;
    QLabel* LabelD2;
    QComboBox* ExCombo2Effective;
    QPushButton* CommandPracticalFormula;
    QCheckBox* chkIsDrawFrameRange;
    std::vector<NumberBox> numbers_;
};
