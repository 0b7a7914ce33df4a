#pragma once

#include "instruments/multilayer/StratumGaugeRecord.h"
#include "reports/DepthPrintForm.h"

#include <QString>

#include <cstdint>

// The print dialog of a multi-layer movement gauge's calculation sheet
// (多層移動量計計算書の印刷): the ticked survey dates and the base survey go to
// the work table, then to the printed pages or the workbook. The tick cells
// are locked for a gauge that stores differences to the previous reading.
class StrPrForm final : public DepthPrintForm {
    Q_OBJECT
public:
    StrPrForm(const QString& fileName, QWidget* parent = nullptr);

    // Opens the dialog for the gauge, modally.
    static void ShowFor(QWidget* owner, const QString& fileName);
    // The workbook of the ticked dates against the base survey.
    void CreateExcel();

protected:
    const InstHeader* Header() const override;
    int32_t SurveyCount() const override;
    double SurveyDate(int32_t survey) const override;
    double SurveyCoefficient(int32_t survey) const override;
    int16_t InputInterval() const override { return 0; }
    int32_t FindSurveyOnOrAfter(double date) const override;
    bool ShowsCoefficient() const override { return false; }
    int16_t TickLockFlag() const override;
    void StartOutput(bool toSpreadsheet) override;
    void Settings() override;

private:
    const StratumGaugeRecord* Gauge() const;
    // The work table against survey `base`, with the ticks.
    void PrepareTable(int32_t base);

    int32_t index_ = -1;
};
