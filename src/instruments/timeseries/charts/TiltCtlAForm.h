#pragma once

#include "common/ColDate.h"
#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigTiltA;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The settings of the ground-tiltmeter chart: its one tiltmeter, the four
// fixed series (N-S and E-W daily bars, N-S and E-W cumulative lines), a
// reference date that is always one of the tiltmeter's reading dates, the
// dates left undrawn, the direction letters of the title column and the
// common scale, tick, line and font settings, with limits up to 999999.9 s.
class TiltCtlAForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40211;
    static constexpr int16_t SeriesCount = 4;
    // The plot-date dialog's kind code of the ground tiltmeters.
    static constexpr int16_t TiltKind = 4;

    explicit TiltCtlAForm(QWidget* parent = nullptr);
    ~TiltCtlAForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigTiltA& FigOrg);

    // Working state of the kind.
    QString fileName;
    std::array<bool, SeriesCount> SeriesDraw{};
    std::array<int16_t, SeriesCount> SeriesColor{};
    std::array<int16_t, SeriesCount> SeriesStyle{}; // line-style codes
    std::array<int16_t, SeriesCount> SeriesHatch{};
    std::array<int16_t, 2> SeriesMark{};            // of the lines, series 2 and 3
    int16_t ShowTextNEWS = 0;
    int32_t DrawFigFromDateStd = 1;
    ColDate LstDateUndraw;
    // Combo1's index of the tiltmeter last applied; -1 before and for none.
    int16_t AppliedIndex = -1;

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return AppliedIndex >= 0; }
    bool ConfirmData() override;

private:
    void CopyIn(const CFigTiltA& chart);
    void WriteBack(CFigTiltA& chart) const;
    int32_t Chosen() const;
    void SetDateStd();
    void SeriesClicked(int16_t series);
    void PickReferenceReading();
    void EditPlotDates();
    QString ReadingDateText(int32_t i) const;
    int32_t FindReadingFromText(const QString& text, bool backward) const;

    const CFigTiltA* figOrg_ = nullptr;

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label25;
    QLabel* LabelDate;
    QPushButton* CommandDate;
    QPushButton* CommandPick;
    QCheckBox* CheckShowNEWS;
    std::array<QCheckBox*, SeriesCount> Check7{};
    std::array<QLabel*, SeriesCount> Label3{};
    std::array<QLabel*, SeriesCount> Label4{};
    std::array<QLabel*, SeriesCount> Label5{};
    std::array<QComboBox*, SeriesCount> ExCombo3{}; // colours
    std::array<QComboBox*, SeriesCount> ExCombo4{}; // line styles
    std::array<QComboBox*, 2> ExCombo5{};           // hatches of the bars
    std::array<QComboBox*, 2> ExCombo6{};           // marks of the lines
};
