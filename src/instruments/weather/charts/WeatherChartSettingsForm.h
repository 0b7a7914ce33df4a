#pragma once

#include "common/ColDate.h"
#include "document/timechart/TimeChartSettingsForm.h"

#include <QString>

#include <cstdint>

class CWeatherChartFigure;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
struct WeatherGaugeRecord;

// What the settings dialogs of the rain, snow depth, snow melt and temperature
// charts share: the site's gauges of the chart's kind with the chosen gauge's
// observation period and largest (and, with a minimum, smallest) reading, the
// colour, line style and hatch of the series, the plot-date button, a scale
// checked against the chosen gauge's limits and proposed from its readings,
// and the month lines under the weather charts' own names. Everything else
// (title, ticks, grid, zero and month lines, the rule for missing readings,
// OK, Cancel and Help) is the time-series chart dialog's.
//
// A kind's dialog derives from it, passes its Kind to the constructor and adds
// its own controls with InsertDataPageGroup and InsertWholePageGroup. Its
// ShowInDirect copies in and writes back around the shared steps:
//
//     CopyWeatherIn(FigOrg);          then the kind's own fields
//     RunWeatherModal(FigOrg);
//     if (!DialogOK) return false;
//     WriteWeatherBack(FigOrg);       then the kind's own fields
//     return true;
//
// and it overrides the hooks below that it needs: LoadKindPage for its own
// controls, GaugeApplied, SeedObservedRange, FormatObservationDate,
// PlotDateNote, AcceptDataPage (calling this class's first). Before OK nothing
// reaches the chart, the gauge name of the plot-date button included.
class WeatherChartSettingsForm : public TimeChartSettingsForm {
    Q_OBJECT
public:
    // What differs between the four kinds' shared blocks.
    struct Kind {
        QString caption;        // "降水量の詳細設定"
        int32_t helpTopic = 0;
        int gaugeKind = 7;      // CWeatherChartFigure::RainKind...
        QString kindText;       // caption of the series frame: "降水量"
        QString unit;           // after the largest reading and the scale boxes
        QString gridFrame = QStringLiteral("目盛線");
        QString zeroLineCaption; // empty: no zero line
        // The temperature scale: a minimum box, the smallest reading shown,
        // and an automatic scale that always holds 0.
        bool withMinimum = false;
        bool withHatch = true;
        // The frame "空白(欠測値)の描画" on the page "全体".
        bool withMissingRule = false;
        // Style-slot number of the month lines (ExCombo1_<n>): the rain and
        // temperature dialogs have four slots, the snow dialogs three.
        int16_t monthSlot = 2;
        // The automatic values stay within +-scaleLimit.
        double scaleLimit = 9999.9;
        // Entries the gauge list drops down; 0 keeps the combo's own height.
        int dropRows = 20;
    };

    // ---- working state of the shared weather fields ----
    QString fileName;
    int16_t SeriesColor = 0;
    int16_t SeriesStyle = 0; // line-style code of LThick and LStyle
    int16_t HStyle = 0;
    int32_t DrawFigFromDateStd = 1;
    ColDate LstDateUndraw;
    // Combo1's entry whose values are shown; -1 for none.
    int32_t AppliedIndex = -1;

    // The automatic scale of a weather chart: the common rule on the range
    // of the readings over the chart height, the automatic ends then held
    // within +-limit; with a minimum both ends stay on their side of 0,
    // without one the minimum is never computed.
    static void ProposeWeatherScale(AutoScale& scale, double dataMax, double dataMin, double height, double limit,
                                    bool withMinimum);
    // A limit as the range text of a refusal writes it: plain, no trailing zeros.
    static QString RangeNumberText(double value);

protected:
    WeatherChartSettingsForm(Kind kind, QWidget* parent);
    ~WeatherChartSettingsForm() override;

    void CopyWeatherIn(const CWeatherChartFigure& chart);
    void WriteWeatherBack(CWeatherChartFigure& chart) const;
    // Shows the dialog modally for the chart; DialogOK tells how it closed.
    void RunWeatherModal(const CWeatherChartFigure& chart);

    // ---- for the kind ----
    // Puts the kind's own values on its controls (loading, IsLoading set),
    // after the shared ones and before the gauge is applied.
    virtual void LoadKindPage() {}
    // After a gauge was applied (none: nullptr), before the scale is shown.
    virtual void GaugeApplied(const WeatherGaugeRecord* /*gauge*/) {}
    // Where the largest and smallest reading start before the readings are
    // counted: by default the gauge's scale minimum - 1 and, with a minimum,
    // its scale maximum + 1; without a minimum the smallest stays 0.
    virtual void SeedObservedRange(const WeatherGaugeRecord& gauge, double& max, double& min) const;
    // The text of a period date: by default "yyyy/mm/dd".
    virtual QString FormatObservationDate(double date, int16_t inputInterval) const;
    // The note the plot-date dialog shows.
    virtual QString PlotDateNote() const { return {}; }
    // OK's reading of the page "データ"; a kind calls this one first.
    void AcceptDataPage() override;

    // The gauge of Combo1's entry n, read first when kept on disk; none for
    // no entry or a gauge that cannot be read.
    const WeatherGaugeRecord* GaugeOfEntry(int32_t n) const;
    const WeatherGaugeRecord* AppliedGauge() const { return GaugeOfEntry(AppliedIndex); }
    int32_t SelectedEntry() const;
    const Kind& WeatherKind() const { return kind_; }

    // A group put into a column (0 left, 1 right) of the page "データ" under
    // the shared groups.
    void InsertDataPageGroup(int column, QWidget* group);
    QGroupBox* SeriesFrame() const { return seriesFrame_; }
    QLabel* HatchLabel() const { return LblHat; }
    QComboBox* HatchCombo() const { return ExCombo3; }
    QComboBox* GaugeList() const { return Combo1; }
    QPushButton* PlotDateButton() const { return CommandPick; }

    // ---- the time-series dialog's steps, for the weather gauge ----
    void LoadDataPage() override;
    // Applies Combo1's entry (ApplyGaugeSelection).
    void RefreshScaleGroup() override;
    // The largest (and smallest) reading of the entry, shown (ShowObservationInfo).
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return AppliedIndex >= 0; }
    bool ConfirmData() override;
    void ProposeAutoScale(AutoScale& scale) const override;
    int16_t CheckScaleText(int16_t index, const QString& text) const override;
    QString ScaleRangeText(int16_t index) const override;

private:
    void NameLineSlots();
    void BuildDataPage();
    void FillGaugeList();
    void ResetScaleToGauge();
    void EditPlotDates();

    Kind kind_;
    const CWeatherChartFigure* figOrg_ = nullptr;
    // Table row of Combo1's first entry.
    int32_t firstRow_ = 0;

    QLabel* Label1;
    QComboBox* Combo1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* CommandPick;
    QLineEdit* Text4;
    QLabel* Label8Min = nullptr;
    QLineEdit* Text5 = nullptr;
    QGroupBox* seriesFrame_;
    QComboBox* ExCombo1;
    QComboBox* ExCombo2;
    QLabel* LblHat = nullptr;
    QComboBox* ExCombo3 = nullptr;
    QVBoxLayout* dataLeft_;
    QVBoxLayout* dataRight_;
};
