#pragma once

#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "reports/DepthPrintForm.h"

#include <QString>

#include <cstdint>

// The sheet-type choice of the inclinometer calculation sheets
// ("孔内傾斜計印刷タイプ選択"): OK closes it and opens the print settings of
// the chosen type.
class IncPrSelectForm final : public DepthReportChoiceForm {
    Q_OBJECT
public:
    explicit IncPrSelectForm(const QString& fileName, QWidget* parent = nullptr);

    // Opens the choice for the inclinometer, and after OK its print dialog.
    static void ShowFor(QWidget* owner, const QString& fileName);

    const QString fileName;
};

// The print dialog of an inclinometer's calculation sheet (type 0 cumulative,
// 1 difference, 2 interval composite). It prepares the work table and prints
// the sheet through the preview window or writes its workbook.
class IncDstPrForm final : public DepthPrintFormOf<InclinoGaugeRecord> {
    Q_OBJECT
public:
    IncDstPrForm(const QString& fileName, int16_t rptType, QWidget* parent = nullptr);
    ~IncDstPrForm() override;

    // The date grid of the open dialog; none while none is open.
    static SpreadGrid* DateGrid();
    // The caption of a sheet type.
    static QString CaptionOf(int16_t rptType);

    const int16_t iRptType;
    // 1 once the interval composite sheet's depths were chosen in its print
    // settings; 0 again when the dialog closes.
    static inline int16_t iDepthSelectComp = 0;

protected:
    int32_t FindSurveyOnOrAfter(double date) const override;
    void StartOutput(bool toSpreadsheet) override;
    void Settings() override;

private:
    void ApplyBaseAndFlags(int32_t base);
};
