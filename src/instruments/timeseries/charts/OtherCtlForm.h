#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigOther;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TimeChartSeriesList;

// The settings of the other-series chart: up to 100 other series, each with
// its colour, line style, hatch and mark, drawn as lines or as bars, summed
// when asked, from an optional reference date and time, with the unit of the
// values and the common scale, tick, line and font settings to 3 decimals.
class OtherCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40214;

    explicit OtherCtlForm(QWidget* parent = nullptr);
    ~OtherCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigOther& FigOrg);

    // Working state of the kind.
    int16_t DrawStyle = 0; // 0 lines, 1 bars
    bool IsAccum = false;
    QString Unit;

    TimeChartSeriesList& Series() const { return *series_; }

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleBarsFromZero() const override { return DrawStyle == 1; }
    bool ConfirmAfterScale() override;

private:
    void CopyIn(const CFigOther& chart);
    void WriteBack(CFigOther& chart) const;
    bool HasPlottedSeries() const;
    void DrawStyleChosen(int16_t style);
    void AccumClicked();

    TimeChartSeriesList* series_;
    std::array<QRadioButton*, 2> Option4{};
    QCheckBox* Check7;
    QLabel* Label1;
    QLineEdit* Text2;
};
