#pragma once

#include "analysis/correlation/CScatterSpan.h"
#include "analysis/scatter/ScatterCtlCore.h"

#include <cstdint>
#include <vector>

class CFigScatterSpan;

// The settings dialog of one period-split scatter figure: the scatter
// dialog's two pages, shared, and a third page "期間分割" that lists the
// periods in a grid. The grid is the working copy of the periods: OK alone
// hands the figure a new period list built from it, together with the switch
// for effective-rainfall parameters per period.
class ScatterSpanCtlForm final : public ScatterCtlCore {
    Q_OBJECT
public:
    // Edits the figure in a new modal dialog; -1 after OK (the figure has
    // then been changed and marked), 0 after Cancel or closing the window.
    static int16_t ShowInDirect(CFigScatterSpan& rFigOrg, QWidget* parent = nullptr);

private:
    explicit ScatterSpanCtlForm(QWidget* parent);

    // ---- hooks of the dialog core (ScatterSpanCtlForm.cpp) ----
    bool EffectiveRainDefault() const override { return true; }
    void LoadExtraPages() override;
    void AfterLoad() override;
    void AfterKindChanged(int16_t) override { UpdateTermDivisionEnabled(); }
    void AfterItemChanged(int16_t) override { UpdateTermDivisionEnabled(); }
    void AcceptExtraPages() override;
    void ShowNoDateLimit(bool noLimit) override;

    void BuildPeriodPage();
    void BuildPeriodGrid(QWidget* parent);
    void ConnectPeriodHandlers();

    // ---- the period grid (ScatterSpanCtlFormPeriods.cpp) ----
    // Refills the grid from the periods, one row each; the periods stay.
    void FillPeriodGrid(const std::vector<CScatterSpan>& spans);
    // New periods, one per grid row in row order; no value is checked.
    std::vector<CScatterSpan> ReadPeriodGrid() const;
    // Locks the three division cells of the row while its line is off; their
    // marks stay.
    void LockDivisionCells(int32_t row, bool fitLineOn);
    // "期間ごとに実効雨量を設定する" is usable while either axis shows "実効雨量"
    // of a rain gauge; its mark stays either way.
    void UpdateTermDivisionEnabled();
    void TermDivisionClicked();
    void AddPeriod();
    void DeletePeriod();
    // The period of the grid's active row (1-based); 0 when there is none.
    int32_t ActivePeriod() const;
    void PeriodButtonClicked(int32_t col, int32_t row);
    void PeriodCheckChanged(int32_t col, int32_t row);
    void PeriodCellClicked(int32_t col, int32_t row);
    void EditPeriodRain(int32_t row);
    void ShowPeriodColor(int32_t row, int16_t color);
    // Trims the date cells, empties those that are no date of 1900 to 2100
    // and writes the others in the site's date format.
    void NormalisePeriodDates();
    void ShowFormulaList();

    CFigScatterSpan* figure_ = nullptr;
    bool isJiScatterSpanDiv = false;
    std::vector<CScatterSpan> workingSpans_;
    bool refillGuard_ = false;

    QLineEdit* TextStartDate = nullptr;
    QLineEdit* TextEndDate = nullptr;
    QLabel* LabelNoDateLimit = nullptr;
    QCheckBox* CheckTermDivision = nullptr;
    SpreadGrid* vaSpreadPeriod = nullptr;
    QPushButton* CommandAddPeriod = nullptr;
    QPushButton* CommandDelPeriod = nullptr;
    QPushButton* ComExportCsv = nullptr;
};
