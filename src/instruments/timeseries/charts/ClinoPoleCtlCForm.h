#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigClinoPoleC;
class QCheckBox;
class QComboBox;
class QLabel;

// The settings of the clinopole's angular-velocity bars: the clinopole, the
// title, the bars' colour, line style and hatch, each threshold line on or
// off with its colour and line style, the legend font, and the common scale,
// tick, grid and month-line settings to 3 decimals. While a clinopole is
// chosen the scale boxes show the automatic values the figure draws with,
// proposed by the figure's own rule.
class ClinoPoleCtlCForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    explicit ClinoPoleCtlCForm(QWidget* parent = nullptr);
    ~ClinoPoleCtlCForm() override;

    // Edits the figure: true after OK with every setting written into it;
    // false after Cancel or the close box, the figure untouched.
    bool ShowInDirect(CFigClinoPoleC& FigOrg);

    // Working state of the kind; the four without a control pass through.
    int16_t DrawStyle = 3;
    QString fileName;
    int16_t HStyle = 0;
    bool BarWidthUserCheck = false;
    double BarWidthUser = 1.0;
    bool PBLnDrawFrameRange = false;
    bool BLnCpFaDrawTh1 = true;
    bool BLnCpFaDrawTh2 = true;
    // By line kind: 0 the bars, 1 threshold 1, 2 threshold 2.
    std::array<int16_t, 3> LineColor{};
    std::array<int16_t, 3> LineStyle{}; // line-style codes
    // The list index of the clinopole last chosen; -1 while none is.
    int32_t ChosenIndex = -1;

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return ChosenIndex >= 0; }
    bool ConfirmData() override;
    // A minimum above the maximum is taken as typed.
    bool ScaleCheckedOnOk() const override { return false; }
    void ProposeAutoScale(AutoScale& scale) const override;
    void AcceptDataPage() override;

private:
    void CopyIn(const CFigClinoPoleC& figure);
    void WriteBack(CFigClinoPoleC& figure) const;
    void SelectData();
    void ThresholdClicked(int threshold);

    QComboBox* Combo1;
    QComboBox* ExCombo3;
    std::array<QComboBox*, 3> colorCombos_{};
    std::array<QComboBox*, 3> styleCombos_{};
    std::array<QCheckBox*, 2> thresholdChecks_{};          // ChkSikiiti1, ChkSikiiti2
    std::array<std::array<QLabel*, 2>, 2> thresholdLabels_{}; // LblShikiiti1, LblShikiiti2
};
