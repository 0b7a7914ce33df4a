#pragma once

#include "common/ColDate.h"
#include "document/timechart/TimeChartSettingsForm.h"
#include "instruments/depthcharts/DepthChartRange.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class CDepthChartFigure;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TimeChartSeriesList;
struct DepthChartTraits;

// What sets the inclinometer and pipe strain settings dialogs apart: their
// captions and scale, the gauge table they list and its survey lookups, and
// the chart's own range over that gauge kind.
struct DepthChartCtlKind {
    const DepthChartTraits* Family;
    const char16_t* Caption;
    TimeChartSettingsForm::ScaleSpec (*Scale)();
    // The instrument kind the plot-date dialog is told.
    int16_t PlotDateKind;
    // Whether the mark head of the depth grid is switched with the grid.
    bool MarkHeadFollowsGrid;
    QStringList (*GaugeNames)();
    int32_t (*SurveyCount)(int32_t gauge);
    // The depths of a survey's rows in row order, MissingValue for a row without one.
    std::vector<double> (*RowDepths)(int32_t gauge, int32_t survey);
    int32_t (*FindNearestSurvey)(int32_t gauge, double date, bool onOrBefore);
    QString (*GetSurveyDateText)(int32_t gauge, int32_t survey, bool fixedFormat);
    int32_t (*FindDepthRow)(double depth, int32_t gauge, int32_t survey);
    double (*GetSurveyDate)(int32_t gauge, int32_t survey);
    // A gauge that reads one direction only; null where every gauge reads two.
    bool (*OneDirection)(int32_t gauge);
    // The chart's range over the gauge for the chosen depths or every depth row.
    void (*Range)(int32_t gauge, const DepthChartRange::Input& input, bool allDepths, double& max, double& min);
};

// The settings dialog of a variation-by-depth chart: the gauge and the
// component drawn, the reference dates and the undrawn surveys, up to 100
// depths with their colour, line style and mark, chosen depths or all depths
// with the all-depth style, the accumulation from the hole bottom, and the
// common scale, tick, line and font settings with the scale proposed as the
// chart will draw it. It edits working copies; only OK writes them back.
class DepthChartCtlForm : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int16_t LineCount = 100;

    ~DepthChartCtlForm() override;

    // Working copies beside the common ones (the line colours, styles and
    // marks are the series list's).
    QString fileName;
    int16_t DrawStyle = 0;
    std::array<double, LineCount> Depth{};
    int16_t DrawHistGram = 0;
    bool DrawDepthText = true;
    int16_t HistColor = 0;
    int16_t HistLineStyleCode = 0;
    int16_t HistMark = 0;
    int32_t DrawFigFromDateStd = 1;
    ColDate LstDateUndraw;
    bool AccumFromBottom = false;
    ColDate CLSRefDateList;

    // The gauge whose data the dialog holds, the survey the depth lists were
    // filled from (-1 forces a refill) and that survey's row depths.
    int32_t LoadedGauge = -1;
    int32_t FilledSurvey = -1;
    std::vector<double> SurveyDepths;
    int32_t SurveyDepthLast = -1;

    TimeChartSeriesList& Lines() const { return *lines_; }
    // How often the range was worked out since the dialog was made.
    int32_t RangeComputations() const { return rangeComputations_; }

protected:
    DepthChartCtlForm(const DepthChartCtlKind& kind, QWidget* parent);

    bool ShowChart(CDepthChartFigure& FigOrg);

    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override { CalcDataRange(); }
    bool ScaleDataFlag() const override;
    bool ConfirmData() override;
    bool ScaleCheckedOnOk() const override;
    void ProposeAutoScale(AutoScale& scale) const override;
    void AcceptDataPage() override;

private:
    void BuildDataPage();
    void CopyIn(const CDepthChartFigure& chart);
    void WriteBack(CDepthChartFigure& chart) const;
    int32_t Gauge() const;

    // The data side.
    int32_t NearestSurveyOfDateText(const QString& text) const;
    QString SurveyDateText(int32_t survey) const;
    void LoadGaugeData();
    // True when it worked the range out.
    bool FillDepthLists();
    void CalcDataRange();
    void ApplyAutoScale();
    void LockDirection();

    // The handlers.
    void GaugeChosen();
    void ComponentChosen();
    void FigureStyleChosen(int16_t index);
    void AllDepthStyleClicked();
    void DepthChosen(int16_t row);
    void ShowRowDepths();
    void AccumulationClicked();
    void PickDates();
    void EnableScaleLineChoices();

    const DepthChartCtlKind& kind_;
    // The chart being edited; read only, for the plot-date dialog's matching.
    const CDepthChartFigure* figure_ = nullptr;
    int32_t rangeComputations_ = 0;

    QComboBox* Combo1;
    QComboBox* Combo3;
    QLabel* LabelDate;
    QLabel* LblRefDateText;
    QPushButton* CommandPick;
    QCheckBox* ChkRuiseki;
    TimeChartSeriesList* lines_;
    QGroupBox* FrameFigureStyle;
    std::array<QRadioButton*, 2> OptionFigStyle{};
    QPushButton* CommandAllFig;
};
