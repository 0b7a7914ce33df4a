#pragma once

#include "reports/timeseries/TsDtPrForm.h"
#include "reports/timeseries/TsPrForm.h"

// The print dialog of a water-level gauge's measurement table ("孔内水位計算書
// の印刷"): its readings with a tick each, the print settings, the preview and
// the workbook. The date-grid dialog of the time-series sheets with the
// water-level gauge's kind.
class WaterPrForm final : public TsPrForm {
    Q_OBJECT
public:
    explicit WaterPrForm(const QString& fileName, QWidget* parent = nullptr);

    static const TsPrKind& Kind();
};

// The print settings of the measurement table ("印刷の設定 (孔内水位）"): the
// six head texts, the period and the decimals 2 to 4.
class WaterDtPrForm final : public TsDtPrForm {
    Q_OBJECT
public:
    explicit WaterDtPrForm(int16_t datetype, QWidget* parent = nullptr);

    static const TsDtPrKind& Kind();
};
