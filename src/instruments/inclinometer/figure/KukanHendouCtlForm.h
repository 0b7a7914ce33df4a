#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigKukanHendou;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TimeChartSeriesList;

// The settings of the interval composite displacement chart: up to 100
// series, each an inclinometer borehole with an upper and a lower depth and
// its colour, line style and mark; the plotted component and drawing style;
// and the common scale, tick, line and font settings. Nothing reaches the
// chart before OK.
class KukanHendouCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int16_t SeriesCount = 100;
    static constexpr int16_t Rows = 10;

    explicit KukanHendouCtlForm(QWidget* parent = nullptr);
    ~KukanHendouCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigKukanHendou& FigOrg);

    // Working state beside the common settings and the series list's.
    int16_t DrawStyle = 1;
    int16_t GraphStyle = 2;
    std::array<int16_t, SeriesCount> LTopDepthIndex{};
    std::array<int16_t, SeriesCount> LBottomDepthIndex{};

    TimeChartSeriesList& Series() const { return *series_; }
    QComboBox* TopDepthCombo(int16_t row) const { return TopDepthCombo_[size_t(row)]; }
    QComboBox* BottomDepthCombo(int16_t row) const { return BottomDepthCombo_[size_t(row)]; }
    QRadioButton* OptionGraphStyle(int16_t k) const { return OptionGraphStyle_[size_t(k)]; }
    QRadioButton* Option4(int16_t k) const { return Option4_[size_t(k)]; }

    // The lower-depth code of the lower list's selection: 10100 for its last
    // entry, 10000 for the one before, else the position (-1 for none or an empty list).
    static int16_t GetBottomDepthIndex(const QComboBox& lowerList);
    // The list position of a lower-depth index; `DefaultDepth` gives the
    // deepest depth. -1 for an empty list.
    static constexpr int16_t DefaultDepth = -2;
    static int GetBottomListIndex(const QComboBox& lowerList, int16_t index);

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ConfirmAfterScale() override;
    void AcceptDataPage() override;

private:
    void CopyIn(const CFigKukanHendou& chart);
    void WriteBack(CFigKukanHendou& chart) const;
    int16_t FirstShown() const;
    void FillDepthCombos(const QString& name, int16_t row);
    void ShowRowDepths(bool storeBack);
    void BoreholeChosen(int16_t row);
    void TopDepthChosen(int16_t row);
    void BottomDepthChosen(int16_t row);
    void UpdateTopDepthState(int16_t series, int16_t row);
    bool CheckRowDepths();
    void WarnSeries(const QString& text, int32_t series);
    void TabChosen(int index);

    TimeChartSeriesList* series_;
    std::array<QComboBox*, Rows> TopDepthCombo_{};
    std::array<QComboBox*, Rows> BottomDepthCombo_{};
    QGroupBox* FrameDataType;
    std::array<QRadioButton*, 3> OptionGraphStyle_{};
    std::array<QRadioButton*, 2> Option4_{};
    bool loadingRows_ = false;
    bool tabGuard_ = false;
    int shownTab_ = 0;
};
