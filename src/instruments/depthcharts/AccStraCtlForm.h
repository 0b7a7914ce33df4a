#pragma once

#include "common/ColDate.h"
#include "document/timechart/TimeChartSettingsForm.h"

#include <array>
#include <cstdint>
#include <vector>

class CFigStraAcc;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TimeChartSeriesList;

// The settings of the multi-layer gauge's variation-by-depth chart: the
// gauge, its reference dates and undrawn dates, up to 100 depths of the
// reference survey with colour, line style and mark, chosen depths or every
// depth with the all-depth style, and the common scale, tick and line
// settings. The scale is proposed from the range the chart itself works out.
// Nothing reaches the chart before OK.
class AccStraCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int16_t SlotCount = 100;

    explicit AccStraCtlForm(QWidget* parent = nullptr);
    ~AccStraCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigStraAcc& FigOrg);

    // Working state beside the common settings; colours, line-style codes and
    // marks of the slots are the depth list's.
    QString fileName;
    int16_t rDrawStyle = 0;
    int32_t rDrawFigFromDateStd = 1;
    ColDate rLstDateUndraw;
    ColDate RefDateList;
    std::array<double, SlotCount> SlotDepth{};
    int16_t DrawHistGram = 0;
    bool DrawDepthText = true;
    int16_t HistColor = 0;
    int16_t HistLineStyle = 0;
    int16_t HistMark = 0;

    TimeChartSeriesList& Series() const { return *series_; }
    // The survey the depth lists and the all-depth range stand on; -1 when none.
    int32_t GetRefSurveyIndex() const;
    // How many times the plotted range has been worked out since the dialog was made.
    int32_t RangeRuns() const { return rangeRuns_; }

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override;
    bool ConfirmData() override;
    bool ConfirmScale() override;
    void ProposeAutoScale(AutoScale& scale) const override;

private:
    void CopyIn(const CFigStraAcc& chart);
    void WriteBack(CFigStraAcc& chart) const;
    int32_t ChosenGauge() const;
    QString SurveyDateText(int32_t survey) const;
    void SelectGauge();
    void ResetScaleFromRange();
    void RefreshDepthLists();
    void EnableDepthRows(bool enabled);
    void ShowRowDepths();
    void DepthChosen(int16_t row);
    void DrawingMethodChosen(int16_t method);
    void ApplyDrawingMethodLocks();
    void PickDates();
    void EditAllDepthStyle();

    const CFigStraAcc* chart_ = nullptr;
    int32_t currentGauge_ = -1;
    int32_t builtSurvey_ = -1;
    std::vector<double> depthList_;
    int32_t rangeRuns_ = 0;

    QComboBox* Combo1;
    QLabel* LabelDate;
    QLabel* LblRefDateText;
    QPushButton* CommandPick;
    TimeChartSeriesList* series_;
    QGroupBox* FrameFigureStyle;
    std::array<QRadioButton*, 2> OptionFigStyle{};
    QPushButton* CommandAllFig;
};
